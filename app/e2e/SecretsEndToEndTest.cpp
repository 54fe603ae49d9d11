// The secrets event in the running program against the local server: the login fetches the
// sample record (nine locations sent out of order, one free exploration, a key task ready), the
// main screen's entry fetches it again and opens the hub, which plays the introduction; today's
// exploration explores the first location, whose login clue is done at once and whose sharing
// clue the developer key completes; both are claimed and the secret is collected; a key task pays a key, the hub reveals the secret with
// it, plays the answer and opens the detail; a collect milestone is claimed.
#include "app/testing/EndToEnd.h"

#include "engine/Developer.h"
#include "engine/Input.h"
#include "festivals/secrets/ActivitySecretsDetailPanel.h"
#include "festivals/secrets/ActivitySecretsPanel.h"
#include "festivals/secrets/ActivitySecretsRewardPanel.h"
#include "festivals/secrets/ActivitySecretsTaskPanel.h"
#include "festivals/secrets/ActivitySecretsTodayPanel.h"
#include "festivals/secrets/SecretsEvent.h"
#include "items/rewards/RewardPanel.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/ActivitySecrets.h"
#include "protocol/SprotoType/AllDayTask.h"
#include "protocol/SprotoType/SecretsEachTask.h"
#include "protocol/SprotoType/SecretsTask.h"
#include "story/spd/StandingPicDialogPanel.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

namespace Norvane::App {
namespace {

using namespace Norvane;

int StatusOf(const SecretsEvent::Record& d, int id) {
    if (!d || !d->all_secrets_data()) return -2;
    for (const auto& p : *d->all_secrets_data())
        if (p && p->id() == id) return static_cast<int>(p->status());
    return -2;
}

// Closes the reward boxes that wait on top.
void CloseRewardBoxes(EndToEnd& e2e) {
    for (int box = 0; box < 5; ++box) {
        const std::string out = e2e.Run("step 1");
        if (out.find("screen RewardPanel") == std::string::npos) return;
        e2e.Run("click UIRoot/Canvas/TopLayer/RewardPanel/content/oK\nstep 1");
    }
}

// Reads the dialogue to its end, then closes the reward boxes that wait on top.
void TapThroughDialogue(EndToEnd& e2e) {
    e2e.TapThroughDialogue();
    CloseRewardBoxes(e2e);
}

TEST(SecretsEndToEndTest, FromTheMainScreenThePlayerExploresCollectsRevealsAndClaimsAMilestone) {
    EndToEnd e2e;
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    SecretsEvent* secrets = SecretsEvent::Current();
    ASSERT_NE(secrets, nullptr);
    ASSERT_TRUE(e2e.StepUntil([&] { return secrets->GetActivityOfSecrets() != nullptr; }, 5)) << e2e.Transcript();
    EXPECT_EQ(e2e.server().CountOf(Protocol::PGetActivitySecretsData::Tag), 1u);
    EXPECT_EQ((*secrets->GetActivityOfSecrets()->all_secrets_data())[0]->id(), 1001) << "sorted on arrival";

    // The main screen's entry: fetched again, then the hub with its introduction.
    std::string out = e2e.Run("step 1\nclick entries/secret\nstep 2\nscreens");
    EXPECT_EQ(e2e.server().CountOf(Protocol::PGetActivitySecretsData::Tag), 2u) << out;
    ActivitySecretsPanel* hub = UIMgr::GetPanel<ActivitySecretsPanel>();
    ASSERT_NE(hub, nullptr) << out;
    ASSERT_TRUE(e2e.StepUntil([] { return UIMgr::GetPanel<StandingPicDialogPanel>() != nullptr; }, 5)) << e2e.Transcript();
    TapThroughDialogue(e2e);
    e2e.ExpectAllReachable("ActivitySecretsPanel");

    // Today's exploration: the free exploration picks 1001 and shows its two clue tasks.
    out = e2e.Run("click todayBtn\nstep 1");
    ActivitySecretsTodayPanel* today = UIMgr::GetPanel<ActivitySecretsTodayPanel>();
    ASSERT_NE(today, nullptr) << out;
    out = e2e.Run("click contentView1/getBtn\nstep 1");
    ASSERT_TRUE(e2e.StepUntil([&] { return StatusOf(secrets->GetActivityOfSecrets(), 1001) == 1; }, 5)) << out;
    e2e.Run("step 1");
    EXPECT_EQ(secrets->GetActivityOfSecrets()->qt_day_id(), 1001);

    // The login clue ("今日登录游戏") is done as the day begins, the player being in the game; the
    // sharing clue through the developer key: digit 2 completes it on the server.
    const auto& clues = secrets->GetActivityOfSecrets()->all_day_task();
    ASSERT_TRUE(clues && clues->size() == 2u);
    EXPECT_EQ((*clues)[0]->id(), 101);
    EXPECT_EQ((*clues)[0]->status(), 1);
    EXPECT_EQ((*clues)[1]->status(), 0);
    Engine::Input::PressKey(Engine::KeyCode::Alpha2);
    e2e.Run("step 1");
    if constexpr (!Engine::kDeveloperBuild) {
        EXPECT_EQ(e2e.server().CountOf(Protocol::PTestCompleteSecretsTask::Tag), 0u) << "a player build sends nothing";
        return;
    }
    ASSERT_TRUE(e2e.StepUntil([&] { return e2e.server().CountOf(Protocol::PTestCompleteSecretsTask::Tag) == 1u; }, 5));
    e2e.Run("step 1");
    // The reward toasts come on top: the rows are named by their full path.
    const std::string todayPath = "UIRoot/Canvas/Level2/ActivitySecretsTodayPanel/";
    e2e.Run("click " + todayPath + "contentView2/taskItem1/stateContent/taskBtn\nstep 1\nclick " + todayPath +
            "contentView2/taskItem2/stateContent/taskBtn\nstep 1");
    ASSERT_TRUE(e2e.StepUntil([&] { return StatusOf(secrets->GetActivityOfSecrets(), 1001) == 2; }, 5)) << e2e.Transcript();
    EXPECT_EQ(e2e.server().CountOf(Protocol::PGetDayTaskResult::Tag), 2u);

    // Collecting closes today's screen; the hub counts the secret.
    e2e.Run("step 1\nclick " + todayPath + "contentView2/incomBtn\nstep 1");
    ASSERT_TRUE(e2e.StepUntil([] { return UIMgr::GetPanel<ActivitySecretsTodayPanel>() == nullptr; }, 5)) << e2e.Transcript();
    EXPECT_EQ(StatusOf(secrets->GetActivityOfSecrets(), 1001), 3);
    EXPECT_EQ(secrets->GetActivityOfSecrets()->sj_secrets_num(), 1);

    // A key from the first key task.
    const std::string hubPath = "UIRoot/Canvas/Level1/ActivitySecretsPanel/";
    out = e2e.Run("step 3\nclick " + hubPath + "taskBtn\nstep 1\nclick contentView/taskList/secretJMTaskItem1/itemBtn\nstep 1");
    ASSERT_TRUE(e2e.StepUntil([&] { return secrets->GetActivityOfSecrets()->jm_count() == 1; }, 5)) << out;
    // The key's reward box first, then the task screen's back.
    CloseRewardBoxes(e2e);
    e2e.Run("click UIRoot/Canvas/Level2/ActivitySecretsTaskPanel/backBtn\nstep 1");
    ASSERT_EQ(UIMgr::GetPanel<ActivitySecretsTaskPanel>(), nullptr) << e2e.Transcript();

    // Reveal mode, the tile of 1001: the answer plays, then its detail opens.
    out = e2e.Run("step 3\nclick " + hubPath + "checkBtn\nstep 0.5");
    ASSERT_TRUE(hub->isCovering()) << out;
    out = e2e.Run("click " + hubPath + "secretItem/secretItem1/content\nstep 1");
    ASSERT_TRUE(e2e.StepUntil([&] { return e2e.server().CountOf(Protocol::PJMSecrets::Tag) == 1u; }, 5)) << out;
    ASSERT_TRUE(e2e.StepUntil([] { return UIMgr::GetPanel<StandingPicDialogPanel>() != nullptr; }, 5)) << e2e.Transcript();
    TapThroughDialogue(e2e);
    ASSERT_TRUE(e2e.StepUntil([] { return UIMgr::GetPanel<ActivitySecretsDetailPanel>() != nullptr; }, 5)) << e2e.Transcript();
    EXPECT_EQ(StatusOf(secrets->GetActivityOfSecrets(), 1001), 4);
    e2e.Run("click UIRoot/Canvas/Level2/ActivitySecretsDetailPanel/backBtn\nstep 1");
    CloseRewardBoxes(e2e);

    // The first collect milestone is now ready; claiming it answers with its reward.
    ASSERT_EQ(secrets->GetTaskState(301), 1);
    out = e2e.Run("step 3\nclick " + hubPath + "rewardBtn\nstep 1");
    ASSERT_NE(UIMgr::GetPanel<ActivitySecretsRewardPanel>(), nullptr) << out;
    out = e2e.Run("step 1");
    const std::size_t at = out.find("ActivitySecretsRewardPanel/looplist");
    ASSERT_NE(at, std::string::npos) << out;
    const std::size_t row = out.find("rewardsItem1/item1/getRewardBtn", at);
    ASSERT_NE(row, std::string::npos) << out;
    const std::size_t start = out.rfind("UIRoot/", row);
    out = e2e.Run("click " + out.substr(start, row - start) + "rewardsItem1/item1/getRewardBtn\nstep 1");
    ASSERT_TRUE(e2e.StepUntil([&] { return secrets->GetTaskState(301) == 2; }, 5)) << out << e2e.Transcript();
    EXPECT_EQ(e2e.server().CountOf(Protocol::PGetCollectTaskReward::Tag), 1u);
}

}  // namespace
}  // namespace Norvane::App
