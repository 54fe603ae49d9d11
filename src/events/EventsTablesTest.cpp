// The event tables: lookups by id and by day, first rows winning.
#include "events/ActivityModel.h"
#include "events/ActivityTotalRechargeModel.h"
#include "events/SevenDaysModel.h"
#include "events/SevenDaysTaskModel.h"
#include "events/SevenLoginModel.h"
#include "events/SignInComsumeModel.h"
#include "events/SignInModel.h"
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

TEST_F(EventsTablesTest, SignInDaysComeInIdOrderAndMakeUpPricesByTheirNumber) {
    Write("SignInTable",
          "{\"id\":12,\"activity_Id\":3001,\"month\":1,\"signInDate\":\"\",\"reward\":2},"
          "{\"id\":10,\"activity_Id\":3001,\"month\":1,\"signInDate\":\"\",\"reward\":1},"
          "{\"id\":11,\"activity_Id\":3002,\"month\":1,\"signInDate\":\"\",\"reward\":3}");
    Write("SignInComsumeTable",
          "{\"id\":1,\"times\":2,\"comsume\":20,\"needMC\":true},{\"id\":2,\"times\":1,\"comsume\":10,\"needMC\":false},"
          "{\"id\":3,\"times\":2,\"comsume\":25,\"needMC\":false},{\"id\":4,\"times\":5,\"comsume\":50,\"needMC\":true}");
    const auto days = SignInModel::Instance().GetSignInDayByActivityId(3001);
    ASSERT_EQ(days.size(), 2u);
    EXPECT_EQ(days[0].id, 10);
    EXPECT_EQ(days[1].reward, 2);
    EXPECT_TRUE(SignInModel::Instance().GetSignInDayByActivityId(9).empty());
    EXPECT_EQ(SignInModel::Instance().GetSignInById(11)->activity_Id, 3002);
    const SignInComsumeModel& prices = SignInComsumeModel::Instance();
    EXPECT_EQ(prices.GetMaxTimes(true), 5);
    EXPECT_EQ(prices.GetMaxTimes(false), 2);
    ASSERT_NE(prices.GetComsumeByTimes(2), nullptr);
    EXPECT_EQ(prices.GetComsumeByTimes(2)->comsume, 20) << "the first row of that number, whatever its kind";
    EXPECT_EQ(prices.GetComsumeByTimes(3), nullptr);
    EXPECT_EQ(prices.GetSignInComsumeById(3)->comsume, 25);
}

TEST_F(EventsTablesTest, LoginDaysAndTopUpTiersKeepTheirTableOrder) {
    Write("SevenLoginTable",
          "{\"id\":2,\"activityId\":6001,\"days\":2,\"reward\":5},{\"id\":1,\"activityId\":6001,\"days\":1,\"reward\":4},"
          "{\"id\":3,\"activityId\":6002,\"days\":1,\"reward\":6}");
    Write("ActivityTotalRechargeTable",
          "{\"id\":2,\"activityId\":14001,\"score\":300,\"rewardId\":7},{\"id\":1,\"activityId\":14001,\"score\":100,\"rewardId\":8}");
    const auto login = SevenLoginModel::Instance().GetSevenLoginsByActivityId(6001);
    ASSERT_EQ(login.size(), 2u);
    EXPECT_EQ(login[0].id, 2);
    EXPECT_EQ(SevenLoginModel::Instance().GetSevenLoginById(3)->activityId, 6002);
    EXPECT_EQ(SevenLoginModel::Instance().GetSevenLoginById(9), nullptr);
    const auto tiers = ActivityTotalRechargeModel::Instance().GetAllRewards();
    ASSERT_EQ(tiers.size(), 2u);
    EXPECT_EQ(tiers[0].score, 300);
    EXPECT_EQ(ActivityTotalRechargeModel::Instance().GetActivityTotalRechargeById(1)->rewardId, 8);
    EXPECT_EQ(ActivityTotalRechargeModel::Instance().GetActivityTotalRechargeById(5), nullptr);
}

}  // namespace
}  // namespace Norvane
