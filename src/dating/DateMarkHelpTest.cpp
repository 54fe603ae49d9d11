// The words of a day: each record's sentence from its mark row, a day's text in the order of the
// rows' num, and the history of past days.
#include "dating/DateMarkHelp.h"
#include "dating/DatingScreensTestSupport.h"
#include "dating/tables/DateMarkModel.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using datetest::DateRecord;
using datetest::DatingScreensTest;
using datetest::ServerSeconds;

class DateMarkHelpTest : public DatingScreensTest {};

TEST_F(DateMarkHelpTest, EachMarkTypeFillsItsSentence) {
    // 2027-01-03 is a Sunday.
    const std::int64_t sunday19 = ServerSeconds(2027, 1, 3, 19);
    struct Case {
        int type, dataId;
        std::string want;
    } cases[] = {
        {1, 0, "2027年1月3日 相识"},
        {4, 103, "2027/1/3 周日 19点 在公园"},
        {4, 999, "2027/1/3 周日 19点 在"},  // no DateEvent row: no place
        {5, 0, "1月3日 约会过"},
        {8, 109, "特别的一天"},             // by its id
        {11, 0, ""},                        // a type without a sentence form
        {3, 0, ""},                         // no mark row
    };
    for (const Case& c : cases) {
        const auto record = DateRecord(1, sunday19, c.type, 0, c.dataId);
        EXPECT_EQ(DateMarkHelp::RecordDesc(*record, DateMarkHelp::MarkOf(*record, 1)), c.want) << c.type;
    }
}

TEST_F(DateMarkHelpTest, ADaysTextOrdersByNumAndEndsWithoutSeparator) {
    const std::int64_t t = ServerSeconds(2027, 1, 3, 19);
    EXPECT_EQ(DateMarkHelp::GetDayDesc(1, {DateRecord(1, t, 1)}), "2027年1月3日 相识");
    // Type 8 orders by the row of its type (num 4) but speaks by its id's row.
    EXPECT_EQ(DateMarkHelp::GetDayDesc(1, {DateRecord(1, t, 4, 1, 103), DateRecord(2, t, 8, 0, 109), DateRecord(3, t, 1)}),
              "2027年1月3日 相识\r\n特别的一天\r\n2027/1/3 周日 19点 在公园");
}

TEST_F(DateMarkHelpTest, TheHistoryHasOneRowPerDayWithShownRecords) {
    SetRecords({DateRecord(3, ServerSeconds(2027, 3, 2, 21), 5), DateRecord(0, ServerSeconds(2027, 3, 1, 9), 1),
                DateRecord(2, ServerSeconds(2027, 3, 2, 9), 1), DateRecord(0, ServerSeconds(2027, 3, 2, 10), 6),
                DateRecord(4, ServerSeconds(2027, 3, 5, 10), 1, 3)});
    const auto history = DateMarkHelp::BuildHistory(1);
    // 1 March holds only an id-0 record; 5 March only a hidden one; 2 March lists all three.
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].size(), 3u);
    EXPECT_EQ(DateMarkHelp::HistoryDate(history[0]), "2027年03月02日 周二");
    EXPECT_EQ(DateMarkHelp::HistoryContent(history[0]), "2027年3月2日 相识\r\n3月2日 约会过\r\n礼物");

    // A pushed record of a new, earlier day comes in its place in date order.
    common->chrDateEvents[1].push_back(DateRecord(9, ServerSeconds(2027, 2, 20, 9), 1));
    const auto more = DateMarkHelp::BuildHistory(1);
    ASSERT_EQ(more.size(), 2u);
    EXPECT_EQ(DateMarkHelp::HistoryDate(more[0]), "2027年02月20日 周六");
}

}  // namespace
}  // namespace Norvane
