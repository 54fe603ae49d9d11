/*
 * Runs the installed player feature against a test world and asks it questions the way other
 * layers do, through Ports, HttpManager and the table models. Each test installs the feature first
 * and then calls Start, which creates the services and fetches the two pointers the tests use.
 * Player data is mostly placed straight into the service, so no login is needed. What is compared
 * is the answer before and after such a change, which shows that the adapters read live data.
 */
#include "player/PlayerFeature.h"

#include "core/boot/DevicePlayer.h"
#include "core/boot/ManagerRegistry.h"
#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/services/CommonProxy.h"
#include "core/services/ProxyManager.h"
#include "engine/Finder.h"
#include "engine/GameObject.h"
#include "engine/HttpClient.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "net/NetReceiver.h"
#include "net/http/HttpManager.h"
#include "net/login/LoginPlayer.h"
#include "player/ArticleFacts.h"
#include "player/PlayerInfoProxy.h"
#include "player/PlayerTestSupport.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "protocol/SprotoType/TaskCardData.h"
#include "tables/ArticleAttrModel.h"
#include "tables/ItemModel.h"
#include "tables/TableEnvironment.h"
#include "testkit/HttpTestServer.h"
#include "testkit/WorldTest.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/widgets/CommonInfoView.h"
#include "ui/widgets/InfoBarFacts.h"
#include "ui/widgets/CommonTopBarInfo.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace Norvane {
namespace {

// Builds a level 2 player whose relationship points are id * 100: character 1 has 100 and
// character 2 has 200. The story-card test below depends on the level and on the 100.
std::shared_ptr<SprotoType::PlayerData> Guest() {
    auto p = std::make_shared<SprotoType::PlayerData>();
    p->set_uid(10001);
    p->set_open_id("guest-open");
    p->set_nick_name("Guest");
    p->set_diamond(300);
    p->set_gold(5000);
    p->set_head_id(1);
    p->set_level(2);
    auto chars = std::make_shared<std::vector<std::shared_ptr<SprotoType::CharacterData>>>();
    for (int id = 1; id <= 2; ++id) {
        auto c = std::make_shared<SprotoType::CharacterData>();
        c->set_id(id);
        c->set_rp(id * 100);
        chars->push_back(c);
    }
    p->set_characters(chars);
    return p;
}

class PlayerFeatureTest : public testkit::WorldTest {
protected:
    // Call it after PlayerFeature::Install, and again after each UnInit, since the pointers it
    // stores belong to the services of that run. It returns void because ASSERT_TRUE needs that.
    void Start() {
        ProxyManager::Instance()->Init();
        player = ProxyManager::GetProxy<PlayerInfoProxy>();
        common = ProxyManager::GetProxy<CommonProxy>();
        ASSERT_TRUE(player && common);
    }
    // Replaces the marked ids of one module in place and sends no event, so a view already on
    // screen has to be told separately. The module's list must exist, as it is dereferenced here.
    void Mark(int module, std::vector<std::int32_t> ids) { *common->redPoints.modules[module] = std::move(ids); }

    PlayerInfoProxy* player = nullptr;
    CommonProxy* common = nullptr;
};

TEST_F(PlayerFeatureTest, InstallPutsTheServiceInPlaceAndKeepsTheHooksOfTheLayersBelow) {
    PlayerFeature::Install();
    PlayerFeature::Install();  // a second install changes nothing
    Start();
    EXPECT_EQ(ProxyManager::GetProxy("PlayerInfoProxy"), player);
    EXPECT_EQ(player->ProxyName(), "PlayerInfoProxy");
    EXPECT_TRUE(ManagerRegistry::HasInit(ManagerId::RedPointSystem));
    EXPECT_TRUE(ManagerRegistry::HasUnInit(ManagerId::RedPointSystem));
    EXPECT_TRUE(NetReceiver::GetHandler<Protocol::PUpdateRedPointData>());
    EXPECT_TRUE(NetReceiver::GetHandler<Protocol::PUpdatePlayerData>());
    auto* login = Ports::Find<LoginPlayer>();
    ASSERT_NE(login, nullptr);

    // The login state machine's record lands in the service.
    auto guest = Guest();
    login->SetPlayerRecord(guest);
    EXPECT_EQ(player->playerInfo, guest);

    // After a restart the services are new and the hooks reach the new ones.
    ProxyManager::Instance()->UnInit();
    Start();
    // The empty record proves that this is a new service and not the one that held the guest.
    EXPECT_EQ(player->playerInfo, nullptr);
    // The login object was fetched before the restart and still reaches the new service, because
    // it looks the service up on each call.
    login->SetPlayerRecord(guest);
    EXPECT_EQ(player->playerInfo, guest);
}

TEST_F(PlayerFeatureTest, TheBarsTheBoxAndTheDeviceReportReadThePlayer) {
    PlayerFeature::Install();
    Start();
    InfoBarFacts* bars = Ports::Find<InfoBarFacts>();
    ASSERT_NE(bars, nullptr);
    EXPECT_FALSE(bars->Player()) << "no record yet";
    ASSERT_NE(Ports::Find<DevicePlayer>(), nullptr);
    EXPECT_FALSE(Ports::Find<DevicePlayer>()->Summary());
    // Set directly on the service, without an event; the adapters see it at the next question.
    player->playerInfo = Guest();

    auto state = bars->Player();
    ASSERT_TRUE(state);
    EXPECT_EQ(state->nickName, "Guest");
    EXPECT_EQ(state->diamond, 300);
    EXPECT_EQ(state->gold, 5000);
    EXPECT_EQ(state->level, 2);
    EXPECT_EQ(state->openId, "guest-open");
    MessageBox::Show("title", "content", nullptr, true);  // a box with the player's diamonds
    ASSERT_NE(MessageBox::Current(), nullptr);
    auto* diamonds = Engine::Find<Engine::Text>(MessageBox::Current()->gameObject(), "Views/MessageBoxNormal/diamondBtn/diamondNum");
    ASSERT_NE(diamonds, nullptr);
    EXPECT_EQ(diamonds->text(), "300");
    MessageBox::Current()->OnOK();
    ASSERT_TRUE(Ports::Find<DevicePlayer>()->Summary());
    EXPECT_EQ(Ports::Find<DevicePlayer>()->Summary()->nickname, "Guest");

    // The top bar itself: the name, the counts and the head's badge from the Avatar mark.
    auto* screen = Engine::GameObject::Create("screen");
    screen->AddComponent<Engine::RectTransform>();
    // The id in the avatar's list is the guest's head_id, 2 marks on the other hand the list's
    // content: any entry here makes the head's badge show.
    Mark(13, {2});
    CommonInfoView* bar = CommonInfoView::CreateCommonInfo(CommonInfoConfig(CommonInfoConfig::Top), screen->transform());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->nameText()->text(), "Guest");
    EXPECT_EQ(bar->diamond_num()->text(), "300");
    EXPECT_TRUE(bar->headRedPoint()->activeSelf());
    Mark(13, {});
    // Clearing the marks changes only the data. The event makes the bar read them again, after
    // which the badge is off.
    QEventSystem::SendEvent(GameSystemEvents::OnPlayerDataUpdate, EventArgs{player->playerInfo});
    EXPECT_FALSE(bar->headRedPoint()->activeSelf());
}

TEST_F(PlayerFeatureTest, TheGoalHooksReadTheTaskRecordsAndTables) {
    // Level 1 has a row with no tasks, level 2 has two tasks and level 3 has one. Levels 4, 7 and
    // 9 used below have no row at all, and task 202 has no card row.
    playertest::WriteTable(world, "TaskLevelTable",
                           R"({"id":1,"level":1,"taskList":""},{"id":2,"level":2,"taskList":"201;202"},{"id":3,"level":3,"taskList":"301"})");
    playertest::WriteTable(world, "TaskCardTable", R"({"id":201,"desc_short":"date Quen"})");
    PlayerFeature::Install();
    Start();
    InfoBarFacts& hooks = *Ports::Find<InfoBarFacts>();
    EXPECT_FALSE(hooks.HasTaskRecords());
    EXPECT_FALSE(hooks.IsGoalAllClear()) << "no player";
    player->playerInfo = Guest();

    auto card = [](int id, int state) {
        auto c = std::make_shared<SprotoType::TaskCardData>();
        c->set_id(id);
        c->set_state(state);
        return c;
    };
    // Each case gives the player's level, the task records as pairs of id and state, and the
    // expected answer. Of the states used, 0 keeps a goal open while 1 and 2 count as done.
    struct Case {
        int level;
        std::vector<std::pair<int, int>> cards;
        bool allClear;
    } cases[] = {
        {2, {{201, 1}, {202, 0}}, false},  // a task in progress
        {2, {{201, 1}, {202, 2}}, true},
        {2, {{201, 1}}, true},  // a task without a record counts as done
        {1, {{201, 1}}, false},  // a level without tasks is never all clear
        {9, {}, false},          // nor one without a row
    };
    for (const Case& c : cases) {
        player->playerInfo->set_level(c.level);
        // The list is emptied for each case, so records of the previous one cannot affect the
        // result.
        player->taskCardDatas->clear();
        for (auto [id, state] : c.cards) player->taskCardDatas->push_back(card(id, state));
        EXPECT_EQ(hooks.IsGoalAllClear(), c.allClear) << c.level << " " << c.cards.size();
        EXPECT_EQ(hooks.HasTaskRecords(), !c.cards.empty());
    }
    // The last case left no records, so one for 201 is added. Task 202 stays without one and has
    // to answer nullopt below, not 0.
    player->taskCardDatas->push_back(card(201, 1));
    EXPECT_EQ(hooks.LevelTasks(2), (std::vector<int>{201, 202}));
    EXPECT_TRUE(hooks.LevelTasks(7).empty());
    EXPECT_EQ(hooks.TaskState(201), 1);
    EXPECT_EQ(hooks.TaskState(202), std::nullopt);
    EXPECT_EQ(hooks.IsMaxLevel(3), true);
    EXPECT_EQ(hooks.IsMaxLevel(2), false);
    EXPECT_EQ(hooks.IsMaxLevel(4), std::nullopt);
    EXPECT_EQ(hooks.TaskDescShort(201), "date Quen");
    EXPECT_EQ(hooks.TaskDescShort(202), std::nullopt);
}

TEST_F(PlayerFeatureTest, MarkedItemsSortFirstAndTheCardListsReadLevelAndRelationship) {
    playertest::WriteTable(world, "ItemTable", R"({"id":1,"priority":5},{"id":2,"priority":7})");
    PlayerFeature::Install();
    Start();
    // The first number is the uid that badge marks refer to, the second the item id. So the stack
    // with uid 11 is of item 1, priority 5, and the other of item 2, priority 7.
    const ItemStack marked{11, 1, 1}, plain{12, 2, 1};
    const ItemModel& items = ItemModel::Instance();
    // A positive result puts the second stack first, here because 7 is higher than 5.
    EXPECT_GT(items.ComparerItemPriority(marked, plain, 0), 0) << "by priority while nothing is marked";
    Mark(6, {11});
    EXPECT_TRUE(TableEnvironment::ItemBadge(11));
    // 2^32 + 11 has the same lower 32 bits as 11, so a plain cast to int would wrongly find the
    // mark.
    EXPECT_FALSE(TableEnvironment::ItemBadge(std::int64_t{11} + (std::int64_t{1} << 32))) << "no wrap-around";
    EXPECT_LT(items.ComparerItemPriority(marked, plain, 0), 0) << "the marked entry goes 10000 ahead";
    // The mark adds 10000 to the item's priority of 5, which now beats the 7 of the other stack.
    EXPECT_EQ(items.CalcSortNum(marked), 10005);

    // Two story cards of character 1: the second needs level 3 and 150 relationship points.
    playertest::WriteTable(world, "ArticleAttrTable",
                           R"({"id":11,"chr":1,"type":1,"chp":1,"isNowVersion":true},
                              {"id":12,"chr":1,"type":1,"chp":2,"needTaskLevel":3,"needRP":150,"isNowVersion":true})");
    // Gives card 11 state 1 and card 12 state 0, so that card 12 hangs only on its level and
    // points.
    struct Articles final : ArticleFacts {
        std::optional<Record> RecordOf(int id) override { return Record{id == 11 ? 1 : 0, ""}; }
        int LastReadingId(int) override { return -1; }
    };
    Ports::Stand<ArticleFacts>(std::make_shared<Articles>());
    player->playerInfo = Guest();  // level 2, character 1 at 100 points
    // Asks the model again at each call, so every check sees the player's values of that moment.
    auto next = [] { return ArticleAttrModel::Instance().GetLastArticleAttrByCharAndType(1, ArticleType::NOW); };
    ASSERT_NE(next(), nullptr);
    EXPECT_EQ(next()->id, 11);
    // Level 3 now meets needTaskLevel, but character 1 still has 100 of the 150 points. Both
    // conditions must hold before card 12 is returned.
    player->playerInfo->set_level(3);
    EXPECT_EQ(next()->id, 11) << "still short of the points";
    (*player->playerInfo->characters())[0]->set_rp(150);
    EXPECT_EQ(next()->id, 12);
}

TEST_F(PlayerFeatureTest, TheFeedbackServiceSendsTheLoggedInPlayersIds) {
    testkit::HttpTestServer http;
    http.Body("/feedback/user/topic", R"({"ret":0})", "application/json");
    PlayerFeature::Install();
    Start();
    HttpManager::Settings settings = HttpManager::FromStartup();
    // The manager appends the rest of the path to this route, so the request arrives at
    // /feedback/user/topic, the path served above.
    settings.feedbackRoute = http.Url("/feedback");
    HttpManager::Instance().SetSettings(settings);
    player->playerInfo = Guest();
    bool done = false;
    HttpManager::Instance().ReqFeedbackTopics([&](const auto&) { done = true; });
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The test drives the client itself by polling until the callback has set done. The limit of
    // 20 seconds turns a lost reply into a failed check, not an endless wait.
    while (!done && std::chrono::steady_clock::now() < until) {
        Engine::HttpClient::Instance().Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(done);
    ASSERT_EQ(http.Requests().size(), 1u);
    // 10001 is the guest's uid, which reaches the request body through the player source given to
    // HttpManager at installation.
    EXPECT_NE(http.Requests().front().body.find("10001"), std::string::npos) << http.Requests().front().body;
    Engine::HttpClient::Dispose();
}

}  // namespace
}  // namespace Norvane
