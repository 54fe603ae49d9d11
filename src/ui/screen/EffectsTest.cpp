// The pulse, the bobbing tip, the scan flash and panel effect sorting orders, on a manual clock.
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/media/Animator.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTestFixture.h"
#include "testkit/TestWorld.h"
#include "ui/screen/ImageBreath.h"
#include "ui/screen/ItemScanEffect.h"
#include "ui/screen/TipsFloatLoop.h"
#include "ui/screen/UIEffect.h"
#include "ui/widgets/UIEffects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;
using namespace Norvane;
using uitest::MakeCanvas;
using uitest::MakeImage;
using uitest::RectOf;

namespace {

// ---- ImageBreath ----

struct BreathCase {
    // Seconds for one full fade in one direction. Zero and negative values take the instant-switch
    // branch in Start.
    float time;
    double at;  // seconds after the start
    float alpha;
    // The direction expected after the sample. It flips in the same update that clamps the alpha,
    // so at exactly 2 s of a 2 s fade the image is clear and fadeIn is already true.
    bool fadeIn;
};

TEST(ImageBreathTest, FadesOutAndBackInTimeSecondsEachWay) {
    // With time 2 each step of 1/64 s moves the alpha by 1/128, so 64 steps take it from 1 to 0.5.
    // With time 0 or -1 every step jumps between clear and opaque, so those rows expect an odd
    // number of updates, and another end time or step length can turn their result round.
    for (BreathCase c : {BreathCase{2, 1.0, 0.5f, false}, BreathCase{2, 2.0, 0.0f, true}, BreathCase{2, 3.0, 0.5f, true},
                         BreathCase{2, 4.0, 1.0f, false}, BreathCase{2, 5.0, 0.5f, false}, BreathCase{0.5f, 0.25, 0.5f, false},
                         BreathCase{0, 0.1, 0.0f, true}, BreathCase{-1, 0.1, 0.0f, true}}) {
        SCOPED_TRACE(testing::Message() << "time " << c.time << " at " << c.at);
        testkit::TestWorld world;
        Image* img = MakeImage("Glow", MakeCanvas(), 0, 0, 10, 10);
        auto* breath = img->gameObject()->AddComponent<ImageBreath>();
        breath->time = c.time;
        // The colour goes on the component, not on the image, because Update writes the
        // component's whole colour over the image's.
        breath->color = {1, 0.5f, 0.25f, 1};
        world.StepFrames(1, 0);  // starts it without moving the clock
        world.Step(c.at, 1.0 / 64);
        // The tolerance covers two steps of 1/128 at time 2, but less than one step of 1/32 at
        // time 0.5.
        EXPECT_NEAR(img->color().a, c.alpha, 0.02);
        EXPECT_EQ(breath->fadeIn, c.fadeIn);
        EXPECT_FLOAT_EQ(img->color().g, 0.5f) << "the colour apart from alpha stays";
        EXPECT_FLOAT_EQ(img->color().b, 0.25f);
    }
}

// ---- TipsFloatLoop ----

TEST(TipsFloatLoopTest, BobsBetweenMinusTwentyAndMinusFiveUntilDisabled) {
    testkit::TestWorld world;
    // The x of 33 is there to show that the tween's setter changes only the height.
    GameObject* tip = uitest::MakeRect("Tip", MakeCanvas(), 33, 100, 10, 10);
    tip->AddComponent<TipsFloatLoop>();
    RectTransform* rt = RectOf(tip);
    EXPECT_FLOAT_EQ(rt->anchoredPosition().y, -20.0f) << "jumps at once";
    struct Point {
        double t;
        float y;
    };
    double now = 0;
    // Half way through the first rise only the open range is checked, so the test does not depend
    // on the easing curve.
    world.Step(0.5, 1.0 / 64);
    now = 0.5;
    EXPECT_GT(rt->anchoredPosition().y, -20.0f);
    EXPECT_LT(rt->anchoredPosition().y, -5.0f);
    // One way takes a second, so odd seconds end at -5 and even ones at -20. The point at 10 s
    // shows that the loop has not run out or drifted after five round trips.
    for (Point p : {Point{1.0, -5.0f}, Point{2.0, -20.0f}, Point{3.0, -5.0f}, Point{10.0, -20.0f}}) {
        // Step takes a duration, so the time already passed is subtracted from each point.
        world.Step(p.t - now, 1.0 / 64);
        now = p.t;
        SCOPED_TRACE(p.t);
        EXPECT_NEAR(rt->anchoredPosition().y, p.y, 0.5f);
        EXPECT_FLOAT_EQ(rt->anchoredPosition().x, 33.0f);
    }
    world.Step(0.5, 1.0 / 64);
    tip->SetActive(false);
    float stopped = rt->anchoredPosition().y;
    world.Step(1.0);
    EXPECT_FLOAT_EQ(rt->anchoredPosition().y, stopped) << "still moving while disabled";

    // Shown again, it starts over from -20 with one loop, not two.
    tip->SetActive(true);
    EXPECT_FLOAT_EQ(rt->anchoredPosition().y, -20.0f);
    world.Step(1.0, 1.0 / 64);
    EXPECT_NEAR(rt->anchoredPosition().y, -5.0f, 0.5f);

    // No expectation follows: the last step only has to run to its end with the tip gone.
    Engine::Destroy(tip);
    world.Step(1.0);  // the loop dies with its object
}

// ---- ItemScanEffect ----

struct ScanRig {
    ItemScanEffect* scan;
    GameObject* fx;
    Animator* animator;
    // Names pushed by the callbacks, in firing order. The callbacks hold the rig by reference, so
    // it has to stay alive while the world steps.
    std::vector<std::string> calls;
    ScanRig() {
        GameObject* root = GameObject::Create("Scan");
        root->SetActive(false);  // so the references are set before it wakes
        scan = root->AddComponent<ItemScanEffect>();
        animator = root->AddComponent<Animator>();
        // The flash is a child of the component's object, and the tests read its activeSelf, which
        // is its own switch and not its parent's.
        fx = GameObject::Create("Flash", root);
        scan->m_animator = animator;
        scan->m_effectObj = fx;
        root->SetActive(true);
    }
};

TEST(ItemScanEffectTest, WakesStoppedAndHidden) {
    testkit::TestWorld world;
    ScanRig rig;
    EXPECT_FALSE(rig.fx->activeSelf());
    EXPECT_FLOAT_EQ(rig.animator->speed(), 0.0f);
}

TEST(ItemScanEffectTest, PlayShowsCallsBackAtPointEightAndHidesAtOnePointTwo) {
    testkit::TestWorld world;
    ScanRig rig;
    rig.scan->Play(3, 10, -20, [&rig] { rig.calls.push_back("a"); });
    EXPECT_TRUE(rig.fx->activeSelf());
    EXPECT_FLOAT_EQ(rig.animator->speed(), 1.0f);
    EXPECT_EQ(rig.scan->transform()->localScale(), (Vector3{3, 3, 3}));
    EXPECT_EQ(rig.scan->transform()->localPosition(), (Vector3{10, -20, 0}));
    // The steps add up to 0.78, 0.82, 1.18 and 1.22 s, which puts one check 0.02 s before and one
    // 0.02 s after each deadline.
    world.Step(0.78);
    EXPECT_TRUE(rig.calls.empty());
    world.Step(0.04);
    EXPECT_EQ(rig.calls, (std::vector<std::string>{"a"}));
    world.Step(0.36);
    EXPECT_TRUE(rig.fx->activeSelf());
    world.Step(0.04);
    EXPECT_FALSE(rig.fx->activeSelf());
    EXPECT_EQ(rig.calls.size(), 1u);

    rig.scan->PlayFullScreen(nullptr);  // no callback: nothing to call
    EXPECT_EQ(rig.scan->transform()->localScale(), (Vector3{22, 22, 22}));
    EXPECT_EQ(rig.scan->transform()->localPosition(), (Vector3{0, -140, 0}));
    world.Step(1.3);
    EXPECT_FALSE(rig.fx->activeSelf());
}

TEST(ItemScanEffectTest, ASecondPlayKeepsItShownUntilOnePointTwoAfterIt) {
    testkit::TestWorld world;
    ScanRig rig;
    rig.scan->Play(1, 0, 0, [&rig] { rig.calls.push_back("first"); });
    world.Step(0.5);
    // This cancels the hide due at 1.2 s but not the first play's callback call. The calls
    // therefore come at 0.8 s and 1.3 s, both after the stored callback was replaced at 0.5 s, and
    // the new hide comes at 1.7 s.
    rig.scan->Play(1, 0, 0, [&rig] { rig.calls.push_back("second"); });
    world.Step(0.9);  // 1.4 s: past the first hide
    EXPECT_TRUE(rig.fx->activeSelf());
    world.Step(0.28);  // 1.68 s
    EXPECT_TRUE(rig.fx->activeSelf());
    world.Step(0.04);  // 1.72 s
    EXPECT_FALSE(rig.fx->activeSelf());
    // Each play's call runs the callback stored when it fires.
    EXPECT_EQ(rig.calls, (std::vector<std::string>{"second", "second"}));
}

TEST(ItemScanEffectTest, DestroyedMidPlayCallsNothing) {
    testkit::TestWorld world;
    ScanRig rig;
    rig.scan->Play(1, 0, 0, [&rig] { rig.calls.push_back("late"); });
    // Both delays capture the component's bare pointer and name it as their target, so they have
    // to be dropped with the object.
    Engine::Destroy(rig.scan->gameObject());
    world.Step(2);
    EXPECT_TRUE(rig.calls.empty());
}

// ---- panel effect orders ----

TEST(PanelEffectOrders, CalcSortOrderKeepsThePlaceWithinTheBand) {
    struct Case {
        int org, add, expected;
    };
    // Each expected value is add plus the C++ remainder of org divided by 20: 2045 leaves 5 and
    // gives 2025, while -3 stays -3 and gives 2007, below the base.
    for (Case c : {Case{25, 2010, 2015}, Case{-3, 2010, 2007}, Case{0, 2020, 2020}, Case{19, 2020, 2039},
                   Case{2045, 2020, 2025}, Case{-20, 100, 100}}) {
        EXPECT_EQ(UIEffect::CalcSortOrder(c.org, c.add), c.expected) << c.org << " + " << c.add;
    }
}

TEST(PanelEffectOrders, InitPanelEffectReachesEveryOrderBelowEveryEffectAndRepeatsStably) {
    testkit::TestWorld world;
    GameObject* panel = MakeCanvas("Panel", 2020);
    GameObject* fxA = GameObject::Create("FxA", panel);
    fxA->AddComponent<UIEffect>();
    auto* sprite = GameObject::Create("Sprite", fxA)->AddComponent<SpriteRenderer>();
    sprite->SetSortingOrder(5);
    GameObject* sub = GameObject::Create("Sub", fxA);
    sub->SetActive(false);  // inactive parts count too
    auto* mask = GameObject::Create("Mask", sub)->AddComponent<SpriteMask>();
    mask->SetSortingOrder(3);
    // A mask carries three orders, and each has to move by itself: 3, 7 and 1 become 2023, 2027
    // and 2021.
    mask->SetFrontSortingOrder(7);
    mask->SetBackSortingOrder(1);
    GameObject* fxB = GameObject::Create("FxB", panel);
    fxB->SetActive(false);
    fxB->AddComponent<UIEffect>();
    auto* canvas = GameObject::Create("Inner", fxB)->AddComponent<Canvas>();
    canvas->SetSortingOrder(2037);  // made for the panel above: keeps its place 17
    // No UIEffect sits on this object or above it, so its order must stay as it is.
    auto* outside = GameObject::Create("NotAnEffect", panel)->AddComponent<SpriteRenderer>();
    outside->SetSortingOrder(4);

    // The second round starts from orders that were already moved: 2025 leaves 5 again and returns
    // to 2025. Plain addition would give 4045.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        UIEffects::InitPanelEffect(panel->transform(), 2020);
        EXPECT_EQ(sprite->sortingOrder(), 2025);
        EXPECT_EQ(mask->sortingOrder(), 2023);
        EXPECT_EQ(mask->frontSortingOrder(), 2027);
        EXPECT_EQ(mask->backSortingOrder(), 2021);
        EXPECT_EQ(canvas->sortingOrder(), 2037);
        EXPECT_EQ(panel->GetComponent<Canvas>()->sortingOrder(), 2020) << "the panel's own canvas is not an effect's";
        EXPECT_EQ(outside->sortingOrder(), 4);
    }
    UIEffects::InitPanelEffect(nullptr, 2020);  // nothing to do
}

}  // namespace
