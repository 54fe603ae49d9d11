/*
 * Drives the UI widgets the way a player would, with clicks, drags and typed text sent through a
 * test world, and checks their values and the events they raise. Most tests build a canvas, place
 * widgets on it in pixels and then address them by their object path. Listeners append to local
 * lists or counters, so the tests can check how often and in what order events came as well as the
 * final state. Input that is queued directly needs a RunInput or Step before its effect is
 * checked.
 */
#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiTestFixture.h"
#include "testkit/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace Engine;
using uitest::MakeCanvas;
using uitest::MakeImage;
using uitest::MakeRect;

namespace {

TEST(UiEventList, ChangesDuringInvokeTakeEffectSafely) {
    UiEvent<int> ev;
    std::vector<std::string> calls;
    int second = 0;
    ev.AddListener([&](int v) {
        calls.push_back("first " + std::to_string(v));
        // `second` is captured by reference: it is still 0 when this lambda is made and gets its
        // id below, before Invoke runs the lambda.
        ev.RemoveListener(second);                                   // not yet called: skipped
        ev.AddListener([&](int w) { calls.push_back("late " + std::to_string(w)); });  // next time
    });
    second = ev.AddListener([&](int) { calls.push_back("second"); });
    ev.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1"}));
    calls.clear();
    // Clears the first listener and the late one it added, so the next Invoke reaches the keyed
    // listener alone.
    ev.RemoveAllListeners();
    EXPECT_EQ(ev.listenerCount(), 0u);

    // The address of `owner` is the key; its value plays no part.
    int owner = 0, hits = 0;
    ev.SetKeyedListener(&owner, [&](int) { ++hits; });
    ev.SetKeyedListener(&owner, [&](int) { ++hits; });  // replaces: held once
    ev.Invoke(0);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(ev.RemoveListeners(&owner), 1);
}

TEST(ImageSprites, ATextureSpriteHoldsItsPictureUntilAnotherSpriteReplacesIt) {
    testkit::TestWorld world;
    Image* image = MakeImage("Picture", MakeCanvas(), 0, 0, 10, 10);
    auto texture = std::make_shared<Texture2D>(64, 32);
    texture->SetName("photo");
    std::weak_ptr<const Texture> weak = texture;
    image->SetSprite(texture, Rect(0, 0, 64, 32), Vector2{0, 0});
    // With the local pointer dropped, the image's share is what keeps the texture alive, and
    // `weak` shows whether it still does.
    texture.reset();
    EXPECT_EQ(image->sprite(), "photo");
    EXPECT_EQ(image->spriteSize(), (Vector2{64, 32}));
    EXPECT_EQ(image->spritePivot(), (Vector2{0, 0}));
    EXPECT_EQ(image->spriteRect(), Rect(0, 0, 64, 32));
    EXPECT_FALSE(weak.expired());
    ASSERT_TRUE(image->SetNativeSize());

    // Switching to a named sprite releases the texture and puts the pivot back at the centre, not
    // at the corner given before.
    image->SetSprite("icon", {8, 8});
    EXPECT_TRUE(weak.expired());
    EXPECT_FALSE(image->spriteTexture());
    EXPECT_EQ(image->spritePivot(), (Vector2{0.5f, 0.5f}));
    // A null texture clears the sprite, and the 1 by 1 rectangle passed with it is not kept as the
    // size.
    image->SetSprite(nullptr, Rect(0, 0, 1, 1), Vector2{});
    EXPECT_EQ(image->sprite(), "");
    EXPECT_EQ(image->spriteSize(), (Vector2{}));
}

TEST(ButtonClicks, OnlyInteractableButtonsClick) {
    testkit::TestWorld world;
    GameObject* canvas = MakeCanvas();
    auto* button = MakeImage("Ok", canvas, 100, 100, 200, 80)->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    world.Click("Canvas/Ok");
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(false);
    world.Click("Canvas/Ok");
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(true);
    // The button's own flag is on again here, so it is the group on its parent canvas that blocks
    // the click and puts it in the Disabled state.
    canvas->AddComponent<CanvasGroup>()->SetInteractable(false);
    world.Click("Canvas/Ok");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->currentState(), Selectable::State::Disabled);
}

TEST(ButtonClicks, PressTintsTheTargetGraphic) {
    testkit::TestWorld world;
    GameObject* canvas = MakeCanvas();
    Image* image = MakeImage("Ok", canvas, 100, 100, 200, 80);
    auto* button = image->gameObject()->AddComponent<Button>();
    // The button covers x 100 to 300 and y 100 to 180, so this point is inside it and the later
    // tap at (700, 1300) is well outside.
    Input::PointerDown({150, 150});
    world.Step(0.2);
    EXPECT_EQ(image->canvasRendererColor(), button->colors().pressedColor);
    Input::PointerUp();
    world.Step(0.2);
    // Released (the finger is gone): the button stays the selected object until a tap elsewhere.
    EXPECT_EQ(image->canvasRendererColor(), button->colors().selectedColor);
    world.Tap({700, 1300});
    world.Step(0.2);
    EXPECT_EQ(image->canvasRendererColor(), button->colors().normalColor);
}

// Three toggles in one group, T0 on, with a log of their change events such as "2+" for T2 turning
// on. Member order matters: the world must exist before the canvas, and the canvas before the
// group built on it.
struct ToggleFixture {
    testkit::TestWorld world;
    GameObject* canvas = MakeCanvas();
    ToggleGroup* group = MakeRect("Tabs", canvas, 0, 0, 750, 100)->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> log;

    ToggleFixture() {
        for (int i = 0; i < 3; ++i) {
            auto* t = MakeImage("T" + std::to_string(i), group->gameObject(), 100.0f * i, 0, 100, 100)
                          ->gameObject()
                          ->AddComponent<Toggle>();
            // The state is set before the toggle joins the group or has a listener, so the log
            // starts empty.
            t->SetIsOnWithoutNotify(i == 0);
            t->SetGroup(group);
            // Capturing `this` ties the listeners to this instance, so the fixture must not be
            // copied or moved.
            t->onValueChanged.AddListener([this, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); });
            toggles.push_back(t);
        }
    }
    std::vector<bool> States() const {
        std::vector<bool> s;
        for (auto* t : toggles) s.push_back(t->isOn());
        return s;
    }
};

TEST(ToggleGroups, ClickingOneTurnsTheOthersOffAndTheLastOneStaysOn) {
    ToggleFixture f;
    f.world.Click("Canvas/Tabs/T2");
    EXPECT_EQ(f.States(), (std::vector<bool>{false, false, true}));
    // The toggle that gives way reports first, then the one that was clicked.
    EXPECT_EQ(f.log, (std::vector<std::string>{"0-", "2+"}));

    f.log.clear();
    f.world.Click("Canvas/Tabs/T2");  // the only one on cannot be switched off
    EXPECT_EQ(f.States(), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(f.log.empty());

    f.group->SetAllowSwitchOff(true);
    f.world.Click("Canvas/Tabs/T2");
    EXPECT_EQ(f.States(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(f.log, (std::vector<std::string>{"2-"}));

    f.log.clear();
    // Setting the state silently skips the listeners, yet the group still finds this toggle as its
    // active one.
    f.toggles[1]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(f.log.empty());
    EXPECT_EQ(f.group->GetFirstActiveToggle(), f.toggles[1]);
}

TEST(ToggleGroups, AGroupWithNoneOnTurnsTheFirstOnWhenSwitchingOffIsNotAllowed) {
    testkit::TestWorld world;
    GameObject* canvas = MakeCanvas();
    auto* group = MakeRect("G", canvas, 0, 0, 10, 10)->AddComponent<ToggleGroup>();
    auto* a = MakeRect("a", group->gameObject(), 0, 0, 10, 10)->AddComponent<Toggle>();
    auto* b = MakeRect("b", group->gameObject(), 0, 0, 10, 10)->AddComponent<Toggle>();
    a->SetGroup(group);
    b->SetGroup(group);
    // Neither toggle was switched on by hand; after one frame the group has turned on `a`, which
    // joined first.
    world.StepFrames(1);
    EXPECT_TRUE(a->isOn());
    EXPECT_FALSE(b->isOn());
}

TEST(Sliders, ValuesAreClampedAndRoundedAndOnlyChangesNotify) {
    testkit::TestWorld world;
    auto* slider = GameObject::Create("S")->AddComponent<Slider>();
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    struct Case {
        // The cases run in order on one slider, and each result differs from the one before, so
        // each adds an entry to `seen`. Placing -5 next to NaN would lose one, as both give 0.
        float in, out;
    } cases[] = {{3.6f, 4}, {3.4f, 3}, {-5, 0}, {12, 10}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const Case& c : cases) {
        slider->SetValue(c.in);
        EXPECT_FLOAT_EQ(slider->value(), c.out) << c.in;
    }
    EXPECT_EQ(seen, (std::vector<float>{4, 3, 0, 10, 0}));
    seen.clear();
    slider->SetValue(0);  // unchanged
    slider->SetValueWithoutNotify(7);
    EXPECT_TRUE(seen.empty());
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.7f);
    // 7 is above the new maximum, so the value drops to 5, and listeners hear of it although 7
    // itself was set silently.
    slider->SetMaxValue(5);  // the value follows the range
    EXPECT_FLOAT_EQ(slider->value(), 5);
    EXPECT_EQ(seen, (std::vector<float>{5}));
}

TEST(Sliders, PressingAndDraggingMovesTheValueAndTheFill) {
    testkit::TestWorld world;
    GameObject* canvas = MakeCanvas();
    GameObject* go = MakeImage("Volume", canvas, 100, 100, 400, 40)->gameObject();
    auto* slider = go->AddComponent<Slider>();
    GameObject* fillArea = MakeRect("Fill Area", go, 0, 0, 400, 40);
    // The fill starts with no size of its own; the slider shows its value by moving the anchors.
    GameObject* fill = MakeRect("Fill", fillArea, 0, 0, 0, 0);
    slider->SetFillRect(uitest::RectOf(fill));

    // The middle is x = 300, and (300 - 100) / 400 gives 0.5.
    world.Click("Canvas/Volume");  // the middle
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    EXPECT_EQ(uitest::RectOf(fill)->anchorMax().x, 0.5f);
    // The right edge is at x = 500, so 600 would give 1.25 before clamping.
    world.Drag({300, 120}, {600, 120}, 5);  // past the end: clamped
    EXPECT_FLOAT_EQ(slider->value(), 1);
}

TEST(InputFields, TypingRespectsTheCharacterLimitAndContentType) {
    testkit::TestWorld world;
    GameObject* canvas = MakeCanvas();
    GameObject* go = MakeImage("Name", canvas, 100, 100, 400, 60)->gameObject();
    auto* field = go->AddComponent<InputField>();
    auto* label = MakeRect("Text", go, 0, 0, 400, 60)->AddComponent<Text>();
    // The label covers the whole field, so without this it would be hit in place of the field's
    // own image.
    label->SetRaycastTarget(false);
    field->SetTextComponent(label);
    field->SetCharacterLimit(5);
    std::vector<std::string> changes, ends, submits;
    field->onValueChanged.AddListener([&](const std::string& s) { changes.push_back(s); });
    field->onEndEdit.AddListener([&](const std::string& s) { ends.push_back(s); });
    field->onSubmit.AddListener([&](const std::string& s) { submits.push_back(s); });

    Input::TypeText("ignored");  // not focused yet
    world.RunInput();
    EXPECT_EQ(field->text(), "");

    world.Click("Canvas/Name");
    ASSERT_TRUE(field->isFocused());
    // Seven characters typed in one go are cut to five and raise a single change event, as the
    // list checked below shows.
    Input::TypeText("abcdefg");
    world.RunInput();
    EXPECT_EQ(field->text(), "abcde");
    EXPECT_EQ(label->text(), "abcde");
    Input::TypeText("\b");
    world.RunInput();
    EXPECT_EQ(field->text(), "abcd");
    // A newline submits: it raises both onSubmit and onEndEdit and takes the focus away, without
    // adding to the text or to the changes.
    Input::TypeText("\n");
    world.RunInput();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(submits, (std::vector<std::string>{"abcd"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"abcd"}));
    EXPECT_EQ(changes, (std::vector<std::string>{"abcde", "abcd"}));

    // Limits count characters, not bytes; setting by code is cut too.
    field->SetCharacterLimit(3);
    // Four characters of three bytes each; a limit of 3 keeps nine bytes, where counting bytes
    // would keep just one character.
    field->SetText("\xE4\xB8\xAD\xE6\x96\x87\xE5\xAD\x97\xE6\xAF\x8D");
    EXPECT_EQ(field->text(), "\xE4\xB8\xAD\xE6\x96\x87\xE5\xAD\x97");

    // The empty text set here is what Escape must bring back at the end of the test.
    field->SetText("");
    // 0 means no limit: the four characters of "-123" would not fit the 3 set above.
    field->SetCharacterLimit(0);
    field->SetContentType(InputField::ContentType::IntegerNumber);
    world.Click("Canvas/Name");
    // The letter and the second minus are dropped, since a minus is accepted only at the start.
    Input::TypeText("-12a-3");
    world.RunInput();
    EXPECT_EQ(field->text(), "-123");
    // Escape gives back the text from before this edit.
    Input::PressKey(KeyCode::Escape);
    world.RunInput();
    EXPECT_EQ(field->text(), "");
    EXPECT_FALSE(field->isFocused());
}

TEST(InputFields, TappingElsewhereEndsTheEdit) {
    testkit::TestWorld world;
    GameObject* canvas = MakeCanvas();
    auto* field = MakeImage("Field", canvas, 100, 100, 400, 60)->gameObject()->AddComponent<InputField>();
    // Spans y 400 to 460, clear of the field at 100 to 160, so clicking it is a tap outside the
    // field.
    MakeImage("Elsewhere", canvas, 100, 400, 400, 60);
    int ends = 0;
    field->onEndEdit.AddListener([&](const std::string&) { ++ends; });
    world.Click("Canvas/Field");
    Input::TypeText("hi");
    world.RunInput();
    world.Click("Canvas/Elsewhere");
    EXPECT_FALSE(field->isFocused());
    // Losing the focus ends the edit exactly once and keeps the typed text, unlike Escape.
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(field->text(), "hi");
}

TEST(Dropdowns, ChoosingAnOptionFromTheOpenList) {
    testkit::TestWorld world;
    GameObject* canvas = MakeCanvas();
    GameObject* go = MakeImage("Sort", canvas, 100, 800, 300, 40)->gameObject();
    auto* dd = go->AddComponent<Dropdown>();
    auto* caption = MakeRect("Label", go, 0, 0, 300, 40)->AddComponent<Text>();
    caption->SetRaycastTarget(false);
    dd->SetCaptionText(caption);
    dd->AddOptions({"Newest", "Rarity", "Level"});
    std::vector<int> seen;
    dd->onValueChanged.AddListener([&](int v) { seen.push_back(v); });
    // The caption shows option 0 as soon as options are added, with no choice made.
    EXPECT_EQ(caption->text(), "Newest");

    world.Click("Canvas/Sort");
    ASSERT_TRUE(dd->IsExpanded());
    // The list is created under the dropdown's own object, and a row's name joins its index and
    // its text, so changing an option's text changes this path.
    ASSERT_TRUE(world.Click("Canvas/Sort/Dropdown List/Item 2: Level"));
    EXPECT_FALSE(dd->IsExpanded());
    EXPECT_EQ(dd->value(), 2);
    EXPECT_EQ(caption->text(), "Level");
    EXPECT_EQ(seen, (std::vector<int>{2}));

    world.Click("Canvas/Sort");
    world.Tap({700, 100});  // the blocker closes the list without a choice
    world.StepFrames(1);
    EXPECT_FALSE(dd->IsExpanded());
    EXPECT_EQ(dd->value(), 2);

    dd->SetValue(99);  // out of range: the last option
    EXPECT_EQ(dd->value(), 2);
    // Without options the value falls back to 0 and the caption goes blank.
    dd->ClearOptions();
    EXPECT_EQ(dd->value(), 0);
    EXPECT_EQ(caption->text(), "");
}

}  // namespace
