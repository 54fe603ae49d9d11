// The events in the running program: after a guest login against the local server the event
// services hold the sample records; the main screen's event banner opens the event list with the
// sample events in priority order, and the seven-days row sends its forced fetch, closes the list
// and opens the seven-days screen once the reply is in.
#include "app/testing/EndToEnd.h"

#include "core/services/ProxyManager.h"
#include "events/ActivityPanel.h"
#include "events/ActivityProxy.h"
#include "events/RecurringEvents.h"
#include "protocol/SprotoType/ActivityData.h"
#include "protocol/SprotoType/PGetActivities.h"
#include "protocol/SprotoType/PGetSevenDaysData.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

namespace Norvane::App {
namespace {

using namespace Norvane;

TEST(EventsEndToEndTest, TheMainScreensEventBannerListsTheSampleEventsAndSevenDaysFetchesBeforeItOpens) {
    EndToEnd e2e;
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    auto* events = ProxyManager::GetProxy<ActivityProxy>();
    ASSERT_NE(events, nullptr);
    ASSERT_TRUE(e2e.StepUntil([&] { return events->GetAllActivity().size() == 11; }, 5));
    EXPECT_EQ(e2e.server().CountOf<SprotoType::PGetActivities>(), 1u);
    EXPECT_EQ(e2e.server().CountOf<SprotoType::PGetSevenDaysData>(), 1u);
    RecurringEvents* family = RecurringEvents::Current();
    ASSERT_NE(family, nullptr);
    EXPECT_EQ(family->GetSevenOpenDays(), 3);

    const std::string opened = e2e.Run("step 1\nclick banner/button\nstep 2\nscreens\nshow");
    EXPECT_NE(opened.find("ActivityPanel (screen, shown)"), std::string::npos) << opened;
    ActivityPanel* list = UIMgr::GetPanel<ActivityPanel>();
    ASSERT_NE(list, nullptr);
    std::vector<int> ids;
    for (const auto& event : list->allActivity()) ids.push_back(event->id());
    EXPECT_EQ(ids, (std::vector<int>{4001, 14001, 3001, 2001, 13001, 9001, 1, 12001, 10001, 7001, 19001}))
        << "highest priority first; 12001 is the notice board";
    for (int row = 1; row <= 5; ++row)  // the rows the list has room for
        EXPECT_NE(opened.find("ActivityListItem" + std::to_string(row)), std::string::npos) << row << "\n" << opened;
    EXPECT_NE(opened.find("ActivityListItem2 \"12月1日10:00--12月31日22:00\""), std::string::npos) << "the top-up's span\n" << opened;

    // Seven days: the forced fetch goes out although the login fetched it, the list is gone at
    // once, and the screen opens once the reply is in.
    const std::string tapped = e2e.Run("click loopListView/Content/ActivityListItem1\nstep 1\nscreens");
    EXPECT_EQ(e2e.server().CountOf<SprotoType::PGetSevenDaysData>(), 2u);
    EXPECT_EQ(tapped.find("ActivityPanel"), std::string::npos) << tapped;
    EXPECT_NE(tapped.find("SevenDaysPanel"), std::string::npos) << tapped;
}

}  // namespace
}  // namespace Norvane::App
