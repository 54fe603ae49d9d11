// The jump hub's classic-draw rows on the wire, against the fault-injecting test server: the row
// asks for the draw counters, and the reply, which comes after the hub has closed itself, opens
// the classic draw at the row's pool with the counters; a refused reply opens nothing.
#include "navigation/CommonJumpPanel.h"
#include "navigation/NavigationTestSupport.h"
#include "navigation/OpenClassicDraw.h"
#include "protocol/SprotoType/LotteryTimesData.h"
#include "protocol/SprotoType/PGetLotteryCount.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

#include <vector>

namespace Norvane {
namespace {

using namespace SprotoType;
using navtest::Answer;

class ClassicDrawJumpTest : public navtest::NavTest {};

TEST_F(ClassicDrawJumpTest, AClassicDrawRowAsksForTheCountersAndTheLateReplyOpensTheDrawAtItsPool) {
    WriteTable("SkipTable", R"({"id":14,"targetSection":14,"targetID":2,"docId":0})");
    struct Opened {
        int pool = 0;
        sproto::RecordList<LotteryTimesData> counters;
    };
    std::vector<Opened> opened;
    Ports::StandEntry<OpenClassicDraw>([&opened](const OpenClassicDraw& a) { opened.push_back({a.poolId, a.counters}); });
    auto counter = std::make_shared<LotteryTimesData>();
    counter->set_lottery_type(2);
    counter->set_single_times(7);
    auto counters = std::make_shared<std::vector<std::shared_ptr<LotteryTimesData>>>(1, counter);

    for (const int result : {5, 0}) {
        SCOPED_TRACE(result);
        server.SetHandler(PGetLotteryCount::Tag, Answer<PGetLotteryCount>(result, [&](auto& rsp) { rsp.set_times_data(counters); }));
        CommonJumpPanel::Open(14);
        ASSERT_NE(UIMgr::GetPanel<CommonJumpPanel>(), nullptr);
        // The hub is gone before the reply is in.
        UIMgr::ClosePanel<CommonJumpPanel>();
        ASSERT_TRUE(ServerGot(PGetLotteryCount::Tag, result == 5 ? 1 : 2));
        ASSERT_TRUE(Settled());
        world.StepFrames(2);
    }
    ASSERT_EQ(opened.size(), 1u) << "once, for the successful reply";
    EXPECT_EQ(opened[0].pool, 2);
    ASSERT_TRUE(opened[0].counters && opened[0].counters->size() == 1u);
    EXPECT_EQ(opened[0].counters->at(0)->lottery_type(), 2);
    EXPECT_EQ(opened[0].counters->at(0)->single_times(), 7);
}

}  // namespace
}  // namespace Norvane
