// The character rooms in the running program: after a guest login the room service holds the
// local server's records of character 1's room (802 ready, 801 cooling down); from the main
// screen the big map's apartment enters the room, which loads the room scene of the time of day
// behind the loading screen, plays the server's entry dialogue through the console (its end is
// reported once) and opens the room screen over it; a tap on the ready diary is confirmed by the server,
// its chain plays and its rewards are toasted, the server's push puts it into cool-down, and a
// second tap only toasts that it is cooling down. Back on the main screen the new-message bar
// announces the new topics, and a tap on it opens the contact list.
#include "app/testing/EndToEnd.h"

#include "chat/topbar/ItemTypeMsg.h"
#include "chat/topbar/MessageTopBarPanel.h"
#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "localserver/LocalServerState.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/PEnterRoom.h"
#include "protocol/SprotoType/PFinsihFashionRoomDS.h"
#include "protocol/SprotoType/PGetRoomGoods.h"
#include "protocol/SprotoType/PRoomeGoodsInteractive.h"
#include "protocol/SprotoType/RoomGoodsData.h"
#include "rooms/PlayerDoor.h"
#include "rooms/PlayerRoomPanel.h"
#include "rooms/RoomInteractionItem.h"
#include "rooms/RoomProxy.h"
#include "story/spd/StandingPicDialogPanel.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

namespace Norvane::App {
namespace {

// The texts of the toasts on screen.
std::string Toasts() {
    std::string out;
    if (Norvane::MessageTips* tips = Norvane::MessageTips::Current())
        for (const auto& t : tips->shown())
            if (t && t->content) out += t->content->text() + "\n";
    return out;
}

TEST(RoomsEndToEndTest, AReadyObjectOfCharacter1sRoomGivesItsRewardsOnceAndCoolsDown) {
    EndToEnd e2e;
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    auto* rooms = Norvane::ProxyManager::GetProxy<Norvane::RoomProxy>();
    ASSERT_NE(rooms, nullptr);
    ASSERT_TRUE(e2e.StepUntil([&] { return rooms->GetRoomDataById(802) != nullptr; }, 5));
    EXPECT_EQ(e2e.server().CountOf(Protocol::PGetRoomGoods::Tag), 1u);
    EXPECT_EQ(rooms->GetRoomDataById(802)->state(), 1);

    // Main screen, big map, the apartment of character 1.
    std::string out = e2e.Run("click map\nstep 6\nscreens");
    ASSERT_NE(out.find("BigMapPanel (screen, shown)"), std::string::npos) << out;
    out = e2e.Run(std::string(EndToEnd::kDragMapRight) + "click BigMapCanvas/BigMapSceneView/RawImage/SceneBtn_1018/sceneBtn\nstep 3");
    EXPECT_EQ(e2e.server().CountOf(Protocol::PEnterRoom::Tag), 1u) << out;
    auto entered = e2e.server().LastRequest<SprotoType::PEnterRoom>();
    ASSERT_TRUE(entered);
    EXPECT_EQ(entered->chr(), 1);
    // The server asks for the entry dialogue: it plays over the loaded scene, the room waits.
    ASSERT_TRUE(e2e.StepUntil([] { return Norvane::UIMgr::GetPanel<Norvane::StandingPicDialogPanel>() != nullptr; }, 10))
        << e2e.Run("screens");
    EXPECT_EQ(Norvane::UIMgr::GetPanel<Norvane::PlayerRoomPanel>(), nullptr);
    out = e2e.Run("step 2\nclick contentBtn\nstep 2\nclick contentBtn\nstep 1.5\nclick playerSeleteView/item0/Button\nstep 1");
    EXPECT_NE(out.find("好啊，正想找人聊聊。"), std::string::npos) << out;
    EXPECT_EQ(e2e.server().CountOf(Protocol::PFinsihFashionRoomDS::Tag), 0u);
    out = e2e.Run("click contentBtn\nstep 1.5\nclick contentBtn\nstep 2.5\nclick contentBtn\nstep 1");
    ASSERT_TRUE(e2e.StepUntil([&] { return e2e.server().CountOf(Protocol::PFinsihFashionRoomDS::Tag) == 1; }, 5))
        << out << e2e.Run("screens");
    auto finished = e2e.server().LastRequest<SprotoType::PFinsihFashionRoomDS>();
    ASSERT_TRUE(finished);
    EXPECT_EQ(finished->id(), 1) << "the entry dialogue's event id";
    ASSERT_TRUE(e2e.StepUntil([] { return Norvane::UIMgr::GetPanel<Norvane::PlayerRoomPanel>() != nullptr; }, 10))
        << e2e.Run("screens");
    // The dialogue's own rewards are shown in the reward box; the player closes it.
    out = e2e.Run("step 3\nclick UIRoot/Canvas/TopLayer/RewardPanel/content/oK\nstep 1\nscreens");
    EXPECT_NE(out.find("PlayerRoomPanel (screen, shown)"), std::string::npos) << out;
    EXPECT_EQ(Norvane::UIMgr::GetPanel<Norvane::PlayerRoomPanel>()->mainmapSceneId, 1018);
    Norvane::PlayerDoor* door = Norvane::PlayerDoor::Instance();
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->ChrId, 1);
    EXPECT_TRUE(door->Character->activeSelf()) << "the character is in";
    auto* diary = e2e.Find("Room/Objects/Diary")->GetComponent<Norvane::RoomInteractionItem>();
    ASSERT_NE(diary, nullptr);
    EXPECT_EQ(diary->status, 1);
    EXPECT_TRUE(diary->tips->activeSelf()) << "the ready bubble";

    const auto gold = [&] { return e2e.server().WithState([](Norvane::LocalServerState& s) { return s.player->gold(); }); };
    const std::int64_t goldBefore = gold();
    out = e2e.Run("click Room/Objects/Diary\nstep 0.5");
    ASSERT_EQ(e2e.server().CountOf(Protocol::PRoomeGoodsInteractive::Tag), 1u) << out;
    EXPECT_NE(Toasts().find("获得金币(X100)"), std::string::npos) << Toasts() << out;
    EXPECT_EQ(gold(), goldBefore + 100) << "the gold the toast names is paid";
    // The chain's last step showed the diary's first variant; the push put it into cool-down.
    ASSERT_TRUE(e2e.StepUntil([&] { return rooms->GetRoomDataById(802)->state() == 0; }, 2));
    EXPECT_EQ(diary->status, 0);
    EXPECT_FALSE(diary->tips->activeSelf());

    // The room takes taps again once the chain has ended: the next tap says it is cooling down.
    out = e2e.Run("step 3\nclick Room/Objects/Diary\nstep 0.3");
    EXPECT_EQ(e2e.server().CountOf(Protocol::PRoomeGoodsInteractive::Tag), 1u) << out;
    EXPECT_NE(Toasts().find("物品冷却中~"), std::string::npos) << Toasts() << out;

    EXPECT_EQ(e2e.server().CountOf(Protocol::PFinsihFashionRoomDS::Tag), 1u) << "the entry dialogue is reported once";

    // Back leaves the room for the map: the screen closes and the scene is unloaded.
    out = e2e.Run("step 3\nclick topRoot/backBtn\nstep 2\nscreens");
    EXPECT_EQ(Norvane::UIMgr::GetPanel<Norvane::PlayerRoomPanel>(), nullptr) << out;
    EXPECT_NE(out.find("BigMapPanel (screen, shown)"), std::string::npos) << out;
    EXPECT_EQ(Norvane::PlayerDoor::Instance(), nullptr);

    // Back on the main screen the new-message bar comes down over its top with the summary of
    // the characters' new topics (the pushed chat was announced on the first visit, before the
    // map). The bar takes a tap once it has arrived, and the tap opens the contact list.
    out = e2e.Run("click topRoot/backBtn");
    auto* bar = Norvane::UIMgr::GetPanel<Norvane::MessageTopBarPanel>();
    ASSERT_NE(bar, nullptr);
    Norvane::ItemTypeMsg* topics = bar->bar("itemTypeDlg2");
    ASSERT_NE(topics, nullptr);
    ASSERT_TRUE(e2e.StepUntil([&] { return topics->takesTaps(); }, 3)) << out << e2e.Run("screens");
    EXPECT_EQ(topics->desc()->text(), Norvane::ItemTypeMsg::kManyTopics);
    EXPECT_EQ(e2e.ExpectAllReachable("MessageTopBarPanel"), 1u) << "the bar that has arrived";
    out = e2e.Run("click UIRoot/Canvas/TopLayer/MessageTopBarPanel/itemTypeDlg2\nstep 1");
    EXPECT_NE(out.find("screen MessageListPanel"), std::string::npos) << out;
}

// The whisper toy's first-visit tip shows at the first visit only: the server records the visit,
// and the program quit and started again opens the toy without it.
TEST(RoomsEndToEndTest, TheWhisperToysFirstVisitTipShowsOnceAlsoAcrossARestart) {
    EndToEnd e2e;
    const char* firstVisit = "这是沈川留给你的录音机，里面存着沈川想对你说的悄悄话。";
    // From the main screen into character 1's room (its entry dialogue read when it comes), then
    // the toy; what the toy screen listed.
    const auto openTheToy = [&] {
        std::string out = e2e.Run("click map\nstep 6\n" + std::string(EndToEnd::kDragMapRight) +
                                  "click BigMapCanvas/BigMapSceneView/RawImage/SceneBtn_1018/sceneBtn\nstep 3");
        e2e.StepUntil([] { return UIMgr::GetPanel<StandingPicDialogPanel>() != nullptr || UIMgr::GetPanel<PlayerRoomPanel>() != nullptr; }, 10);
        if (UIMgr::GetPanel<StandingPicDialogPanel>()) out += e2e.Run("step 2") + e2e.TapThroughDialogue();
        e2e.StepUntil([] { return UIMgr::GetPanel<PlayerRoomPanel>() != nullptr; }, 10);
        out += e2e.Run("step 3");
        if (UIMgr::GetPanel("RewardPanel")) out += e2e.Run("click UIRoot/Canvas/TopLayer/RewardPanel/content/oK\nstep 1");
        out += e2e.Run("step 1\nclick bottomRoot/whisperBtn\nstep 2");
        e2e.StepUntil([] { return UIMgr::GetPanel("WhisperPanel") != nullptr; }, 5);
        return out + e2e.Run("step 2\nshow");
    };
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    std::string out = openTheToy();
    ASSERT_NE(UIMgr::GetPanel("WhisperPanel"), nullptr) << out << e2e.Run("screens");
    EXPECT_NE(out.find(firstVisit), std::string::npos) << out << "\nthe first visit";
    // The toy tells the server of the first visit as it shows the tip; the record is what the
    // server owes it, so the road waits for it rather than reading it at a set moment.
    const auto toyState = [&] {
        return e2e.server().WithState([](LocalServerState& s) {
            for (const auto& c : *s.player->characters())
                if (c->id() == 1) return c->whisper_state();
            return -9;
        });
    };
    EXPECT_TRUE(e2e.StepUntil([&] { return toyState() == 1; }, 10)) << "recorded: whisper_state " << toyState();

    ASSERT_TRUE(e2e.RestartProgram()) << e2e.Transcript();
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    out = openTheToy();
    ASSERT_NE(UIMgr::GetPanel("WhisperPanel"), nullptr) << out << e2e.Run("screens");
    EXPECT_EQ(out.find(firstVisit), std::string::npos) << out << "\nno tip at a later visit";
}

}  // namespace
}  // namespace Norvane::App
