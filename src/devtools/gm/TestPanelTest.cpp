// The guide action test screen: the slides that end their step when they end, the colours, the
// hold-to-fill test on real time, and the replay of other click actions.
#include "devtools/DevtoolsFeature.h"
#include "devtools/gm/TestPanel.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tables/GuideActionModel.h"
#include "testkit/WorldTest.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/PointerEventListener.h"

#include <gtest/gtest.h>

#include <any>

namespace Norvane {
namespace {

// Each test starts from a freshly opened panel, and Act stands in for the guide. The tests check
// Act's return value and the counter called separately, because a slide returns true at once while
// its callback only runs when the slide ends.
class TestPanelTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        DevtoolsFeature::Install();
        UIMgr::OpenPanel<TestPanel>(UILevel::Level3, nullptr);
        world.StepFrames(1);
        panel = UIMgr::GetPanel<TestPanel>();
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests use
        // panel without a null check.
        ASSERT_NE(panel, nullptr);
    }
    // The row lives only for the call, but the callback may run in a later frame; it captures the
    // fixture, not the row, so a late end still counts in called.
    bool Act(int id, int type = 0, int actionType = 0, Engine::GameObject* target = nullptr) {
        GuideAction row;
        row.id = id;
        row.type = type;
        row.actionType = actionType;
        const GuideAction* ptr = &row;
        return panel->HandleGuideAction(ptr, target, [this] { ++called; });
    }

    TestPanel* panel = nullptr;
    int called = 0;
};

TEST_F(TestPanelTest, ASlideEndsItsStepOnlyWhenItEndsAndHidesItsImage) {
    EXPECT_TRUE(Act(100001));
    EXPECT_EQ(called, 0);
    world.Step(0.2);
    EXPECT_EQ(called, 0);
    // The steps add up to 0.2 + 0.15 = 0.35 s, just past the 0.3 s slide; the check before this
    // one falls inside it.
    world.Step(0.15);
    EXPECT_EQ(called, 1);
    EXPECT_NEAR(panel->img(1)->transform()->localPosition().x, 118, 1e-3);
    EXPECT_FALSE(panel->img(1)->gameObject()->activeSelf());
    world.Step(1);
    EXPECT_FALSE(panel->img(1)->gameObject()->activeSelf()) << "stays hidden";

    EXPECT_TRUE(Act(100004));
    world.Step(0.35);
    EXPECT_NEAR(panel->img(4)->transform()->localPosition().y, -350, 1e-3);
    EXPECT_TRUE(Act(100005));
    EXPECT_EQ(panel->img(5)->color(), (Engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(called, 3) << "a colour ends its step at once";
}

TEST_F(TestPanelTest, OnePressFillsBrieflyThenDrainsAndRepeatedPressesFillUntilTheStepEnds) {
    Engine::Image* fill = panel->img(6);
    fill->SetFillAmount(0);
    EXPECT_FALSE(Act(100006));
    // 0.15 s is still within the 0.2 s hold of the single press, so the fill has only risen so
    // far; the next second spends about 0.05 s rising and the rest draining.
    world.Step(0.15);
    const float risen = fill->fillAmount();
    EXPECT_GT(risen, 0.3f);
    world.Step(1.0);
    EXPECT_LT(fill->fillAmount(), risen / 2) << "the hold lasts 0.2 s, then the fill sinks";
    EXPECT_EQ(called, 0);

    // Presses every 0.1 s keep the hold on until the image is full.
    bool done = false;
    // Presses 0.1 s apart renew the 0.2 s hold before it lapses. The limit of 40 presses (4 s)
    // ends the loop if the image never fills, and stopping at the first true keeps called at 1.
    for (int press = 0; press < 40 && !done; ++press) {
        done = Act(100006);
        world.Step(0.1);
    }
    EXPECT_TRUE(done);
    EXPECT_EQ(called, 1);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 1);
}

TEST_F(TestPanelTest, OtherActionsReplayAClickOfTypeTwoAndEndTheirStepEitherWay) {
    auto* go = Engine::GameObject::Create("target");
    auto* button = go->AddComponent<Engine::Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    EXPECT_TRUE(Act(7, 2, 1, go));
    EXPECT_EQ(clicks, 1) << "no pointer listener: the button's click";
    // From here the target has both components; clicks staying at 1 shows that the listener is
    // used instead of the button.
    auto* listener = go->AddComponent<PointerEventListener>();
    int taps = 0, presses = 0;
    listener->onClick.AddListener([&] { ++taps; });
    listener->onPointPress.AddListener([&] { ++presses; });
    EXPECT_TRUE(Act(7, 2, 1, go));
    EXPECT_TRUE(Act(7, 2, 2, go));
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(clicks, 1);
    for (int type : {6, 10}) EXPECT_TRUE(Act(7, type, 1, go));
    EXPECT_EQ(taps, 1) << "other types replay nothing";
    // One step through the button, two through the listener and two of other types make 5: the
    // callback runs even when nothing is replayed.
    EXPECT_EQ(called, 5);
}

}  // namespace
}  // namespace Norvane
