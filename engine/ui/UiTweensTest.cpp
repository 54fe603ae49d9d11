/*
 * Runs the tween shortcuts on real components in a stepped test world, first to their end values
 * and then with the component destroyed midway. Time moves only through world.Step, so the
 * progress at each check follows from the sum of the steps.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestFixture.h"
#include "testkit/TestWorld.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

TEST(UiTweens, ShortcutsReachTheirEndValuesOnTheirComponents) {
    testkit::TestWorld world;
    GameObject* canvas = uitest::MakeCanvas();
    Image* image = uitest::MakeImage("Bar", canvas, 0, 0, 100, 20);
    auto* group = canvas->AddComponent<CanvasGroup>();
    auto* label = uitest::MakeRect("Label", canvas, 0, 0, 100, 20)->AddComponent<Text>();
    RectTransform* rect = uitest::RectOf(image->gameObject());

    UiTweens::Fade(group, 0, 0.5f);
    UiTweens::Fade(label, 0.25f, 0.5f);
    UiTweens::ColorTo(image, Color{1, 0, 0, 1}, 0.5f);
    UiTweens::AnchorPos(rect, {50, 60}, 0.5f);
    UiTweens::SizeDelta(rect, {200, 40}, 0.5f);
    UiTweens::FillAmount(image, 0.3f, 0.5f).SetEase(Ease::Linear);
    world.Step(0.25);
    // 0.25 of 0.5 is half the time, so the fall from 1 to 0.3 has covered 0.35 and the fill stands
    // near 0.65.
    EXPECT_NEAR(image->fillAmount(), 1 - 0.35f, 0.02f);  // half way, linear
    // The total of 0.55 is past the 0.5 duration, so the exact end values can be compared.
    world.Step(0.3);
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    EXPECT_FLOAT_EQ(label->color().a, 0.25f);
    EXPECT_EQ(image->color(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(rect->anchoredPosition(), (Vector2{50, 60}));
    EXPECT_EQ(rect->sizeDelta(), (Vector2{200, 40}));
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.3f);
    EXPECT_FLOAT_EQ(image->visibleColor().a, 0);  // the group's alpha shows through
}

TEST(UiTweens, DestroyingTheComponentStopsItsTween) {
    testkit::TestWorld world;
    GameObject* canvas = uitest::MakeCanvas();
    Image* image = uitest::MakeImage("Bar", canvas, 0, 0, 100, 20);
    bool completed = false;
    UiTweens::FillAmount(image, 0, 1).OnComplete([&] { completed = true; });
    EXPECT_TRUE(Tweens::IsTweeningTarget(image));
    world.Step(0.2);
    Destroy(image->gameObject());
    // Together the steps pass the duration of 1, so a tween still alive would have completed.
    world.Step(1.0);
    EXPECT_FALSE(completed);
    // The cast picks an overload; a bare nullptr would fit both versions of Fade.
    EXPECT_FALSE(UiTweens::Fade(static_cast<CanvasGroup*>(nullptr), 0, 1).IsActive());
}

}  // namespace
