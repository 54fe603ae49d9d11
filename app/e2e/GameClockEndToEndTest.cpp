// The game's clock in the running program against the local server: the server's time is the
// game's (what the client counts since the heartbeat is what the server counts), so a console
// `step` of a day brings the next day: today's sign-in is signed, the next day's cell does
// nothing, and after `step 86400` it is today's and is signed; the GM's "new day" does the same
// at once, and a quit and a new start go on from the time reached.
#include "app/testing/EndToEnd.h"

#include "core/time/TimeManager.h"
#include "engine/Developer.h"
#include "events/DailyCheckPanel.h"
#include "events/RecurringEvents.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/PGetSignInDailyReward.h"
#include "protocol/SprotoType/PTestEmitEvent.h"
#include "core/time/ServerCalendar.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace Norvane::App {
namespace {

using namespace Norvane;

// The client's idea of the server's time against the server's own (whole seconds apart at most).
void ExpectTheClientsTimeIsTheServers(EndToEnd& e2e) {
    EXPECT_LE(std::llabs(TimeManager::CurrentTime() - e2e.server().clock().Now()), 1);
}

// Opens the sign-in month from the event banner (the third event of the list).
DailyCheckPanel* OpenSignIn(EndToEnd& e2e) {
    e2e.Run("click banner/button\nstep 2\nclick loopListView/Content/ActivityListItem3\nstep 1");
    return UIMgr::GetPanel<DailyCheckPanel>();
}

TEST(GameClockEndToEndTest, AStepOfADayBringsTheNextDaysSignIn) {
    // The road begins a day early, on the 4th (the cells of the 4th and the 5th are in a finger's
    // reach on the sign-in grid).
    EndToEnd e2e(EndToEnd::Options{{}, false});
    e2e.server().clock().Set(EndToEnd::kStartTime - ServerCalendar::DaySeconds);
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    e2e.Step(3);
    EXPECT_EQ(e2e.server().clock().Now() / 60,
              (EndToEnd::kStartTime - ServerCalendar::DaySeconds + static_cast<std::int64_t>(e2e.world().clock().Now())) / 60)
        << "the road runs on the world's clock";
    ExpectTheClientsTimeIsTheServers(e2e);

    RecurringEvents* family = RecurringEvents::Current();
    ASSERT_NE(family, nullptr);
    ASSERT_NE(OpenSignIn(e2e), nullptr) << e2e.Transcript();
    EXPECT_EQ(family->GetToday(), 4);
    e2e.Run("click loopListView/Content/MultiDataItem0/3\nstep 1");  // the 4th: today
    ASSERT_TRUE(e2e.StepUntil([&] { return family->GetDailySignInState(3004) == 1; }, 5)) << e2e.Transcript();
    e2e.Run("step 1");  // the cell pays its diamonds without a reward box
    e2e.Run("click loopListView/Content/MultiDataItem0/4\nstep 1");  // the 5th: not yet
    EXPECT_EQ(e2e.server().CountOf(SprotoType::PGetSignInDailyReward::Tag), 1u) << e2e.Transcript();
    e2e.Run("click backBtn\nstep 1");

    const std::string day = e2e.Run("step 86400");
    EXPECT_EQ(day.find("error"), std::string::npos) << day;
    ExpectTheClientsTimeIsTheServers(e2e);
    EXPECT_EQ(ServerCalendar::GetCurrentDateTime(e2e.server().clock().Now()).Day(), 5);
    EXPECT_EQ(family->GetToday(), 5) << "the server's push of the new day";

    ASSERT_NE(OpenSignIn(e2e), nullptr) << e2e.Transcript();
    const std::string signed_ = e2e.Run("click loopListView/Content/MultiDataItem0/4\nstep 1");
    ASSERT_EQ(e2e.server().CountOf(SprotoType::PGetSignInDailyReward::Tag), 2u) << signed_;
    EXPECT_EQ(e2e.server().LastRequest<SprotoType::PGetSignInDailyReward>()->id(), 3005);
    EXPECT_EQ(e2e.server().LastRequest<SprotoType::PGetSignInDailyReward>()->patch_signin(), 0) << "today's, no make-up";
    EXPECT_TRUE(e2e.StepUntil([&] { return family->GetDailySignInState(3005) == 1; }, 5)) << e2e.Transcript();
    e2e.Run("step 1\nclick backBtn\nstep 1");

    // Quitting and starting again goes on from the time reached, not from the road's start.
    const std::int64_t reached = e2e.server().clock().Now();
    ASSERT_TRUE(e2e.RestartProgram());
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    EXPECT_GE(e2e.server().clock().Now(), reached);
    ExpectTheClientsTimeIsTheServers(e2e);
    family = RecurringEvents::Current();
    ASSERT_NE(family, nullptr);
    EXPECT_EQ(family->GetToday(), 5);
}

// The GM screen is a developer tool.
#if NORVANE_DEVELOPER
TEST(GameClockEndToEndTest, TheGmsNewDayTurnsTheDayAtOnce) {
    EndToEnd e2e;
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    e2e.console().SetDeveloper(true);
    // Once the new-message bar of the start has gone up again.
    std::string out = e2e.Run("step 10\ndeveloper\nstep 1\nclick tableGroup/tab1\nstep 1\n");
    ASSERT_NE(out.find("screen SettingPanel"), std::string::npos) << out;
    out = e2e.Run("type tab1View/scroll/Viewport/Content/gMCommandItem(Clone)#4/commandInput NEW_DAY\n"
                  "click tab1View/scroll/Viewport/Content/gMCommandItem(Clone)#4/commandButton\nstep 1\n");
    ASSERT_EQ(e2e.server().CountOf(Protocol::PTestEmitEvent::Tag), 1u) << out;
    EXPECT_NE(out.find("执行成功"), std::string::npos) << out;
    EXPECT_EQ(ServerCalendar::GetCurrentDateTime(e2e.server().clock().Now()).Day(), 6);
    RecurringEvents* family = RecurringEvents::Current();
    ASSERT_NE(family, nullptr);
    EXPECT_TRUE(e2e.StepUntil([&] { return family->GetToday() == 6; }, 2));
    // The client learns the time itself with its next heartbeat.
    e2e.Step(31);
    ExpectTheClientsTimeIsTheServers(e2e);
}
#endif

}  // namespace
}  // namespace Norvane::App
