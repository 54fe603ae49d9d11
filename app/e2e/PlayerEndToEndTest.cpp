// The player's profile in the running program: after a guest login against the local server the
// profile service holds the sample player, the chat skins and the goal board's task cards, the
// common service holds the server's new marks, and the main screen's top bar reads them: the
// name, the diamonds, the head's badge for the Avatar mark and the followed goal; the main
// screen's goal badge follows the task cards as the server pushes them, and a looked-at mark is
// reported back.
#include "app/testing/EndToEnd.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/services/CommonProxy.h"
#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "localserver/LocalServerState.h"
#include "mainscreen/MainPanel.h"
#include "player/PlayerInfoProxy.h"
#include "player/PlayerPropChangeData.h"
#include "player/RedPointSystem.h"
#include "player/ServerRedPoints.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/PCleanRedPoints.h"
#include "protocol/SprotoType/PUpdatePlayerData.h"
#include "protocol/SprotoType/PUpdateTaskCardData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "protocol/SprotoType/TaskCardData.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/CommonInfoView.h"

#include <gtest/gtest.h>

namespace Norvane::App {
namespace {

using namespace Norvane;

TEST(PlayerEndToEndTest, TheProfileTheMarksAndTheGoalsReachTheTopBar) {
    EndToEnd e2e;
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();

    // At login the profile service asked for the skins and task cards, then the common service
    // for the marks, before the login was acknowledged.
    std::vector<int> asked;
    for (const auto& r : e2e.server().Received())
        for (int tag : {Protocol::PLogin::Tag, Protocol::PGetMessageSkins::Tag, Protocol::PGetTaskCardDatas::Tag,
                        Protocol::PGetRedPoints::Tag, Protocol::PReceivedAllLoginData::Tag})
            if (r.tag == tag) asked.push_back(tag);
    EXPECT_EQ(asked, (std::vector<int>{Protocol::PLogin::Tag, Protocol::PGetMessageSkins::Tag,
                                       Protocol::PGetTaskCardDatas::Tag, Protocol::PGetRedPoints::Tag,
                                       Protocol::PReceivedAllLoginData::Tag}));

    PlayerInfoProxy* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    ASSERT_TRUE(player && player->playerInfo);
    EXPECT_EQ(player->playerInfo->nick_name(), "Guest");
    EXPECT_EQ(player->GetLevel(), 2);
    EXPECT_EQ(player->GetChars().size(), 8u);
    int met = 0;
    for (const auto& c : player->GetChars()) met += c->state() == 1;
    EXPECT_EQ(met, 4);
    EXPECT_EQ(player->msgSkinId, 1);
    EXPECT_EQ(player->taskCardDatas->size(), 4u);
    EXPECT_TRUE(ServerRedPoints::CheckRedPoint(RedPointModuleType::Avatar, 2));
    EXPECT_TRUE(ServerRedPoints::CheckRedPoint(RedPointModuleType::Mail, 0));

    // The main screen's top bar: the player's name, diamonds, the head's badge for the Avatar mark
    // and the followed goal (the first open task of level 2); the goal badge is off while task
    // 104 is open.
    const std::string top = "UIRoot/Canvas/Level1/MainPanel/common_info/";
    std::string out = e2e.Run("step 0.5");
    EXPECT_NE(out.find("screen MainPanel"), std::string::npos) << out;
    EXPECT_NE(out.find("text   " + top + "head/name \"Guest\""), std::string::npos) << out;
    EXPECT_NE(out.find("text   " + top + "res/diamond/diamond_num \"300\""), std::string::npos) << out;
    EXPECT_NE(out.find("text   " + top + "goal/goal_detail \"送Tavin礼物\""), std::string::npos) << out;
    MainPanel* main = UIMgr::GetPanel<MainPanel>();
    ASSERT_NE(main, nullptr);
    CommonInfoView* bar = main->commonInfo();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->followTaskId(), 104);
    Engine::GameObject* headBadge = e2e.Find(top + "head/headRedPoint");
    ASSERT_NE(headBadge, nullptr);
    EXPECT_TRUE(headBadge->activeSelf());
    Engine::GameObject* goalBadge = e2e.Find(top + "goal/RedPoint");
    ASSERT_NE(goalBadge, nullptr) << "the badge row of the goal button places its badge when the screen shows";
    EXPECT_FALSE(goalBadge->activeSelf()) << "task 104 is open";

    // The server completes the last task of the level: the goal badge on the main screen lights
    // and the bar shows the level as done.
    SprotoType::PUpdateTaskCardData::request done;
    auto card = std::make_shared<SprotoType::TaskCardData>();
    card->set_id(104);
    card->set_state(1);
    done.set_data(std::make_shared<std::vector<std::shared_ptr<SprotoType::TaskCardData>>>(1, card));
    e2e.server().Push<SprotoType::PUpdateTaskCardData>(done);
    ASSERT_TRUE(e2e.StepUntil([&] { return goalBadge->activeSelf(); }, 5));
    EXPECT_TRUE(RedPointSystem::GetActiveIncludeChild(PlayerInfoProxy::GoalBadge, {}));
    EXPECT_TRUE(bar->goal_completed()->activeSelf());

    // Character 2 rises and the diamonds grow: one property event, the bar counts up.
    std::vector<std::pair<int, int>> rises;
    EventToken token = QEventSystem::Subscribe(GameSystemEvents::OnPlayerPropUpdate, [&](int, const EventArgs& a) {
        if (const auto* c = EventArg::Get<std::shared_ptr<PlayerPropChangeData>>(a, 0))
            rises.emplace_back((*c)->chrId, (*c)->originalValue);
    });
    SprotoType::PUpdatePlayerData::request push;
    auto data = std::make_shared<SprotoType::PlayerData>();
    data->set_diamond(350);
    auto chr = std::make_shared<SprotoType::CharacterData>();
    chr->set_id(2);
    chr->set_rp(130);
    data->set_characters(std::make_shared<std::vector<std::shared_ptr<SprotoType::CharacterData>>>(1, chr));
    push.set_data(data);
    e2e.server().Push<SprotoType::PUpdatePlayerData>(push);
    ASSERT_TRUE(e2e.StepUntil([&] { return player->GetRP(2) == 130; }, 5));
    EXPECT_EQ(rises, (std::vector<std::pair<int, int>>{{2, 100}}));
    e2e.Step(2.5);
    EXPECT_EQ(bar->diamond_num()->text(), "350");

    // The player looks at the new head picture: the mark is reported and the server drops it.
    ServerRedPoints::ClickRedPoint(RedPointModuleType::Avatar, 2);
    ASSERT_TRUE(e2e.StepUntil([&] { return e2e.server().CountOf(Protocol::PCleanRedPoints::Tag) == 1; }, 5));
    auto clean = e2e.server().LastRequest<SprotoType::PCleanRedPoints>();
    ASSERT_TRUE(clean && clean->list());
    EXPECT_EQ(clean->module(), 13);
    EXPECT_EQ(*clean->list(), (std::vector<std::int32_t>{2}));
    QEventSystem::SendEvent(GameSystemEvents::OnPlayerDataUpdate, EventArgs{player->playerInfo});
    EXPECT_FALSE(bar->headRedPoint()->activeSelf());
    // Asked again, the server no longer marks it; the mail flag stays.
    ServerRedPoints::RequestGetAllRedPoint(*ProxyManager::GetProxy<CommonProxy>());
    ASSERT_TRUE(e2e.StepUntil([&] { return e2e.server().CountOf(Protocol::PGetRedPoints::Tag) == 2; }, 5));
    e2e.Step(0.5);
    EXPECT_FALSE(ServerRedPoints::CheckRedPoint(RedPointModuleType::Avatar));
    EXPECT_TRUE(ServerRedPoints::CheckRedPoint(RedPointModuleType::Mail, 0));

    // Nothing of the profile's road is missing on the server.
    for (const auto& line : e2e.world().Logs())
        EXPECT_EQ(line.text.find("no handler for"), std::string::npos) << line.text;
}

// The player-level requests come back as the server's pushes, which the profile service merges.
TEST(PlayerEndToEndTest, TheMainCharacterTheSkinAndTheCoupleRequestsReturnAsPushes) {
    EndToEnd e2e;
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    PlayerInfoProxy* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    ASSERT_NE(player, nullptr);

    bool mainSet = false, skinSet = false, verified = false;
    player->RequestMainChr(3, [&] { mainSet = true; });
    player->RequestChangeMsgSkin(2, [&] { skinSet = true; });
    player->RequestNickNameModify(2, "阿Q", nullptr);
    player->RequestVerifyIdName("Name", "110101199001011234", "2", [&](int result) { verified = result == 0; });
    ASSERT_TRUE(e2e.StepUntil([&] { return mainSet && skinSet && verified; }, 5));
    e2e.Step(0.5);
    EXPECT_EQ(player->playerInfo->main_chr(), 3);
    EXPECT_EQ(player->msgSkinId, 2);
    EXPECT_TRUE(player->HasMessageSkin(2));
    EXPECT_EQ(player->GetMessageSkinId(), 2) << "the pushed skins name the one in use";
    EXPECT_EQ(player->GetCharacterInfoById(2)->cp_nickname(), "阿Q");

    // A character the server does not know is refused: no callback, nothing changes.
    bool refused = true;
    player->RequestMainChr(42, [&] { refused = false; });
    e2e.Step(1);
    EXPECT_TRUE(refused);
    EXPECT_EQ(player->playerInfo->main_chr(), 3);
}

}  // namespace
}  // namespace Norvane::App
