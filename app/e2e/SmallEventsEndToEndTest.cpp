// The small events in the running program, along the player's road from the main screen's event
// banner: the invitation-code event (a friend's sample code entered, the task's key taken, a
// piece of the puzzle opened for its reward), the survey (three questions answered, the reward
// paid), and a hidden picture found on a map scene (claimed, paid, gone from the scene).
#include "app/ConsoleFrontEnd.h"
#include "app/testing/EndToEnd.h"
#include "app/testing/EventList.h"

#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/ui/Text.h"
#include "events/ActivityProxy.h"
#include "events/hideandseek/HideAndSeekItem.h"
#include "events/invitation/InviationCodePanel.h"
#include "events/survey/SurveyPanel.h"
#include "navigation/CommonScenePanel.h"
#include "navigation/GameActivityProxy.h"
#include "protocol/SprotoType/ActivityData.h"
#include "protocol/SprotoType/ActivityHideAndSeekData.h"
#include "protocol/SprotoType/EnterInvitationActivateData.h"
#include "protocol/SprotoType/PEnterInvitationCode.h"
#include "protocol/SprotoType/PFinishActivity.h"
#include "protocol/SprotoType/PGetActivityHideAndSeekReward.h"
#include "protocol/SprotoType/PInvitationClickChr.h"
#include "protocol/SprotoType/PInvitationClickTask.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

namespace Norvane::App {
namespace {

using namespace Norvane;

// Each test drives the running client with console commands and checks both ends: the panels the
// client shows and the requests the local server received. GoogleTest builds a new fixture for
// each test, so the client, its server and the request counts start afresh and the tests share no
// state. SetUp brings the client to the main scene and waits for the activity list, which
// OpenEvent needs to find its row. After a tap, a test first checks the request and then steps
// until the client shows the result, since the reply comes in later.
class SmallEventsEndToEndTest : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so the tests use events without
    // checking it again.
    void SetUp() override {
        ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
        events = ProxyManager::GetProxy<ActivityProxy>();
        ASSERT_NE(events, nullptr);
        ASSERT_TRUE(e2e.StepUntil([&] { return !events->GetAllActivity().empty(); }, 5));
    }
    // The event banner's list, dragged until the event's row is in reach, then the row.
    std::string OpenEvent(int id) {
        // The listing of open screens is appended to the list's own output, so a caller can look
        // for the opened panel in the returned text.
        std::string out = OpenEventFromList(e2e, id);
        return out + e2e.Run("screens");
    }

    EndToEnd e2e;
    // Borrowed from ProxyManager in SetUp and not deleted here.
    ActivityProxy* events = nullptr;
};

TEST_F(SmallEventsEndToEndTest, AFriendsCodeIsEnteredATasksKeyTakenAndAPuzzlePieceOpened) {
    // SetUp waits for the activity list alone; the invitation record is a separate one and must be
    // in before its panel is opened.
    ASSERT_TRUE(e2e.StepUntil([&] { return events->GetInvitationCodeData() != nullptr; }, 5)) << "fetched at login";
    std::string out = OpenEvent(InviationCodePanel::kActivityId);
    ASSERT_NE(out.find("InviationCodePanel (screen, shown)"), std::string::npos) << out;
    auto* panel = UIMgr::GetPanel<InviationCodePanel>();
    ASSERT_NE(panel, nullptr);
    // The silver keys are followed from here: 1 at the start, 2 after the task's key is taken, 1
    // again after a piece is opened.
    EXPECT_EQ(panel->silverNum()->text(), "1");

    out = e2e.Run("click enter_inviation_code\nstep 1\ntype input FRIEND88\nclick oK\nstep 2");
    ASSERT_EQ(e2e.server().CountOf<SprotoType::PEnterInvitationCode>(), 1u) << out;
    EXPECT_EQ(e2e.Run("screens").find("InviationCodeEnterCodePanel"), std::string::npos) << "accepted and closed\n" << out;
    // The panel pointer taken before the code was entered is still used: the code panel closes,
    // this one stays open.
    ASSERT_TRUE(e2e.StepUntil([&] { return !panel->enterButton()->activeSelf(); }, 5)) << "task 1001 is done";

    // Task 1001's keys: one more silver key.
    out = e2e.Run("click reach_1/button\nstep 1");
    EXPECT_EQ(e2e.server().CountOf<SprotoType::PInvitationClickTask>(), 1u) << out;
    ASSERT_TRUE(e2e.StepUntil([&] { return panel->silverNum()->text() == "2"; }, 5)) << out;

    // A silver piece opens: the reward box, one key less.
    out = e2e.Run("click puzzie_view_content/InviationCodePuzzleView(Clone)/puzzles/puzzle_1\nstep 1\nscreens");
    EXPECT_EQ(e2e.server().CountOf<SprotoType::PInvitationClickChr>(), 1u) << out;
    ASSERT_TRUE(e2e.StepUntil([&] { return panel->silverNum()->text() == "1"; }, 5)) << out;
    EXPECT_NE(out.find("RewardPanel (always on top, shown)"), std::string::npos) << "the reward box\n" << out;
}

TEST_F(SmallEventsEndToEndTest, TheSurveyIsAnsweredFromTheEventListAndPaysItsReward) {
    std::string out = OpenEvent(SurveyPanel::kSurveyActivity);
    ASSERT_NE(out.find("SurveyPanel (pop-up, shown)"), std::string::npos) << out;
    auto* survey = UIMgr::GetPanel<SurveyPanel>();
    ASSERT_NE(survey, nullptr);
    // The pop-up lies over the main screen: its parts are named from the scene root.
    const std::string at = "UIRoot/Canvas/Level2/SurveyPanel/";
    // The console's selection numbers start at 0 and the answers sent start at 1. The ticks 0,
    // then 1 and 3, then 4 become 1, then 2 and 4, then 5.
    out = e2e.Run("click " + at + "submit\nstep 0.5\n" +  // nothing ticked: refused
                  "click " + at + "selections/0\nclick " + at + "submit\nstep 0.5\n" +
                  "click " + at + "selections/1\nclick " + at + "selections/3\nclick " + at + "submit\nstep 0.5\n" +
                  "click " + at + "selections/4\nclick " + at + "submit\nstep 2");
    auto sent = e2e.server().LastRequest<SprotoType::PFinishActivity>();
    ASSERT_NE(sent, nullptr) << out;
    EXPECT_EQ(sent->id(), 1);
    // Commas part the questions and semicolons the ticks within one question, so the second
    // question's two answers read 2;4.
    EXPECT_EQ(sent->data(), "1,2;4,5");
    // A fresh listing, so that nothing printed while the survey was still open can match.
    out = e2e.Run("screens");
    EXPECT_EQ(out.find("SurveyPanel"), std::string::npos) << out;
    EXPECT_NE(out.find("RewardPanel (always on top, shown)"), std::string::npos) << "the reward box\n" << out;
}

TEST_F(SmallEventsEndToEndTest, AHiddenPictureOnAMapSceneIsFoundPaidAndGone) {
    auto* map = ProxyManager::GetProxy<GameActivityProxy>();
    // The map needs both records, the places and the hidden pictures, before it is opened.
    ASSERT_TRUE(e2e.StepUntil([&] { return map->GetHideAndSeekData() && map->GetMainMapSceneData(); }, 5));
    std::string out = e2e.Run("click map\nstep 6\n" + std::string(EndToEnd::kDragMapLeft) + "click BigMapCanvas/BigMapSceneView/RawImage/SceneBtn_1005/sceneBtn\nstep 6\nscreens");
    ASSERT_NE(out.find("CommonScenePanel (screen, shown)"), std::string::npos) << out;
    // Searches the scene anew at each call and leaves out items already being destroyed, so a
    // claimed picture does not count as shown.
    auto items = [&] {
        std::vector<HideAndSeekItem*> found;
        for (Engine::GameObject* root : Engine::SceneManager::GetSceneByName("CommonScene")->GetRootGameObjects())
            for (HideAndSeekItem* item : root->GetComponentsInChildren<HideAndSeekItem>(false))
                if (!item->IsDestroying()) found.push_back(item);
        return found;
    };
    // Must come before the first call of items(), which uses the scene without a null check.
    ASSERT_NE(Engine::SceneManager::GetSceneByName("CommonScene"), nullptr);
    auto shown = items();
    ASSERT_EQ(shown.size(), 2u) << "the two sample pictures of this place";
    // The id is copied before the tap, because the item itself may be gone once the claim is
    // answered.
    const int claimed = shown.front()->_data.id;
    out = e2e.Run("click " + ConsoleFrontEnd::PathOf(shown.front()->gameObject()) + "\nstep 2");
    out = e2e.Run("screens");
    auto sent = e2e.server().LastRequest<SprotoType::PGetActivityHideAndSeekReward>();
    ASSERT_NE(sent, nullptr) << out;
    EXPECT_EQ(sent->id(), claimed);
    EXPECT_NE(out.find("RewardPanel (always on top, shown)"), std::string::npos) << "the reward box\n" << out;
    shown = items();
    ASSERT_EQ(shown.size(), 1u) << out;
    // The count alone would also pass if the wrong picture had been removed; the id shows that the
    // unclaimed one is left.
    EXPECT_NE(shown.front()->_data.id, claimed);
}

}  // namespace
}  // namespace Norvane::App
