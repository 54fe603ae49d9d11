// Long press / click / hide-on-release, the end-of-drag slider, the on/off slider switch, the
// press colour fade and the Chinese numeral view, driven by real simulated input.
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestFixture.h"
#include "testkit/TestWorld.h"
#include "ui/widgets/ChineseNumberView.h"
#include "ui/widgets/LongPressHideHelp.h"
#include "ui/widgets/LongPressOrClickEventTrigger.h"
#include "ui/widgets/SliderButton.h"
#include "ui/widgets/SliderEx.h"
#include "ui/widgets/UIButtonAnimation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace Engine;
using namespace Norvane;
using uitest::MakeCanvas;
using uitest::MakeImage;
using uitest::RectOf;

namespace {

// Compares colours channel by channel with a tolerance of 1e-3, because faded colours come out of
// float arithmetic. An alpha of 0.5004 matches 0.5, while 0.502 does not.
bool Near(Color a, Color b) {
    return std::fabs(a.r - b.r) < 1e-3f && std::fabs(a.g - b.g) < 1e-3f && std::fabs(a.b - b.b) < 1e-3f &&
           std::fabs(a.a - b.a) < 1e-3f;
}

// ---- long press or click ----

// The button covers (300..450, 600..680); its centre is (375, 640).
constexpr Vector2 kOn{375, 640};
// Lies outside the button on both axes: x 100 is left of 300 and y 200 is below 600.
constexpr Vector2 kOff{100, 200};

// One scripted press. The play function runs after the listeners are attached and may either queue
// input or step frames itself; expected holds the event names in the exact order they must arrive.
struct PressCase {
    const char* name;
    std::function<void(testkit::TestWorld&)> play;
    std::vector<std::string> expected;
};

class LongPress : public ::testing::TestWithParam<PressCase> {};

// Records the trigger's callbacks in one shared list, so a missing, doubled or misplaced event
// fails the same comparison.
TEST_P(LongPress, FiresTheRightEventsInOrder) {
    const PressCase& c = GetParam();
    testkit::TestWorld world;
    auto* t = MakeImage("Press", MakeCanvas(), 300, 600, 150, 80)->gameObject()->AddComponent<LongPressOrClickEventTrigger>();
    std::vector<std::string> got;
    // Builds a listener for one event name. It refers to the list by reference and copies only the
    // pointer to the name, which stays valid because string literals live as long as the program.
    auto rec = [&got](const char* what) { return [&got, what] { got.emplace_back(what); }; };
    t->onLongPressTrigger.AddListener(rec("long"));
    t->onLongPressUpMove.AddListener(rec("up-move"));
    t->onLongPressUpDontMove.AddListener(rec("up-still"));
    t->onLongPressExit.AddListener(rec("exit"));
    t->onClick.AddListener(rec("click"));
    world.StepFrames(1);
    c.play(world);
    // Hold and Tap spread their input over later frames, so whatever the case left queued is
    // played to its end before the list is compared.
    world.RunInput();
    world.StepFrames(40);  // a press still counted as held would fire its long press here
    EXPECT_EQ(got, c.expected);
    EXPECT_FALSE(t->isPointerDown);
}

// A press at the centre, then in one frame a move by `by` and the release there.
void ReleaseWhileMoving(testkit::TestWorld& w, Vector2 by) {
    // The press gets a frame of its own, so the trigger has seen it before anything moves. The
    // move and the release are then both posted before the next step, which makes them arrive
    // together. An offset of {0, 20} releases at (375, 660) and {30, 0} at (405, 640); both are
    // still inside the button, so a click is expected as well.
    Input::PointerDown(kOn);
    w.StepFrames(1);
    Input::PointerMove(kOn + by);
    Input::PointerUp();
    w.StepFrames(1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LongPress,
    // A lifted finger leaves the object, so every press ends with "exit".
    ::testing::Values(
        PressCase{"Tap", [](testkit::TestWorld&) { Input::Tap(kOn); }, {"up-still", "click", "exit"}},
        PressCase{"ShortHoldIsNoLongPress", [](testkit::TestWorld&) { Input::Hold(kOn, 15); }, {"up-still", "click", "exit"}},
        PressCase{"LongHoldFiresOnceThenStillClicks", [](testkit::TestWorld&) { Input::Hold(kOn, 60); },
                  {"long", "up-still", "click", "exit"}},
        PressCase{"EachPressHasItsOwnLongPress",
                  [](testkit::TestWorld& w) {
                      // The first hold has to play out before the second is queued. The second is
                      // left for the test body to run. Thirty frames are enough for a long press
                      // here, while the fifteen of ShortHoldIsNoLongPress are not.
                      Input::Hold(kOn, 30);
                      w.RunInput();
                      Input::Hold(kOn, 30);
                  },
                  {"long", "up-still", "click", "exit", "long", "up-still", "click", "exit"}},
        PressCase{"ReleaseMovingUp", [](testkit::TestWorld& w) { ReleaseWhileMoving(w, {0, 20}); }, {"up-move", "click", "exit"}},
        PressCase{"ReleaseMovingDown", [](testkit::TestWorld& w) { ReleaseWhileMoving(w, {0, -6}); }, {"up-move", "click", "exit"}},
        PressCase{"FivePixelsIsNotMoving", [](testkit::TestWorld& w) { ReleaseWhileMoving(w, {0, 5}); },
                  {"up-still", "click", "exit"}},
        PressCase{"SidewaysIsNotMoving", [](testkit::TestWorld& w) { ReleaseWhileMoving(w, {30, 0}); },
                  {"up-still", "click", "exit"}},
        // Leaving the button ends the press: no long press however long the finger stays down.
        PressCase{"LeavingEndsThePress",
                  [](testkit::TestWorld& w) {
                      // The finger stays down for 40 frames after leaving, longer than the 30 that
                      // give a long press on the button, so a press that survived the exit would
                      // show up as "long". It ends 440 pixels below its start, yet the expected
                      // release event is "up-still", since it rests there before it lifts. No
                      // click is expected because the release is off the button.
                      Input::PointerDown(kOn);
                      w.StepFrames(1);
                      Input::PointerMove(kOff);
                      w.StepFrames(40);
                      Input::PointerUp();
                  },
                  {"exit", "up-still"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The tip has no image and no listener of its own, and the first press lands at an arbitrary
// point, so hiding cannot depend on the pointer hitting the tip.
TEST(LongPressHide, HidesWhenThePrimaryPointerIsLiftedAnywhere) {
    testkit::TestWorld world;
    MakeCanvas();
    GameObject* tip = GameObject::Create("Tip");
    tip->AddComponent<LongPressHideHelp>();
    world.StepFrames(1);

    // The last argument is the pointer index. Ten of the twenty held frames pass before the first
    // check, which puts that check in the middle of the press; RunInput then plays the remaining
    // frames and the release.
    Input::Hold(kOff, 20, 0);
    world.StepFrames(10);
    EXPECT_TRUE(tip->activeSelf()) << "hidden while the finger is still down";
    world.RunInput();
    EXPECT_FALSE(tip->activeSelf());

    // A second finger lifted while the first stays down does not hide it.
    tip->SetActive(true);
    // Pointer 0 is pressed first and stays down while pointer 1 does a complete tap. The two extra
    // frames give a late hide the chance to show before the check.
    Input::PointerDown(kOn, 0);
    world.StepFrames(1);
    Input::Tap(kOff, 1);
    world.RunInput();
    world.StepFrames(2);
    EXPECT_TRUE(tip->activeSelf());
    // Lifting pointer 0 must still hide the tip, which shows that the component keeps working
    // after being hidden and switched on again.
    Input::PointerUp(0);
    world.StepFrames(1);
    EXPECT_FALSE(tip->activeSelf());
}

// ---- SliderEx ----

// A slider over x 100..500 at y 600..640: x = 100 + 400 v.
struct SliderRig {
    // The listeners below capture this, so a rig must stay where it was constructed and must not
    // be copied while its slider can still report. The flag list is filled inside the end-of-drag
    // callback, because afterwards IsDraging has already changed.
    SliderEx* slider = nullptr;
    std::vector<float> changed, ended;
    std::vector<bool> dragFlagAtEnd;
    SliderRig() {
        slider = MakeImage("Slider", MakeCanvas(), 100, 600, 400, 40)->gameObject()->AddComponent<SliderEx>();
        slider->onValueChanged.AddListener([this](float v) { changed.push_back(v); });
        slider->OnEndDragListener.AddListener([this](float v) {
            ended.push_back(v);
            dragFlagAtEnd.push_back(slider->IsDraging);
        });
    }
};

// A value set from code must reach neither callback list, so code can place the slider without
// setting off the reactions meant for the user's drag.
TEST(SliderExTest, SetValueMovesItSilently) {
    testkit::TestWorld world;
    SliderRig rig;
    rig.slider->SetValue(0.5f);
    EXPECT_FLOAT_EQ(rig.slider->value(), 0.5f);
    EXPECT_TRUE(rig.changed.empty());
    EXPECT_TRUE(rig.ended.empty());
    rig.slider->SetValue(3.0f);  // kept within the range
    EXPECT_FLOAT_EQ(rig.slider->value(), 1.0f);
}

struct SliderDragCase {
    const char* name;
    float lastDragX;  // where the drag steps end
    float releaseX;   // where the pointer is let go (moved there in the release frame)
    float expected;
};

// Each case drags to one place and may let go at another, to show that the release position
// decides the final value.
class SliderExDrag : public ::testing::TestWithParam<SliderDragCase> {};

TEST_P(SliderExDrag, ReleaseLandsTheValueAndReportsItOnce) {
    const SliderDragCase& c = GetParam();
    testkit::TestWorld world;
    SliderRig rig;
    world.StepFrames(1);
    // By the rig's formula x 140 stands for (140 - 100) / 400 = 0.1, well away from each expected
    // result, so a slider that ignored the drag would fail.
    Input::PointerDown({140, 620});
    world.StepFrames(1);
    for (int i = 1; i <= 5; ++i) {
        // Five equal steps lead from 140 to lastDragX. For 400 the pointer visits 192, 244, 296,
        // 348 and 400.
        Input::PointerMove({140 + (c.lastDragX - 140) * static_cast<float>(i) / 5, 620});
        world.StepFrames(1);
    }
    EXPECT_TRUE(rig.slider->IsDraging);
    EXPECT_TRUE(rig.ended.empty()) << "reported before the release";
    // No frame passes between this move and the release, so the slider sees the last move only in
    // the release frame. In ReleasedAfterALastMove a slider that kept the last drag step would
    // report 0.75 instead of 0.25.
    Input::PointerMove({c.releaseX, 620});
    Input::PointerUp();
    world.StepFrames(2);
    // Exactly one report is required, and ASSERT stops the test here if the list is empty, since
    // the next lines read its first element. The second frame stepped above would reveal a
    // repeated report.
    ASSERT_EQ(rig.ended.size(), 1u);
    EXPECT_NEAR(rig.ended[0], c.expected, 1e-4);
    EXPECT_TRUE(rig.dragFlagAtEnd[0]) << "IsDraging is cleared only after the listener ran";
    EXPECT_NEAR(rig.slider->value(), c.expected, 1e-4);
    EXPECT_FALSE(rig.slider->IsDraging);
    // ASSERT again, because back() on an empty vector is undefined behaviour.
    ASSERT_FALSE(rig.changed.empty());
    EXPECT_NEAR(rig.changed.back(), c.expected, 1e-4);
    // Ending the drag must also complete the ordinary release handling, or the slider would go on
    // looking pressed.
    EXPECT_NE(rig.slider->currentState(), Selectable::State::Pressed);
}

// The expected values follow from v = (x - 100) / 400: 400 gives 0.75 and 200 gives 0.25. A
// release at 700 would give 1.5, which the slider limits to 1.
INSTANTIATE_TEST_SUITE_P(Cases, SliderExDrag,
                         ::testing::Values(SliderDragCase{"ReleasedWhereTheDragEnded", 400, 400, 0.75f},
                                           SliderDragCase{"ReleasedAfterALastMove", 400, 200, 0.25f},
                                           SliderDragCase{"ReleasedPastTheEnd", 450, 700, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- SliderButton ----

struct SwitchRig {
    // Pointers into the scene built by the constructor; the rig does not own these objects.
    Slider* slider;
    SliderButton* button;
    Image* handle;
    Text* onText;
    Text* offText;
    SwitchRig() {
        GameObject* canvas = MakeCanvas();
        GameObject* go = MakeImage("Switch", canvas, 100, 100, 120, 60)->gameObject();
        slider = go->AddComponent<Slider>();
        // Nothing in the rig calls Bind, so the button has to find the slider on its own object.
        // That slider is therefore added first.
        button = go->AddComponent<SliderButton>();
        handle = MakeImage("Handle", go, 0, 0, 60, 60);
        onText = uitest::MakeRect("On", go, 0, 0, 60, 60)->AddComponent<Text>();
        offText = uitest::MakeRect("Off", go, 60, 0, 60, 60)->AddComponent<Text>();
        // Sprites, handle and labels are assigned after the component was added, so the button
        // must read them when a value arrives and not when it is created.
        button->onSprite = "switch_on";
        button->offSprite = "switch_off";
        button->handle = handle;
        button->onText = onText;
        button->offText = offText;
    }
};

TEST(SliderButtonTest, ShowsTheFaceOfEveryValueItIsMovedTo) {
    testkit::TestWorld world;
    SwitchRig rig;
    const Color white = Color::white(), grey{0.5f, 0.5f, 0.5f, 1};
    struct Step {
        float value;
        const char* sprite;
        bool on;
    };
    // Each value differs from the one before it, so each step is a real change. The direction is
    // easy to get wrong: 1 is the off face and 0 the on face, and the halfway value 0.5 already
    // counts as on.
    for (Step s : {Step{1, "switch_off", false}, Step{0.5f, "switch_on", true}, Step{1, "switch_off", false},
                   Step{0, "switch_on", true}}) {
        SCOPED_TRACE(s.value);
        rig.slider->SetValue(s.value);
        EXPECT_EQ(rig.handle->sprite(), s.sprite);
        // The label of the current face is white and the opposite one grey, so both are checked at
        // each step; a switch that recoloured only one label would fail on the way back.
        EXPECT_TRUE(Near(rig.onText->color(), s.on ? white : grey));
        EXPECT_TRUE(Near(rig.offText->color(), s.on ? grey : white));
    }
}

TEST(SliderButtonTest, StopsListeningWhenRemovedOrRebound) {
    testkit::TestWorld world;
    SwitchRig rig;
    Slider* other = MakeImage("Other", MakeCanvas("Canvas2"), 0, 0, 10, 10)->gameObject()->AddComponent<Slider>();
    // Rebinding must remove the listener from the first slider as well as add one to the new
    // slider. Otherwise the next line would put switch_off on the handle.
    rig.button->Bind(other);
    rig.slider->SetValue(1);
    EXPECT_EQ(rig.handle->sprite(), "") << "the old slider still drives it";
    other->SetValue(1);
    EXPECT_EQ(rig.handle->sprite(), "switch_off");

    Engine::Destroy(rig.button);
    // The frame step lets the destruction finish before the slider changes again. A value of 0
    // would show switch_on if the old listener still ran, so an unchanged switch_off proves it is
    // gone.
    world.StepFrames(1);
    other->SetValue(0);  // must not reach the freed component
    EXPECT_EQ(rig.handle->sprite(), "switch_off");
}

// ---- EventTriggerAnimColor ----

TEST(PressColour, FadesToThePressColourAndBackIgnoringTimeScale) {
    testkit::TestWorld world;
    Image* img = MakeImage("Button", MakeCanvas(), 300, 600, 150, 80);
    // Set before the fade component is added, because the component takes its Normal colour from
    // the image at that point; the check of Normal below relies on this order.
    img->SetColor({1, 0.8f, 0.6f, 1});
    auto* fade = img->gameObject()->AddComponent<EventTriggerAnimColor>();
    const Color press{1, 1, 1, 0.5f};
    fade->OnPress = press;
    fade->duration = 0.1f;
    EXPECT_TRUE(Near(fade->Normal, {1, 0.8f, 0.6f, 1}));
    // With the time scale at 0, scaled time stands still, so the fade can only advance if it runs
    // on unscaled time.
    Time::SetTimeScale(0);
    world.StepFrames(1);

    Input::Hold(kOn, 30);
    // Three frames into the hold the fade must be under way: alpha lies strictly between the
    // normal 1 and the pressed 0.5.
    world.StepFrames(3);
    Color mid = img->canvasRendererColor();
    EXPECT_LT(mid.a, 1.0f);
    EXPECT_GT(mid.a, 0.5f) << "the fade is not instant";
    // Twenty-three of the thirty held frames have passed after this step, so the finger is still
    // down and the full press colour must hold.
    world.StepFrames(20);
    EXPECT_TRUE(Near(img->canvasRendererColor(), press));
    world.RunInput();
    world.StepFrames(12);
    EXPECT_TRUE(Near(img->canvasRendererColor(), fade->Normal));
    EXPECT_TRUE(Near(img->color(), {1, 0.8f, 0.6f, 1})) << "the image's own colour is left alone";
    // The time scale is global and would leak into later tests. The checks above are EXPECTs,
    // which carry on after a failure, so this line is reached even then.
    Time::SetTimeScale(1);
}

TEST(PressColour, RemovedComponentNoLongerFades) {
    testkit::TestWorld world;
    Image* img = MakeImage("Button", MakeCanvas(), 300, 600, 150, 80);
    auto* fade = img->gameObject()->AddComponent<EventTriggerAnimColor>();
    // Opaque black differs clearly from the white renderer colour, so even a partly run fade would
    // be noticed.
    fade->OnPress = {0, 0, 0, 1};
    Engine::Destroy(fade);
    world.StepFrames(1);
    Input::Hold(kOn, 10);  // the listener stays on the object; the freed fade must not run
    world.RunInput();
    world.StepFrames(10);
    EXPECT_TRUE(Near(img->canvasRendererColor(), Color::white()));
}

// ---- ChineseNumberView ----

struct ChineseCase {
    // For each number: whether the ten sign shows, and which sprite the units numeral carries.
    int num;
    bool ten;
    const char* single;  // nullptr: hidden
};

TEST(ChineseNumber, ShowsTheTenSignAndTheUnitsNumeral) {
    testkit::TestWorld world;
    // Derives a width from the name, so each sprite has a predictable native size: "n1" gives 10 +
    // 2 = 12 and "n_ten" gives 10 + 5 = 15. Both images start 1 unit wide, so these widths appear
    // only if the view resizes them.
    Image::SetSpriteSizeLookup([](const std::string& name, Vector2& size) {
        size = {static_cast<float>(10 + name.size()), 40};
        return true;
    });
    GameObject* canvas = MakeCanvas();
    auto* view = MakeImage("Chapter", canvas, 0, 0, 100, 50)->gameObject()->AddComponent<ChineseNumberView>();
    Image* ten = MakeImage("Ten", view->gameObject(), 0, 0, 1, 1);
    Image* single = MakeImage("Single", view->gameObject(), 0, 0, 1, 1);
    view->ten = ten;
    view->single = single;
    view->numSprites = {"n1", "n2", "n3", "n4", "n5", "n6", "n7", "n8", "n9", "n_ten"};
    // The order matters because one view is reused: 10 must hide the numeral left by 9, 0 must
    // hide both parts left by 19, and 15 must bring both back after -3. Zero and negative numbers
    // show nothing.
    for (ChineseCase c : {ChineseCase{1, false, "n1"}, ChineseCase{9, false, "n9"}, ChineseCase{10, true, nullptr},
                          ChineseCase{11, true, "n1"}, ChineseCase{19, true, "n9"}, ChineseCase{0, false, nullptr},
                          ChineseCase{-3, false, nullptr}, ChineseCase{15, true, "n5"}}) {
        SCOPED_TRACE(c.num);
        view->SetNum(c.num);
        EXPECT_EQ(ten->gameObject()->activeSelf(), c.ten);
        if (c.ten) {
            EXPECT_EQ(ten->sprite(), "n_ten");
            EXPECT_FLOAT_EQ(RectOf(ten->gameObject())->sizeDelta().x, 15.0f) << "native size";
        }
        EXPECT_EQ(single->gameObject()->activeSelf(), c.single != nullptr);
        if (c.single) {
            EXPECT_EQ(single->sprite(), c.single);
            EXPECT_FLOAT_EQ(RectOf(single->gameObject())->sizeDelta().x, 12.0f);
        }
    }
    // A short sprite list shows an empty numeral instead of reading past its end.
    view->numSprites = {"n1"};
    // The numeral for 15 would be at index 4 and the ten sign at index 9, both past the end of a
    // list with one entry.
    view->SetNum(15);
    EXPECT_EQ(single->sprite(), "");
    EXPECT_EQ(ten->sprite(), "");
    // The size lookup is static and shared between images, so it is removed before other tests
    // create theirs.
    Image::SetSpriteSizeLookup(nullptr);
}

}  // namespace
