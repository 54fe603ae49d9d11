// The event content shipped for the main program: the three tables load, every seven-days task
// has its row and its reward, the badges the grab-bag service answers have their rows, and the
// help texts exist.
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "events/ActivityHelpPanel.h"
#include "events/ActivityModel.h"
#include "events/ActivityTotalRechargeModel.h"
#include "events/SevenDaysModel.h"
#include "events/SevenDaysTaskModel.h"
#include "events/SevenLoginModel.h"
#include "events/SignInComsumeModel.h"
#include "events/SignInModel.h"
#include "events/survey/SurveyModel.h"
#include "events/survey/SurveyPanel.h"
#include "tables/RewardModel.h"
#include "navigation/BannerControl.h"
#include "player/RedPointModel.h"
#include "tables/DocModel.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

// Runs against the shipped content instead of tables written by the test. The path is set in
// SetUp, before the test body asks for the first model.
class EventsBundledContentTest : public testkit::WorldTest {
protected:
    void SetUp() override { Engine::Application::Settings().contentPath = NORVANE_CONTENT_DIR; }
};

TEST_F(EventsBundledContentTest, TheTablesLoadAndEveryIdHasItsRow) {
    EXPECT_EQ(ActivityModel::Instance().Status(), LoadStatus::Loaded);
    EXPECT_EQ(SevenDaysModel::Instance().Status(), LoadStatus::Loaded);
    EXPECT_EQ(SevenDaysTaskModel::Instance().Status(), LoadStatus::Loaded);
    EXPECT_EQ(SurveyModel::Instance().Status(), LoadStatus::Loaded);
    EXPECT_FALSE(SurveyModel::Instance().GetSurveys().empty());
    EXPECT_TRUE(DocModel::Instance().GetDocById(SurveyPanel::kNoAnswerDoc));

    for (int day = 1; day <= 7; ++day) {
        const SevenDays* row = SevenDaysModel::Instance().GetDataByDay(day);
        // A missing row is fatal because the next lines read through the pointer. The plain checks
        // use EXPECT, so one run can report several gaps.
        ASSERT_NE(row, nullptr) << day;
        // Seven days with three tasks each give 21 tasks, and every one needs both its own row and
        // an existing reward row.
        for (int task : {row->task1, row->task2, row->task3}) {
            const SevenDaysTask* t = SevenDaysTaskModel::Instance().GetSevenDaysTaskById(task);
            ASSERT_NE(t, nullptr) << task;
            EXPECT_TRUE(RewardModel::Instance().GetRewardById(t->reward)) << task;
        }
    }
    // The recurring rewards: a sign-in month, its make-up prices, the cat's week and the tiers.
    EXPECT_EQ(SignInModel::Instance().GetSignInDayByActivityId(3001).size(), 31u);
    for (const SignIn& day : SignInModel::Instance().GetSignInDayByActivityId(3001))
        EXPECT_FALSE(RewardModel::Instance().ConvertToItem(day.reward).empty()) << day.id;
    // The highest number of make-ups depends on the card, but the price lookup takes only the
    // count. Every count from 1 up to either maximum needs a price row.
    for (bool card : {false, true})
        for (int n = 1; n <= SignInComsumeModel::Instance().GetMaxTimes(card); ++n)
            EXPECT_TRUE(SignInComsumeModel::Instance().GetComsumeByTimes(n)) << n;
    EXPECT_EQ(SevenLoginModel::Instance().GetSevenLoginsByActivityId(6001).size(), 7u);
    // Only the reward row has to exist here, whereas the sign-in days and the recharge tiers must
    // also convert to items.
    for (const SevenLogin& day : SevenLoginModel::Instance().GetSevenLoginsByActivityId(6001))
        EXPECT_TRUE(RewardModel::Instance().GetRewardById(day.reward)) << day.id;
    std::vector<int> scores;
    for (const ActivityTotalRecharge& tier : ActivityTotalRechargeModel::Instance().GetAllRewards()) {
        scores.push_back(tier.score);
        EXPECT_FALSE(RewardModel::Instance().ConvertToItem(tier.rewardId).empty()) << tier.id;
    }
    // Compares the order as well as the values, so the tiers have to come back from the model by
    // rising score.
    EXPECT_EQ(scores, (std::vector<int>{100, 300, 600}));
    for (int doc : {266, 267, 268, 269, 270, 1531, 1532, 1800, 1801, 1802, 1803, 6530})
        EXPECT_TRUE(DocModel::Instance().GetDocById(doc)) << doc;
    for (const char* screen : {"DailyCheckPanel", "SevenDaysPanel", "SevenDaysLoginPanel", "ActivityRechargePanel"})
        EXPECT_TRUE(Engine::Resources::HasTemplate(std::string("Blueprints/UI/") + screen)) << screen;
    for (int id : {1, 2001, 3001, 4001, 9001, 14001}) {
        const Activity* row = ActivityModel::Instance().GetActivityById(id);
        ASSERT_NE(row, nullptr) << id;
        EXPECT_TRUE(row->isInList) << id;
        EXPECT_FALSE(row->resBanner_menu.empty()) << id;
        EXPECT_TRUE(Engine::Resources::HasTemplate(std::string(BannerControl::ActivityFolder) + row->resBanner)) << id;
    }
    // These are the nine seven-days ids that EventRedPoints::GetRedPoint handles. A row naming
    // another proxy would send the question to a different service.
    for (int id = 260001; id <= 260009; ++id) {
        const RedPoint* row = RedPointModel::Instance().GetRedPointById(id);
        ASSERT_NE(row, nullptr) << id;
        EXPECT_EQ(row->proxy, "GameActivityProxy") << id;
    }
    for (int doc : {ActivityHelpPanel::kSevenDaysTips, ActivityHelpPanel::kTimeLimitPackHelp, ActivityHelpPanel::kInvitationCodeHelp})
        EXPECT_TRUE(DocModel::Instance().GetDocById(doc)) << doc;
    // Checked last, so that it covers whatever the lookups above have logged. The streamed text is
    // evaluated only when the check fails, so front() is not called on an empty log.
    EXPECT_TRUE(Engine::Log::Captured().empty()) << Engine::Log::Captured().front().text;
}

}  // namespace
}  // namespace Norvane
