// A character's birthday in the running program against the local server: the event list opens
// the birthday screen of event 19001; its dialogue task plays the dialogue, which counts as
// watched as soon as its end is reported, and its reward is claimed (the lover's: the player is
// the first character's lover); the hand-in task then opens and takes the
// diamonds and the letter piece; the birthday reward becomes ready and is claimed last.
#include "app/testing/EndToEnd.h"
#include "app/testing/EventList.h"

#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/ActivityProxy.h"
#include "festivals/birthday/ActivityCharacterBirthdayPanel.h"
#include "festivals/birthday/BrithdayTaskView.h"
#include "localserver/LocalServerState.h"
#include "protocol/SprotoType/ActivityData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PGetActivityBirthdayTaskData.h"
#include "protocol/SprotoType/PFinishSPDialogs.h"
#include "protocol/SprotoType/PGetBirthdayTaskReward.h"
#include "protocol/SprotoType/PlayerData.h"
#include "story/spd/StandingPicDialogPanel.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

namespace Norvane::App {
namespace {

using namespace Norvane;

constexpr int kEvent = 19001;

TEST(BirthdayEndToEndTest, TheDialogueHandInAndBirthdayRewardAreWorkedThroughInTurn) {
    EndToEnd e2e;
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    auto* events = ProxyManager::GetProxy<ActivityProxy>();
    ASSERT_NE(events, nullptr);
    ASSERT_TRUE(e2e.StepUntil([&] { return events->GetActivityData(kEvent) != nullptr; }, 5));

    std::string out = OpenEventFromList(e2e, kEvent);
    ActivityCharacterBirthdayPanel* birthday = UIMgr::GetPanel<ActivityCharacterBirthdayPanel>();
    ASSERT_NE(birthday, nullptr) << out;
    ASSERT_TRUE(e2e.StepUntil([&] { return birthday->rows().size() == 3; }, 5));
    EXPECT_EQ(e2e.server().CountOf<SprotoType::PGetActivityBirthdayTaskData>(), 1u);
    auto row = [&](std::size_t i) { return birthday->rows()[i].Get(); };
    // A claim's reward box comes over the screen; the player taps it away.
    auto closeRewardBox = [&] {
        const bool shown = e2e.StepUntil([] { return UIMgr::GetPanel("RewardPanel") != nullptr; }, 3);
        if (shown) out += e2e.Run("step 1\nclick UIRoot/Canvas/TopLayer/RewardPanel/content/oK\nstep 1");
        return shown;
    };
    EXPECT_TRUE(row(1)->tips->gameObject()->activeSelf()) << "the hand-in task is locked";

    // The player is his lover (the sample's couple): the dialogue task plays its lover's dialogue
    // to its end; the server follows the report and pushes the task watched, so its reward is
    // claimable at once.
    ASSERT_TRUE(row(0)->go_to->gameObject()->activeSelf());
    out = e2e.Run("click " + ConsoleFrontEnd::PathOf(row(0)->go_to->gameObject()) + "\nstep 1");
    ASSERT_TRUE(e2e.StepUntil([] { return UIMgr::GetPanel<StandingPicDialogPanel>() != nullptr; }, 5)) << out;
    out = e2e.TapThroughDialogue(6);
    ASSERT_EQ(UIMgr::GetPanel<StandingPicDialogPanel>(), nullptr) << out;
    EXPECT_EQ(e2e.server().LastRequest<SprotoType::PFinishSPDialogs>()->id(), 7102) << "the lover's";
    ASSERT_TRUE(e2e.StepUntil([&] { return birthday->rows().size() == 3 && row(0)->reward->gameObject()->activeSelf(); }, 5));

    // Claim it, paid the lover's reward (120 diamonds): the push refreshes and opens the hand-in
    // task, which the player can afford.
    const int diamondsWatched = e2e.server().WithState([](LocalServerState& s) { return s.player->diamond(); });
    out = e2e.Run("click " + ConsoleFrontEnd::PathOf(row(0)->reward->gameObject()) + "\nstep 1");
    ASSERT_TRUE(e2e.StepUntil([&] { return row(1)->submit->gameObject()->activeSelf(); }, 5)) << out;
    EXPECT_TRUE(closeRewardBox()) << out;
    EXPECT_EQ(e2e.server().WithState([](LocalServerState& s) { return s.player->diamond(); }), diamondsWatched + 120) << "loverReward";
    EXPECT_TRUE(row(0)->received->gameObject()->activeSelf());
    const int diamondsBefore = e2e.server().WithState([](LocalServerState& s) { return s.player->diamond(); });
    out = e2e.Run("click " + ConsoleFrontEnd::PathOf(row(1)->submit->gameObject()) + "\nstep 1");
    ASSERT_TRUE(e2e.StepUntil([&] { return row(1)->received->gameObject()->activeSelf(); }, 5)) << out;
    EXPECT_EQ(e2e.server().WithState([](LocalServerState& s) { return s.player->diamond(); }), diamondsBefore - 300);

    // The birthday reward is ready and claimed last.
    ASSERT_TRUE(e2e.StepUntil([&] { return row(2)->reward->gameObject()->activeSelf(); }, 5));
    const int diamondsReady = e2e.server().WithState([](LocalServerState& s) { return s.player->diamond(); });
    out = e2e.Run("click " + ConsoleFrontEnd::PathOf(row(2)->reward->gameObject()) + "\nstep 1");
    ASSERT_TRUE(e2e.StepUntil([&] { return row(2)->received->gameObject()->activeSelf(); }, 5)) << out;
    EXPECT_TRUE(closeRewardBox()) << out;
    EXPECT_EQ(e2e.server().WithState([](LocalServerState& s) { return s.player->diamond(); }), diamondsReady + 300) << "the lover's birthday reward";
    EXPECT_EQ(e2e.server().CountOf<SprotoType::PGetBirthdayTaskReward>(), 3u);
}

}  // namespace
}  // namespace Norvane::App
