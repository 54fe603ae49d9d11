/*
 * Tests two information bars in a simulated world. The ports are filled with small classes that
 * read one changeable World struct; a test alters the struct, sends an event or steps time and
 * input, then reads the bar's parts. Nothing pushes a change in World to a bar, so it appears just
 * after an event or a renewed enabling.
 */
#include "ui/widgets/CommonInfoView.h"

#include "core/events/GameSystemEvents.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Preferences.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "testkit/TestWorld.h"
#include "ui/widgets/CommonTopBarInfo.h"
#include "core/util/DocTexts.h"
#include "ui/widgets/GuideRunning.h"
#include "ui/widgets/InfoBarFacts.h"

#include <gtest/gtest.h>

#include <map>

namespace Norvane {
namespace {

// Asks a function on each call, so a test can start or end a guide after the port is set up.
struct GuideStand final : GuideRunning {
    explicit GuideStand(std::function<bool()> answer) : answer(std::move(answer)) {}
    bool IsGuiding() override { return answer(); }
    std::function<bool()> answer;
};

// A player, a task list and texts that the test changes as the server would.
struct World {
    // Gold 100, diamonds 50, name Ann, level 3 and the openId that ends the preference key.
    InfoBarPlayer player{100, 50, 1, "Ann", 3, "open42"};
    bool hasPlayer = true;
    // Level 3 has a done task, 301, and an open one, 302; level 4 is listed with no tasks.
    std::map<int, std::vector<int>> levelTasks{{3, {301, 302}}, {4, {}}};
    std::map<int, int> taskStates{{301, 1}, {302, 0}};
    bool allClear = false;
    bool guiding = false;
    int maxLevel = 9;
    int backs = 0;
};

// The player's facts read from the world.
struct Facts final : InfoBarFacts {
    explicit Facts(World& world) : w(world) {}
    // Builds the answer anew on each call, so hasPlayer can be switched off before a bar is made.
    std::optional<InfoBarPlayer> Player() override { return w.hasPlayer ? std::optional(w.player) : std::nullopt; }
    // No picture name means the bar leaves its head image alone and needs no atlas.
    std::optional<std::string> HeadPicName(int) override { return std::nullopt; }
    bool CheckRedPoint(int) override { return false; }
    bool HasTaskRecords() override { return w.hasPlayer; }
    // The subscript adds an empty list for a level that is not in the map, so level 9 simply has
    // no tasks.
    std::vector<int> LevelTasks(int level) override { return w.levelTasks[level]; }
    bool IsGoalAllClear() override { return w.allClear; }
    // An id that is not in the map gives no state at all, which the bar treats as not open.
    std::optional<int> TaskState(int id) override {
        auto it = w.taskStates.find(id);
        if (it == w.taskStates.end()) return std::nullopt;
        return it->second;
    }
    std::optional<bool> IsMaxLevel(int level) override { return level == w.maxLevel; }
    std::optional<std::string> TaskDescShort(int id) override {
        // One task alone has a description; for other ids the bar shows an empty text.
        if (id == 302) return std::string("win a date");
        return std::nullopt;
    }
    // A reference, so edits made by a test after the port is set up are seen.
    World& w;
};

struct Docs final : DocTexts {
    // Puts the id into the text, so an expected doc196 proves which text was asked for.
    std::string Text(int id) override { return "doc" + std::to_string(id); }
};

class CommonInfoViewTest : public ::testing::Test {
protected:
    // The ports are in place before a bar is made, because Init reads them immediately.
    void SetUp() override {
        Ports::Stand<GuideRunning>(std::make_shared<GuideStand>([this] { return w.guiding; }));
        Ports::Stand<InfoBarFacts>(std::make_shared<Facts>(w));
        Ports::Stand<DocTexts>(std::make_shared<Docs>());
        parent = Engine::GameObject::Create("screen");
        parent->AddComponent<Engine::RectTransform>();
    }
    // Each back action of the bar adds one to w.backs, which the gesture test counts.
    CommonInfoView* Bar(int state) {
        return CommonInfoView::CreateCommonInfo(CommonInfoConfig(state, [this] { ++w.backs; }), parent->transform());
    }
    void SendPlayerUpdate() { QEventSystem::SendEvent(GameSystemEvents::OnPlayerDataUpdate); }

    testkit::TestWorld world;
    World w;
    Engine::GameObject* parent = nullptr;
};

// In state 2220 the remainders are 2220, 220, 20 and 0, so it shows the same groups as 1110.
TEST_F(CommonInfoViewTest, TheStateMaskShowsItsGroups) {
    struct Case {
        int state;
        bool head, goal, res, back;
    } cases[] = {
        {CommonInfoConfig::Top, true, true, true, false}, {CommonInfoConfig::BackOnly, false, false, false, true},
        {CommonInfoConfig::None, false, false, false, false}, {CommonInfoConfig::ResBack, false, false, true, true},
        {2220, true, true, true, false},  // any non-zero digit counts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        CommonInfoView* bar = Bar(c.state);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->gameObject()->name(), "common_info");
        EXPECT_EQ(bar->gameObject()->parent(), parent);
        EXPECT_EQ(bar->head()->activeSelf(), c.head);
        EXPECT_EQ(bar->goal()->activeSelf(), c.goal);
        EXPECT_EQ(bar->res()->activeSelf(), c.res);
        EXPECT_EQ(bar->back()->gameObject()->activeSelf(), c.back);
        // Removes the bar and steps a frame before the next case, so bars do not pile up below the
        // one parent.
        Engine::Destroy(bar->gameObject());
        world.StepFrames(1);
    }
}

// Covers a run in both directions, the stop at the target, and the two cases that skip the run:
// enabling again and a duration of zero.
TEST_F(CommonInfoViewTest, CountsRunToTheNewValueInAboutTwoSecondsAndEndExactlyThere) {
    CommonInfoView* bar = Bar(CommonInfoConfig::Top);
    EXPECT_EQ(bar->money_num()->text(), "100");
    EXPECT_EQ(bar->nameText()->text(), "Ann");

    w.player.gold = 160;
    w.player.diamond = 10;
    SendPlayerUpdate();
    world.Step(1.0);
    // Gold runs at 60 / 2 = 30 a second and should be near 130 after one second; diamonds run at
    // -20 and should be near 30. The wide bounds leave room for frame steps.
    EXPECT_GT(bar->moneyNow(), 120);
    EXPECT_LT(bar->moneyNow(), 140);
    EXPECT_GT(bar->diamondNow(), 10);  // falling
    EXPECT_LT(bar->diamondNow(), 50);
    world.Step(0.9);
    // After 1.9 s gold is near 157; the next 0.2 s pass the two seconds, and the count must stop
    // at exactly 160.
    EXPECT_LT(bar->moneyNow(), 160);
    world.Step(0.2);
    EXPECT_EQ(bar->moneyNow(), 160);
    EXPECT_EQ(bar->money_num()->text(), "160");
    EXPECT_EQ(bar->diamond_num()->text(), "10");
    // Another second must not carry the count past its target.
    world.Step(1);
    EXPECT_EQ(bar->money_num()->text(), "160");

    // Enabled again, the bar shows the current counts at once.
    bar->gameObject()->SetActive(false);
    // Changed while the bar is disabled and without an event, so the 500 below can come just from
    // the refresh on enabling.
    w.player.gold = 500;
    bar->gameObject()->SetActive(true);
    EXPECT_EQ(bar->money_num()->text(), "500");

    // A zero duration shows a change at once instead of dividing by zero.
    bar->time = 0;
    w.player.gold = 7;
    SendPlayerUpdate();
    // No time is stepped after the event: the value must be there as soon as it is handled.
    EXPECT_EQ(bar->money_num()->text(), "7");
}

TEST_F(CommonInfoViewTest, AnEdgeSwipeGoesBackOnlyFromTheEdgeAndWithoutAGuide) {
    struct Case {
        const char* what;
        float from, to;
        bool guiding;
        int backs;
    } cases[] = {
        {"from the edge", 40, 260, false, 1},
        {"from x 60", 60, 260, false, 0},
        {"too short", 40, 240, false, 0},
        {"while a guide runs", 40, 260, true, 0},
    };
    // One bar serves all cases, so a swipe state left over from the first drag would make the
    // second, from x 60, go back too.
    Bar(CommonInfoConfig::BackOnly);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w.backs = 0;
        w.guiding = c.guiding;
        // The height stays at 400 because the bar judges x alone: a start below 50 and an end
        // above 250.
        Engine::Input::Drag({c.from, 400}, {c.to, 400}, 10);
        world.RunInput();
        world.StepFrames(2);
        EXPECT_EQ(w.backs, c.backs);
    }

    // The Android back key acts as the back button, except during a guide.
    Engine::Application::Settings().platform = "Android";
    w.backs = 0;
    w.guiding = false;
    Engine::Input::PressBack();
    world.StepFrames(3);
    EXPECT_EQ(w.backs, 1);
    w.guiding = true;
    Engine::Input::PressBack();
    world.StepFrames(3);
    // The counter was not reset, so 1 means that the press during the guide added nothing.
    EXPECT_EQ(w.backs, 1);
}

TEST_F(CommonInfoViewTest, FollowsTheStoredOrTheFirstOpenGoal) {
    CommonInfoView* bar = Bar(CommonInfoConfig::Top);
    // Task 301 is done (state 1): the first open one, 302, is followed and stored.
    EXPECT_EQ(bar->followTaskId(), 302);
    // The key is the fixed prefix followed directly by the player's openId.
    EXPECT_EQ(Engine::Preferences::GetInt("FOLLOW_TASK_IDopen42"), 302);
    EXPECT_EQ(bar->goal_detail()->text(), "win a date");
    EXPECT_FALSE(bar->goal_completed()->activeSelf());

    w.allClear = true;
    // Task 302 is still open here, yet the all-clear text takes the place of its description.
    QEventSystem::SendEvent(GameSystemEvents::OnTaskDataUpdate);
    EXPECT_EQ(bar->goal_detail()->text(), "doc196");
    EXPECT_TRUE(bar->goal_completed()->activeSelf());

    // At the highest level: text 244 and no done mark, even with every goal done.
    w.player.level = 9;
    // Both allClear and the top level hold now, which checks that the top level is decided first.
    QEventSystem::SendEvent(GameSystemEvents::OnTaskDataUpdate);
    EXPECT_EQ(bar->goal_detail()->text(), "doc244");
    EXPECT_FALSE(bar->goal_completed()->activeSelf());

    // A level without tasks and without a stored goal follows -1 with an empty text.
    w.allClear = false;
    w.player.level = 4;
    // A new id has no stored goal; under open42 the stored 302 would still be open and be
    // followed.
    w.player.openId = "fresh";
    QEventSystem::SendEvent(GameSystemEvents::OnTaskDataUpdate);
    EXPECT_EQ(bar->followTaskId(), -1);
    EXPECT_EQ(bar->goal_detail()->text(), "");
    // The value -1 must not be written, so the key does not exist.
    EXPECT_FALSE(Engine::Preferences::HasKey("FOLLOW_TASK_IDfresh"));
}

TEST_F(CommonInfoViewTest, ClearAnimsKillsTheRegisteredTweensCompletingThemWhenAsked) {
    CommonInfoView* bar = Bar(CommonInfoConfig::Top);
    float a = 0, b = 0;
    // The animations last 5 s and half a second is stepped, so the end values 10 and 4 can come
    // just from being completed by ClearAnims.
    bar->AddAnim(Engine::Tweens::To([&] { return a; }, [&](float v) { a = v; }, 10.0f, 5.0f));
    Engine::Sequence s = Engine::Tweens::NewSequence();
    s.Append(Engine::Tweens::To([&] { return b; }, [&](float v) { b = v; }, 4.0f, 5.0f));
    bar->AddAnim(s);
    world.Step(0.5);
    bar->ClearAnims(true);
    EXPECT_FLOAT_EQ(a, 10.0f);
    EXPECT_FLOAT_EQ(b, 4.0f);

    float c = 0;
    // Registered after the first ClearAnims, which also shows that the emptied lists can be used
    // again.
    Engine::TweenRef t = bar->AddAnim(Engine::Tweens::To([&] { return c; }, [&](float v) { c = v; }, 10.0f, 5.0f));
    world.Step(0.5);
    bar->ClearAnims(false);
    // Taken right after the kill, partway to 10; another second must not move it.
    const float stopped = c;
    world.Step(1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FLOAT_EQ(c, stopped);
    EXPECT_LT(c, 10.0f);
}

TEST_F(CommonInfoViewTest, WithoutAPlayerTheBarShowsNothingAndDoesNotFail) {
    w.hasPlayer = false;
    CommonInfoView* bar = Bar(CommonInfoConfig::Top);
    // Empty because the counts were never written, not even as 0.
    EXPECT_EQ(bar->money_num()->text(), "");
    EXPECT_EQ(bar->followTaskId(), -1);
    SendPlayerUpdate();
    world.Step(0.5);
    // No result is checked: the tap just has to get through with no TopUpScreen set up by this
    // fixture.
    bar->OnDiamondRecoverClick();
}

class CommonTopBarInfoTest : public ::testing::Test {
protected:
    // Sets the facts port alone; guide and text ports are not set for these tests.
    void SetUp() override {
        Ports::Stand<InfoBarFacts>(std::make_shared<Facts>(w));
        auto* go = Engine::GameObject::Create("topbar");
        go->AddComponent<Engine::RectTransform>();
        // The counts as a template places them; the template has no gold, diamond or home button.
        for (const char* name : {"diamondNum", "moneyNum"}) {
            auto* count = Engine::GameObject::Create(name, go);
            count->AddComponent<Engine::RectTransform>();
            count->AddComponent<Engine::Text>();
        }
        // Added after the two counts exist, as it would find them in a template.
        bar = go->AddComponent<CommonTopBarInfo>();
        bar->InitTopbar(nullptr, [this] { ++closes; }, {});
    }
    testkit::TestWorld world;
    CommonTopBarInfo* bar = nullptr;
    // Gives just the player; the remaining members keep their defaults.
    World w{InfoBarPlayer{900, 8, 1, "Ann", 3, "open42"}};
    int closes = 0;
};

TEST_F(CommonTopBarInfoTest, ShowsTheCountsAndRefreshesOnPlayerUpdates) {
    EXPECT_EQ(bar->diamondNum()->text(), "8");
    EXPECT_EQ(bar->moneyNum()->text(), "900");
    w.player.gold = 901;
    QEventSystem::SendEvent(GameSystemEvents::OnPlayerDataUpdate);
    // Expected right after the event with no time stepped: unlike CommonInfoView, this bar does
    // not run its counts.
    EXPECT_EQ(bar->moneyNum()->text(), "901");
}

// A button the template leaves out is not made: made bare, it would be listed as a button of
// the screen that no tap could reach. The back button, which its screen binds, is always there.
TEST_F(CommonTopBarInfoTest, MakesNoButtonItsTemplateLeavesOutButTheBackButton) {
    EXPECT_EQ(bar->diamondBtn(), nullptr);
    EXPECT_EQ(bar->moneyBtn(), nullptr);
    EXPECT_EQ(bar->homeBtn(), nullptr);
    // Inactive buttons are counted too, so a hidden extra button would also fail this.
    EXPECT_EQ(bar->gameObject()->GetComponentsInChildren<Engine::Button>(true).size(), 1u);
    ASSERT_NE(bar->backBtn(), nullptr);
}

// The cases at 451 and 450 differ by one pixel and fix the bound as exclusive. The dip to x 20
// ends at 451 as well, so the path matters and not just its two ends.
TEST_F(CommonTopBarInfoTest, ASwipeRightFromTheEdgeCloses) {
    struct Case {
        const char* what;
        std::vector<Engine::Vector2> path;
        int closes;
    } cases[] = {
        {"100 to 451", {{100, 300}, {451, 300}}, 1},
        {"dips left of the press", {{100, 300}, {20, 300}, {451, 300}}, 0},
        {"not far enough", {{100, 300}, {450, 300}}, 0},
        {"press at x 200", {{200, 300}, {600, 300}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        closes = 0;
        Engine::Input::Drag(c.path, 12);
        world.RunInput();
        world.StepFrames(2);
        EXPECT_EQ(closes, c.closes);
    }
    // An inactive back button closes nothing.
    bar->backBtn()->gameObject()->SetActive(false);
    closes = 0;
    // At 400 pixels from x 100 this drag is longer than the one that closed above, so the inactive
    // button is what stops it.
    Engine::Input::Drag({100, 300}, {500, 300}, 12);
    world.RunInput();
    world.StepFrames(2);
    EXPECT_EQ(closes, 0);
}

}  // namespace
}  // namespace Norvane
