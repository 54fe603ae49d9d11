/*
 * Tests the UI helpers against a simulated world that is stepped frame by frame: row filling and
 * reuse, input binding, time and number texts, layers, effects, fades and blurred backdrops. Each
 * test that needs objects or a clock creates its own TestWorld first and builds a small canvas in
 * it. Destruction, taps, tweens and captures take effect as the world advances, so tests step it
 * between an action and its check. Effect tests also write a prefab file into the world's content
 * folder before asking for the effect by name.
 */
#include "core/time/TimeManager.h"
#include "engine/Resources.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestFixture.h"
#include "testkit/TestWorld.h"
#include "ui/panels/QUIManager.h"
#include "ui/screen/RapidBlurEffect.h"
#include "ui/screen/UIEffect.h"
#include "ui/widgets/UIBlur.h"
#include "ui/widgets/UIEffects.h"
#include "ui/widgets/UIInput.h"
#include "ui/widgets/UILayers.h"
#include "ui/widgets/UILooks.h"
#include "ui/widgets/UIRows.h"
#include "ui/widgets/UITexts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace Engine;
using namespace Norvane;
using uitest::MakeCanvas;
using uitest::MakeImage;

namespace {

std::vector<std::string> ChildNames(GameObject* parent, bool activeOnly) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < parent->childCount(); ++i) {
        GameObject* c = parent->GetChild(i);
        // Destroyed children can still be listed until a later frame, so they are left out to show
        // what really remains.
        if (c->IsDestroying()) continue;
        if (activeOnly && !c->activeSelf()) continue;
        out.push_back(c->name());
    }
    return out;
}

struct RowsFixture {
    GameObject* list;
    Image* templ;
};

// The list holds the template as its first child, so row i is expected at child index i + 1.
RowsFixture MakeRows() {
    GameObject* canvas = MakeCanvas();
    GameObject* list = MakeImage("List", canvas, 0, 0, 300, 600)->gameObject();
    Image* templ = MakeImage("Row", list, 0, 0, 300, 50);
    return {list, templ};
}

TEST(GroupView, FillReplacesEveryEarlierCloneAndHidesTheTemplate) {
    testkit::TestWorld world;
    RowsFixture f = MakeRows();
    std::vector<int> indices;
    // Five rows are made first so that the following fill with three has surplus clones to get rid
    // of.
    UIRows::FillGroupView<Image>(f.templ, 5, [](int, Image*) {});
    world.StepFrames(1);
    UIRows::FillGroupView<Image>(f.templ, 3, [&](int i, Image* img) {
        indices.push_back(i);
        EXPECT_NE(img->gameObject(), f.templ->gameObject());
    });
    world.StepFrames(1);
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 2}));
    // The old rows 3 and 4 are gone and the names start again at 0; the template stays in the
    // list, though inactive.
    EXPECT_EQ(ChildNames(f.list, false), (std::vector<std::string>{"Row", "0", "1", "2"}));
    EXPECT_FALSE(f.templ->gameObject()->activeSelf());
    EXPECT_EQ(ChildNames(f.list, true), (std::vector<std::string>{"0", "1", "2"}));

    // Zero rows must clear the list without calling the setup function, hence the failure inside
    // it.
    UIRows::FillGroupView<Image>(f.templ, 0, [](int, Image*) { ADD_FAILURE(); });
    world.StepFrames(1);
    EXPECT_EQ(ChildNames(f.list, false), (std::vector<std::string>{"Row"}));
}

TEST(GroupView, UpdateReusesRowsAndLeavesTheRestAsTheyWere) {
    testkit::TestWorld world;
    RowsFixture f = MakeRows();
    // The sprite name carries the row number, which shows later which rows were touched.
    UIRows::FillGroupView<Image>(f.templ, 4, [](int i, Image* img) { img->SetSprite("row" + std::to_string(i)); });
    world.StepFrames(1);
    std::vector<GameObject*> before;
    // Starts at 1 to leave out the template at index 0.
    for (std::size_t i = 1; i < f.list->childCount(); ++i) before.push_back(f.list->GetChild(i));

    std::vector<GameObject*> updated;
    UIRows::UpdateGroupView<Image>(f.templ, 2, [&](int i, Image* img) {
        img->SetSprite("new" + std::to_string(i));
        updated.push_back(img->gameObject());
    });
    world.StepFrames(1);
    // The template and four rows make 5.
    ASSERT_EQ(f.list->childCount(), 5u);  // no row made or destroyed
    EXPECT_EQ(updated, (std::vector<GameObject*>{before[0], before[1]}));
    EXPECT_EQ(before[2]->GetComponent<Image>()->sprite(), "row2");
    EXPECT_EQ(before[3]->GetComponent<Image>()->sprite(), "row3");
    EXPECT_TRUE(before[2]->activeSelf());
    EXPECT_TRUE(before[3]->activeSelf());

    // Growing makes the missing rows from the template.
    int calls = 0;
    UIRows::UpdateGroupView<Image>(f.templ, 6, [&](int, Image*) { ++calls; });
    EXPECT_EQ(calls, 6);
    // Four rows are reused and two are added: 6 rows and the template make 7.
    EXPECT_EQ(f.list->childCount(), 7u);
}

TEST(Binding, BindingTwiceRunsTheActionOnce) {
    testkit::TestWorld world;
    GameObject* canvas = MakeCanvas();
    auto* button = MakeImage("Ok", canvas, 300, 600, 150, 80)->gameObject()->AddComponent<Button>();
    int byButton = 0, byListener = 0, other = 0;
    // The variable's address serves as the key of one owner; the address of the counter other
    // serves as a second one.
    int owner = 0;
    // Binds twice through both routes. If the key did not replace the earlier binding, the
    // counters would reach 2 after one tap.
    for (int i = 0; i < 2; ++i) {
        UIInput::AddOnClickEvent(button, &owner, [&] { ++byButton; });
        UIInput::AddOnClickUIEvent(button, &owner, [&] { ++byListener; });
    }
    UIInput::AddOnClickEvent(button, &other, [&] { ++other; });
    UIInput::AddOnClickEvent(static_cast<Button*>(nullptr), &owner, [] {});  // nothing happens
    world.StepFrames(1);
    // The middle of the button, which starts at (300, 600) and measures 150 by 80.
    world.Tap({375, 640});
    EXPECT_EQ(byButton, 1);
    EXPECT_EQ(byListener, 1);
    EXPECT_EQ(other, 1);

    // removeAll drops every earlier listener of the button.
    int last = 0;
    UIInput::AddOnClickEvent(button, &owner, [&] { ++last; }, true);
    world.Tap({375, 640});
    // Still 1 from the first tap: the second owner's listener went with the rest.
    EXPECT_EQ(other, 1);
    EXPECT_EQ(last, 1);
}

TEST(TimeTexts, ActivityWindowIsHalfOpen) {
    testkit::TestWorld world;
    // Fixes the server time at 1000, from which the cases below are judged.
    TimeManager::SetServerTime(1000, Time::realtimeSinceStartup());
    struct Case {
        std::int64_t start, end;
        bool valid;
    } cases[] = {{1000, 2000, true}, {900, 1000, false}, {1001, 2000, false}, {-1, 0, true}, {5000, -1, true}};
    for (const Case& c : cases) EXPECT_EQ(UITexts::ActivityTimeIsValid(c.start, c.end), c.valid) << c.start << ".." << c.end;
}

TEST(TimeTexts, DateRangePadsMonthAndDayOnly) {
    testkit::TestWorld world;
    // 2021-03-05 00:00 and 2021-11-20 00:00 in the server zone (UTC+8).
    std::int64_t start = 1614873600, end = 1637337600;
    EXPECT_EQ(UITexts::ToTimeFormat(start, end), "2021/03/05-2021/11/20");
}

TEST(Texts, DigitTagsAndLayerMasks) {
    EXPECT_EQ(UITexts::Num2Str(0), "");
    EXPECT_EQ(UITexts::Num2Str(-5), "");
    EXPECT_EQ(UITexts::Num2Str(7), "<sprite=7>");
    // The zero in the middle must keep its tag although the number 0 alone gives an empty text.
    EXPECT_EQ(UITexts::Num2Str(105), "<sprite=1><sprite=0><sprite=5>");
    EXPECT_EQ(UILayers::LayerMaskToLayer(0), -1);
    EXPECT_EQ(UILayers::LayerMaskToLayer(-8), -1);
    // The mask is 8 + 32 = 40; the highest bit wins.
    EXPECT_EQ(UILayers::LayerMaskToLayer((1 << 3) | (1 << 5)), 5);
    EXPECT_EQ(UILayers::NameToLayer("UI"), 5);
    EXPECT_EQ(UILayers::NameToLayer("Skeleton"), 8);  // the figures' layer
    EXPECT_EQ(UILayers::NameToLayer("Lottery"), 9);   // the lottery's 3D card
    EXPECT_EQ(UILayers::NameToLayer("skeleton"), -1);
}

// Writes a minimal prefab into the world's content folder. It has a canvas with sorting order 25
// and no UIEffect, so the component has to come from AddEffect.
void WriteEffect(const testkit::TestWorld& world, const std::string& name) {
    auto dir = std::filesystem::path(world.contentPath()) / "Blueprints" / "Effects";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / (name + ".prefab.json"))
        << R"({"name":")" << name
        << R"(","components":[{"type":"RectTransform"},{"type":"Canvas","sortingOrder":25}]})";
}

TEST(Effects, RedPointKeepsItsFirstPlace) {
    testkit::TestWorld world;
    WriteEffect(world, "RedPoint2");
    GameObject* parent = MakeImage("Btn", MakeCanvas(), 0, 0, 100, 100)->gameObject();
    UIEffects::AddRedPoint("RedPoint2", parent->transform(), {-5, -6});
    // The second call finds the badge by name and must leave both the count and the position
    // alone.
    UIEffects::AddRedPoint("RedPoint2", parent->transform(), {30, 30});
    ASSERT_EQ(parent->childCount(), 1u);
    auto* rect = uitest::RectOf(parent->GetChild(0));
    EXPECT_EQ(parent->GetChild(0)->name(), "RedPoint2");
    EXPECT_EQ(rect->anchoredPosition(), (Vector2{-5, -6}));
    EXPECT_EQ(rect->pivot(), (Vector2{1, 1}));

    UIEffects::AddRedPoint("Missing", parent->transform(), {0, 0});
    EXPECT_TRUE(world.LogContains("没有找到资源Blueprints/Effects/Missing, 请仔细检查"));
    EXPECT_EQ(parent->childCount(), 1u);
}

TEST(Effects, ShowKeepsAHiddenEffectHiddenAndSetActiveShowsIt) {
    testkit::TestWorld world;
    WriteEffect(world, "Glow");
    GameObject* parent = MakeImage("Btn", MakeCanvas(), 0, 0, 100, 100)->gameObject();
    GameObject* fx = UIEffects::AddEffect("Glow", parent->transform(), 2010);
    ASSERT_NE(fx, nullptr);
    // The order from the prefab, 25, is reduced to its remainder 5 before the base is added.
    EXPECT_EQ(fx->GetComponent<Canvas>()->sortingOrder(), 2015);  // 2010 + 25 % 20
    UIEffects::HideEffect("Glow", parent->transform());
    // The same object comes back, which proves that no second effect was made, yet it stays hidden
    // until SetEffectActive.
    EXPECT_EQ(UIEffects::ShowEffect("Glow", parent->transform(), 2010), fx);
    EXPECT_FALSE(fx->activeSelf());
    EXPECT_EQ(UIEffects::SetEffectActive("Glow", parent->transform(), 2010, true), fx);
    EXPECT_TRUE(fx->activeSelf());
    EXPECT_EQ(parent->childCount(), 1u);
    EXPECT_EQ(UIEffects::AddEffect("Nope", parent->transform(), 0), nullptr);
    EXPECT_TRUE(world.LogContains("Cant find effect blueprint Nope"));
}

TEST(Effects, SortOrderStaysInsideTheTwentyAboveThePanel) {
    EXPECT_EQ(UIEffect::CalcSortOrder(25, 2010), 2015);
    // The remainder of a negative number is negative in C++, so -3 stays -3 and the result lies
    // below the base.
    EXPECT_EQ(UIEffect::CalcSortOrder(-3, 2010), 2007);
    // Panel bases are 20 apart, so applying the same base twice changes nothing.
    EXPECT_EQ(UIEffect::CalcSortOrder(UIEffect::CalcSortOrder(25, 2020), 2020), 2025);
}

TEST(Looks, FadeOutThenInEndsShown) {
    testkit::TestWorld world;
    GameObject* panel = MakeImage("Panel", MakeCanvas(), 0, 0, 100, 100)->gameObject();
    UILooks::PanelFadeOut(panel);
    // Short enough to leave the fade-out running when the fade-in begins.
    world.Step(0.05);
    UILooks::PanelFadeIn(panel);
    // Long enough for the fade-in to end. Had the first fade survived, its completion would have
    // switched the panel off.
    world.Step(0.3);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FLOAT_EQ(panel->GetComponent<CanvasGroup>()->alpha(), 1.0f);
    // A fade-out left alone must end with the object inactive, not merely transparent.
    UILooks::PanelFadeOut(panel);
    world.Step(0.3);
    EXPECT_FALSE(panel->activeSelf());
}

TEST(Looks, ScaleTextureSamplesBilinearly) {
    testkit::TestWorld world;
    Texture2D src(2, 1, TextureFormat::RGBA32, false);
    src.SetPixel(0, 0, Color{0, 0, 0, 1});
    src.SetPixel(1, 0, Color{1, 1, 1, 1});
    auto out = UIBlur::ScaleTexture(src, 4, 1);
    ASSERT_EQ(out->width(), 4);
    EXPECT_NEAR(out->GetPixel(0, 0).r, 0.0f, 0.01f);
    // Pixel 2 of 4 falls halfway between the black and the white texel, so it is mid grey; picking
    // the nearest texel would give 0 or 1.
    EXPECT_NEAR(out->GetPixel(2, 0).r, 0.5f, 0.01f);
    EXPECT_EQ(out->mipmapCount(), 1);
    // A zero width yields an empty texture, not null.
    EXPECT_EQ(UIBlur::ScaleTexture(src, 0, 5)->width(), 0);
}

}  // namespace

namespace {

TEST(Blur, CaptureHidesForOneFrameThenRestoresAndTintsWhite) {
    testkit::TestWorld world;
    GameObject* canvas = MakeCanvas();
    GameObject* popup = MakeImage("Popup", canvas, 0, 0, 750, 1334)->gameObject();
    Image* backdrop = MakeImage("Backdrop", popup, 0, 0, 750, 1334);
    // A colour other than white, so that the later check proves the tint was really changed.
    backdrop->SetColor(Color{0.2f, 0.2f, 0.2f, 0.5f});
    GameObject* shown = MakeImage("Content", popup, 0, 0, 10, 10)->gameObject();
    GameObject* hidden = MakeImage("Closed", popup, 0, 0, 10, 10)->gameObject();
    // Closed before the capture starts: restoring must bring back what the capture hid, not switch
    // on all the children.
    hidden->SetActive(false);
    UIBlur::GenerateBlurBackground(backdrop, true);
    // The popup's content has to be out of the picture while the screen behind it is captured.
    EXPECT_FALSE(backdrop->gameObject()->activeSelf());
    EXPECT_FALSE(shown->activeSelf());
    world.StepFrames(1);
    EXPECT_TRUE(backdrop->gameObject()->activeSelf());
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_EQ(backdrop->color(), Color::white());
    EXPECT_FALSE(backdrop->sprite().empty());
    ASSERT_NE(UIBlur::captureTexture(), nullptr);
    EXPECT_EQ(UIBlur::captureTexture()->width(), 750);
    // The backdrop shows the blurred capture at half its size, which it holds: a picture named
    // after nothing the content has would be lost.
    ASSERT_NE(backdrop->spriteTexture(), nullptr);
    EXPECT_EQ(backdrop->spriteTexture()->name(), backdrop->sprite());
    // Half of the 750 wide capture.
    EXPECT_EQ(backdrop->spriteTexture()->width(), 375);
}

TEST(Blur, AnImageOrPopupDestroyedDuringTheCaptureLeavesTheRestAsItWas) {
    // Runs once with just the image destroyed and once with its whole popup, each in a fresh
    // world.
    for (bool wholePopup : {false, true}) {
        SCOPED_TRACE(wholePopup ? "popup destroyed" : "image destroyed");
        testkit::TestWorld world;
        auto* blur = GameObject::Create("Blur", QUIManager::Instance()->gameObject())->AddComponent<RapidBlurEffect>();
        // Starts switched off, so the check after the call proves that the capture turned it on.
        blur->SetEnabled(false);
        GameObject* popup = MakeImage("Popup", MakeCanvas(), 0, 0, 750, 1334)->gameObject();
        Image* backdrop = MakeImage("Backdrop", popup, 0, 0, 750, 1334);
        GameObject* sibling = MakeImage("Content", popup, 0, 0, 10, 10)->gameObject();
        // In the popup case the sibling dies as well, so its survival is checked through a Ref and
        // not the raw pointer.
        Ref<GameObject> siblingRef(sibling);
        UIBlur::GenerateBlurBackground(backdrop, true);
        ASSERT_TRUE(blur->enabled());
        ASSERT_FALSE(sibling->activeSelf());
        // Destroyed between the start of the capture and its end, when the sibling is still hidden
        // and the blur still on.
        Destroy(wholePopup ? popup : backdrop->gameObject());
        world.StepFrames(2);
        EXPECT_FALSE(blur->enabled());  // the blur is switched off again
        if (wholePopup) {
            EXPECT_FALSE(siblingRef.Get());
        } else {
            ASSERT_TRUE(siblingRef.Get());
            EXPECT_TRUE(sibling->activeSelf());  // brought back though the image is gone
            EXPECT_EQ(sibling->GetComponent<Image>()->sprite(), "");
        }
    }
}

}  // namespace
