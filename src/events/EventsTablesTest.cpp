// The event tables: lookups by id and by day, first rows winning.
#include "events/ActivityModel.h"
#include "events/SevenDaysModel.h"
#include "events/SevenDaysTaskModel.h"
#include "testkit/TempDir.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

class EventsTablesTest : public testkit::WorldTest {
protected:
    void Write(const std::string& container, const std::string& rows) {
        testkit::WriteFile(std::filesystem::path(world.contentPath()) / "Data/Table" / (container + ".json"),
                           "{\"TableData\":[" + rows + "]}");
    }
};

TEST_F(EventsTablesTest, SevenDaysAnswerTheFirstRowOfADayWhateverItsEvent) {
    Write("SevenDaysTable",
          "{\"id\":1,\"activityId\":4002,\"day\":1,\"task1\":11,\"task2\":12,\"task3\":13},"
          "{\"id\":2,\"activityId\":4001,\"day\":1,\"task1\":21,\"task2\":22,\"task3\":23},"
          "{\"id\":3,\"activityId\":4001,\"day\":2,\"task1\":31,\"task2\":32,\"task3\":33}");
    Write("SevenDaysTaskTable", "{\"id\":11,\"type\":\"login\",\"valueType\":1,\"value\":3,\"reward\":7,\"desc\":\"登录\",\"days\":1}");
    const SevenDaysModel& days = SevenDaysModel::Instance();
    ASSERT_NE(days.GetDataByDay(1), nullptr);
    EXPECT_EQ(days.GetDataByDay(1)->id, 1);
    EXPECT_EQ(days.GetDataByDay(2)->task3, 33);
    EXPECT_EQ(days.GetDataByDay(5), nullptr);
    EXPECT_EQ(days.GetSevenDaysById(3)->day, 2);
    EXPECT_EQ(days.GetSevenDaysById(9), nullptr);
    ASSERT_EQ(days.GetAllData().size(), 3u);
    EXPECT_EQ(days.GetAllData()[1].activityId, 4001);
    const SevenDaysTask* task = SevenDaysTaskModel::Instance().GetSevenDaysTaskById(11);
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->value, 3);
    EXPECT_EQ(task->reward, 7);
    EXPECT_EQ(task->desc, "登录");
    EXPECT_EQ(SevenDaysTaskModel::Instance().GetSevenDaysTaskById(12), nullptr);
}

TEST_F(EventsTablesTest, AnEventRowIsFoundByItsIdFirstRowFirst) {
    Write("ActivityTable",
          "{\"id\":4001,\"name\":\"七日\",\"type\":4,\"isInList\":true,\"resBanner_menu\":\"Row7\",\"priority\":5},"
          "{\"id\":4001,\"name\":\"dup\",\"type\":1}");
    const Activity* row = ActivityModel::Instance().GetActivityById(4001);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->name, "七日");
    EXPECT_TRUE(row->isInList);
    EXPECT_EQ(row->resBanner_menu, "Row7");
    EXPECT_EQ(row->priority, 5);
    EXPECT_EQ(ActivityModel::Instance().GetActivityById(1), nullptr);
}

}  // namespace
}  // namespace Norvane
