// The links between features, each played from the main screen of the running program: the
// carousel's encounter start (main screen -> dating), the card collection's family tree (cards ->
// articles), the room's whisper button (rooms -> chat) and the server's kick (the shared service
// -> the connection's error check), shown to the player, who is back on the login screen after it.
#include "app/testing/EndToEnd.h"

#include "articles/ancestors/AncestorPanel.h"
#include "chat/whisper/WhisperPanel.h"
#include "core/services/CommonProxy.h"
#include "core/services/ProxyManager.h"
#include "dating/CommonEncounters.h"
#include "localserver/LocalServerState.h"
#include "mainscreen/MainPanel.h"
#include "net/login/LoginPanel.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/PKickBySys.h"
#include "protocol/SprotoType/EncounterData.h"
#include "protocol/SprotoType/PStartEncounter.h"
#include "protocol/SprotoType/PlayerData.h"
#include "rooms/PlayerRoomPanel.h"
#include "story/spd/StandingPicDialogPanel.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

namespace Norvane::App {
namespace {

using namespace Norvane;

constexpr const char* kOk = "click UIRoot/Canvas/TopLayer/MessageBox/Views/MessageBoxNormal/OKBtn\nstep 1";

// Character 2's encounter has not started: the lover button asks, and the player's yes starts
// it.
TEST(FeatureLinksEndToEndTest, TheCarouselsLoverButtonStartsTheEncounterOfTheCharacterShown) {
    EndToEnd e2e;
    e2e.server().WithState([](LocalServerState& s) {
        for (auto& c : *s.player->characters())
            if (c->id() == 2) c->set_cp_state(2);  // courted, not yet lovers
    });
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    ASSERT_TRUE(e2e.StepUntil([] { return CommonEncounters::GetEncounterData(2) != nullptr; }, 10));
    EXPECT_EQ(CommonEncounters::GetEncounterData(2)->state(), 0);
    std::string out = e2e.Run("step 1\nclick slide_right\nstep 0.5");
    ASSERT_EQ(UIMgr::GetPanel<MainPanel>()->ShownCharacterId(), 2) << out;
    out = e2e.Run("click lover_group/lover\nstep 0.5");
    MessageBox* box = MessageBox::Current();
    ASSERT_TRUE(box && box->IsShow()) << out << e2e.Run("screens");
    EXPECT_EQ(e2e.server().CountOf(Protocol::PStartEncounter::Tag), 0u) << "nothing is sent before the answer";

    out = e2e.Run(kOk);
    ASSERT_TRUE(e2e.StepUntil([&] { return e2e.server().CountOf(Protocol::PStartEncounter::Tag) == 1; }, 5)) << out;
    auto started = e2e.server().LastRequest<SprotoType::PStartEncounter>();
    ASSERT_TRUE(started);
    EXPECT_EQ(started->chr(), 2);
    // The reply's guide value is stored and the button acts again: with the guide value at 1 the
    // encounter's standing-picture dialogue plays; the server's push opened the encounter.
    ASSERT_TRUE(e2e.StepUntil([] { return UIMgr::GetPanel<StandingPicDialogPanel>() != nullptr; }, 5))
        << e2e.Run("screens");
    EXPECT_EQ(ProxyManager::GetProxy<CommonProxy>()->encountGuide, 1);
    ASSERT_TRUE(e2e.StepUntil([] { return CommonEncounters::GetEncounterData(2)->state() == 1; }, 5));
}

TEST(FeatureLinksEndToEndTest, TheCardCollectionsGenealogyButtonOpensTheCharactersFamilyTree) {
    EndToEnd e2e;
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    std::string out = e2e.Run("step 1\nclick card\nstep 1.5\nclick role_1\nstep 1");
    ASSERT_NE(out.find("screen CardsPanel"), std::string::npos) << out;
    out = e2e.Run("click genealogy\nstep 1.5");
    AncestorPanel* tree = UIMgr::GetPanel<AncestorPanel>();
    ASSERT_NE(tree, nullptr) << out << e2e.Run("screens");
    EXPECT_EQ(tree->uiLevel(), UILevel::Level2);
    EXPECT_NE(out.find("screen AncestorPanel"), std::string::npos) << out;
}

TEST(FeatureLinksEndToEndTest, TheRoomsWhisperButtonOpensTheChatsWhisperPlayer) {
    EndToEnd e2e;
    e2e.server().WithState([](LocalServerState& s) {
        for (auto& c : *s.player->characters())
            if (c->id() == 1) c->set_whisper_state(1);
    });
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    // The big map, character 1's apartment, its entry dialogue, then the room.
    std::string out = e2e.Run("click map\nstep 6\n" + std::string(EndToEnd::kDragMapRight) + "click BigMapCanvas/BigMapSceneView/RawImage/SceneBtn_1018/sceneBtn\nstep 3");
    ASSERT_TRUE(e2e.StepUntil([] { return UIMgr::GetPanel<StandingPicDialogPanel>() != nullptr; }, 10)) << out;
    out = e2e.Run("step 2") + e2e.TapThroughDialogue();
    ASSERT_TRUE(e2e.StepUntil([] { return UIMgr::GetPanel<PlayerRoomPanel>() != nullptr; }, 10)) << out;
    out = e2e.Run("step 3\nclick UIRoot/Canvas/TopLayer/RewardPanel/content/oK\nstep 1");
    ASSERT_NE(UIMgr::GetPanel<PlayerRoomPanel>(), nullptr) << out << e2e.Run("screens");
    out = e2e.Run("step 3\nclick bottomRoot/whisperBtn\nstep 2");
    ASSERT_TRUE(e2e.StepUntil([] { return UIMgr::GetPanel<WhisperPanel>() != nullptr; }, 5)) << out << e2e.Run("screens");
    EXPECT_GE(e2e.server().CountOf(Protocol::PGetChrWhisper::Tag), 1u);
}

TEST(FeatureLinksEndToEndTest, AServerKickIsShownAndClosingItLeadsBackToTheLoginScreen) {
    EndToEnd e2e;
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    e2e.Step(1);
    SprotoType::PKickBySys::request kick;
    kick.set_result(110);  // flagged for a reload in the error-code table
    kick.set_err_msg("logged in elsewhere");
    e2e.server().Push<SprotoType::PKickBySys>(kick);
    ASSERT_TRUE(e2e.StepUntil([] { return MessageBox::Current() && MessageBox::Current()->IsShow(); }, 5));
    std::string out = e2e.Run("show");
    EXPECT_NE(out.find("登录已失效，请重新登录"), std::string::npos) << out;
    EXPECT_EQ(MessageBox::Current()->current().mTitleTxt, "错误");

    out = e2e.Run(kOk);
    ASSERT_TRUE(e2e.StepUntil([] { return UIMgr::GetPanel<LoginPanel>() != nullptr; }, 20)) << out << e2e.Run("screens");
    EXPECT_EQ(UIMgr::GetPanel<MainPanel>(), nullptr) << "the restart left the game";
}

}  // namespace
}  // namespace Norvane::App
