/*
 * Drives the player service over a connection to a fake server and checks what it sends, stores
 * and announces. A test sets the server's answers by tag, raises a game event or calls a Request
 * method, and pumps until no request is pending. The received requests, the stored fields and the
 * counted events are compared after that. Result 0 in an answer stands for success, another number
 * for a refusal. The last test runs the other way: the server pushes a record that nobody asked
 * for.
 */
#include "player/PlayerInfoProxy.h"

#include "core/boot/GamePlayManager.h"
#include "core/events/EventArgs.h"
#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/services/ProxyManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "net/NetTestSupport.h"
#include "player/PlayerFeature.h"
#include "player/PlayerTestSupport.h"
#include "protocol/SprotoType/LoginData.h"
#include "protocol/SprotoType/MessageSkinData.h"
#include "protocol/SprotoType/PChangeCpNickName.h"
#include "protocol/SprotoType/PChangeMessageSkin.h"
#include "protocol/SprotoType/PCpPart.h"
#include "protocol/SprotoType/PGetMessageSkins.h"
#include "protocol/SprotoType/PGetTaskCardDatas.h"
#include "protocol/SprotoType/PLogin.h"
#include "protocol/SprotoType/PSetMainCharacter.h"
#include "protocol/SprotoType/PUpdatePlayerData.h"
#include "protocol/SprotoType/PVerifyIdName.h"
#include "protocol/SprotoType/PlayerData.h"
#include "protocol/SprotoType/TaskCardData.h"
#include "testkit/Answer.h"
#include "ui/dialogs/MessageBox.h"

namespace Norvane {
namespace {

using testkit::FakeGameServer;

using testkit::Answer;

// Each test gets its own fixture with the services started and a connection open. A fatal failure
// in SetUp keeps the test body from running, so the tests use proxy without checking it for null.
class PlayerRequestsTest : public nettest::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        PlayerFeature::Install();
        ProxyManager::Instance()->Init();
        proxy = ProxyManager::GetProxy<PlayerInfoProxy>();
        ASSERT_NE(proxy, nullptr);
        ASSERT_TRUE(ConnectNow());
    }
    // The requests the server received, by tag, in arrival order.
    std::vector<int> Tags() {
        std::vector<int> tags;
        for (const auto& r : server.Received()) tags.push_back(r.tag);
        return tags;
    }
    template <class P>
    std::shared_ptr<typename P::request> LastSent() {
        // A later match overwrites an earlier one, so the newest request of this type remains.
        // Null comes back when none has arrived, which is why the login test asserts the pointer
        // before reading through it.
        std::shared_ptr<typename P::request> last;
        for (const auto& r : server.Received())
            if (r.tag == P::Tag) last = std::dynamic_pointer_cast<typename P::request>(r.record);
        return last;
    }
    // Waits until nothing is pending.
    bool Settled() { return PumpUntil([] { return NetSender::PendingCount() == 0; }); }

    // Borrowed from ProxyManager, not owned; the push test makes its last use of it before UnInit.
    PlayerInfoProxy* proxy = nullptr;
};

TEST_F(PlayerRequestsTest, LoginCompleteFetchesSkinsThenTaskCards) {
    server.SetHandler(Protocol::PGetMessageSkins::Tag, Answer<SprotoType::PGetMessageSkins>(0, [](auto& rsp) {
        auto skins = std::make_shared<std::vector<std::shared_ptr<SprotoType::MessageSkinData>>>();
        // Pairs of id and state. The service must take the skin with state 1, here id 4, as the
        // one in use.
        for (auto [id, state] : {std::pair{3, 0}, std::pair{4, 1}}) {
            auto s = std::make_shared<SprotoType::MessageSkinData>();
            s->set_id(id);
            s->set_state(state);
            skins->push_back(s);
        }
        rsp.set_data(skins);
    }));
    server.SetHandler(Protocol::PGetTaskCardDatas::Tag, Answer<SprotoType::PGetTaskCardDatas>(0, [](auto& rsp) {
        auto card = std::make_shared<SprotoType::TaskCardData>();
        card->set_id(101);
        rsp.set_data(std::make_shared<std::vector<std::shared_ptr<SprotoType::TaskCardData>>>(1, card));
    }));
    std::vector<int> events;
    EventToken a = QEventSystem::Subscribe(GameSystemEvents::OnMessageSkinDataUpdate, [&](int k, const EventArgs&) { events.push_back(k); });
    EventToken b = QEventSystem::Subscribe(GameSystemEvents::OnTaskDataUpdate, [&](int k, const EventArgs&) { events.push_back(k); });

    QEventSystem::SendEvent(GameSystemEvents::OnLoginComplete);
    ASSERT_TRUE(Settled());
    // Narrowed to the two tags under test, so other requests sent on login completion can't
    // disturb the comparison, while the order of these two still counts.
    std::vector<int> mine;
    for (int tag : Tags())
        if (tag == Protocol::PGetMessageSkins::Tag || tag == Protocol::PGetTaskCardDatas::Tag) mine.push_back(tag);
    EXPECT_EQ(mine, (std::vector<int>{Protocol::PGetMessageSkins::Tag, Protocol::PGetTaskCardDatas::Tag}));
    EXPECT_EQ(proxy->msgSkinData->size(), 2u);
    EXPECT_EQ(proxy->msgSkinId, 4);
    ASSERT_EQ(proxy->taskCardDatas->size(), 1u);
    EXPECT_EQ(proxy->taskCardDatas->front()->id(), 101);
    // Both listeners push into one list, so it proves the order of the two events as well as their
    // number.
    EXPECT_EQ(events, (std::vector<int>{2040, 2002}));

    // A refused fetch changes nothing.
    server.SetHandler(Protocol::PGetMessageSkins::Tag, Answer<SprotoType::PGetMessageSkins>(5));
    server.SetHandler(Protocol::PGetTaskCardDatas::Tag, Answer<SprotoType::PGetTaskCardDatas>(5));
    QEventSystem::SendEvent(GameSystemEvents::OnLoginComplete);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(proxy->msgSkinData->size(), 2u);
    EXPECT_EQ(proxy->taskCardDatas->size(), 1u);
    // Still the two events of the first round: replies with result 5 raise neither of them.
    EXPECT_EQ(events.size(), 2u);
}

// Runs a refused login (7) and then an accepted one (0) on the same service. The refused one has
// to come first: the accepted one leaves playerInfo and the stored openid set, and the checks for
// null and for an empty string would then fail.
TEST_F(PlayerRequestsTest, ItsOwnLoginStoresTheRecordNamesThePlatformAndCompletes) {
    auto* gpm = Engine::GameObject::Create("GamePlayManager")->AddComponent<GamePlayManager>();
    Engine::Application::Settings().platform = "Android";
    Engine::Application::Settings().operatingSystem = "Android OS 12";
    struct Case {
        int result;
        bool completes;
    } cases[] = {{7, false}, {0, true}};
    for (const Case& c : cases) {
        server.SetHandler(Protocol::PLogin::Tag, Answer<SprotoType::PLogin>(c.result, [](auto& rsp) {
            auto player = std::make_shared<SprotoType::PlayerData>();
            player->set_open_id("srv-open");
            player->set_uid(88);
            rsp.set_data(player);
        }));
        // Counter and listener belong to one case, so the count starts from 0 each time.
        int completed = 0;
        EventToken done = QEventSystem::Subscribe(GameSystemEvents::OnLoginComplete, [&](int, const EventArgs&) { ++completed; });
        auto data = std::make_shared<SprotoType::LoginData>();
        data->set_open_id("guest-1");
        QEventSystem::SendEvent(GameSystemEvents::OnLogin, EventArgs{data});
        // Read straight after the event, before the test pumps: the status must be 1 without
        // waiting for the reply, in the refused case too.
        EXPECT_EQ(gpm->LoginStatus, 1);
        // The server's count runs on over both cases: one PLogin after the first, two after the
        // second.
        ASSERT_TRUE(ServerGot(Protocol::PLogin::Tag, c.completes ? 2 : 1));
        ASSERT_TRUE(Settled());
        auto sent = LastSent<SprotoType::PLogin>();
        ASSERT_TRUE(sent && sent->login_data());
        // The test filled in only the open id, so the platform and the system version must have
        // been added from the application settings before sending.
        EXPECT_EQ(sent->login_data()->os(), "Android");
        EXPECT_EQ(sent->login_data()->os_version(), "Android OS 12");
        EXPECT_EQ(completed, c.completes ? 1 : 0) << c.result;
        EXPECT_EQ(proxy->playerInfo != nullptr, c.completes);
        // The stored id must be the server's srv-open, not the guest-1 that was sent.
        EXPECT_EQ(Engine::Preferences::GetString("openid"), c.completes ? "srv-open" : "");
    }
    // Another first argument is no login.
    QEventSystem::SendEvent(GameSystemEvents::OnLogin, EventArgs{std::string("guest")});
    EXPECT_EQ(server.CountOf(Protocol::PLogin::Tag), 2u);
}

TEST_F(PlayerRequestsTest, RequestsCallBackOnSuccessAndHandOnTheRepliesTheCallerAsksFor) {
    playertest::WriteTable(world, "DocTable", R"({"id":1501,"content":"你和{0}的恋人关系已解除"})");
    playertest::WriteTable(world, "CharacterTable", R"({"id":2,"type":1,"name":"Quen"})");
    // The results are chosen to show each kind of callback: 0 lets the plain ones run, 3 must hold
    // one back, and 9 and 4 must still reach the callers who asked for the reply or its number.
    server.SetHandler(Protocol::PChangeMessageSkin::Tag, Answer<SprotoType::PChangeMessageSkin>(0));
    server.SetHandler(Protocol::PSetMainCharacter::Tag, Answer<SprotoType::PSetMainCharacter>(3));
    server.SetHandler(Protocol::PChangeCpNickName::Tag, Answer<SprotoType::PChangeCpNickName>(9));
    server.SetHandler(Protocol::PVerifyIdName::Tag, Answer<SprotoType::PVerifyIdName>(4));
    server.SetHandler(Protocol::PCpPart::Tag, Answer<SprotoType::PCpPart>(0));
    // Gives the list an entry whose state would change if the service edited the list on its own;
    // skin 5 itself is not in it.
    auto held = std::make_shared<SprotoType::MessageSkinData>();
    held->set_id(1);
    held->set_state(1);
    proxy->msgSkinData->push_back(held);

    // The callbacks capture these by reference and run while Settled pumps, so they must outlive
    // that wait.
    int skinDone = 0, mainDone = 0, breakupDone = 0;
    RecordPtr nickReply;
    int verified = 0;
    proxy->RequestChangeMsgSkin(5, [&] { ++skinDone; });
    proxy->RequestMainChr(2, [&] { ++mainDone; });
    proxy->RequestNickNameModify(2, "小Q", [&](const RecordPtr& r) { nickReply = r; });
    proxy->RequestVerifyIdName("name", "id-no", "2", [&](int result) { verified = result; });
    proxy->RequestCpBreakup(2, [&] { ++breakupDone; });
    ASSERT_TRUE(Settled());

    EXPECT_EQ(skinDone, 1);
    EXPECT_EQ(proxy->msgSkinId, 5);
    EXPECT_EQ(proxy->msgSkinData->front()->state(), 1) << "the list waits for the server's push";
    EXPECT_EQ(mainDone, 0) << "a refused request calls nobody back";
    auto nick = std::dynamic_pointer_cast<SprotoType::PChangeCpNickName::response>(nickReply);
    ASSERT_NE(nick, nullptr);
    EXPECT_EQ(nick->result(), 9);
    EXPECT_EQ(LastSent<SprotoType::PChangeCpNickName>()->nick_name(), "小Q");
    EXPECT_EQ(verified, 4);
    EXPECT_EQ(LastSent<SprotoType::PVerifyIdName>()->id_verify_real_type(), "2");
    EXPECT_EQ(breakupDone, 1);
    MessageBox* box = MessageBox::Current();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->current().mTitleTxt, "提示");
    // Row 1501 of DocTable with {0} replaced by Quen, the name of character 2.
    EXPECT_EQ(box->current().mContentTxt, "你和Quen的恋人关系已解除");
}

TEST_F(PlayerRequestsTest, APushFromTheServerReachesTheRecord) {
    // Starts from an empty record, so the 321 read below can only come from the push.
    proxy->playerInfo = std::make_shared<SprotoType::PlayerData>();
    auto push = std::make_shared<SprotoType::PUpdatePlayerData::request>();
    auto data = std::make_shared<SprotoType::PlayerData>();
    data->set_diamond(321);
    push->set_data(data);
    int updates = 0;
    EventToken t = QEventSystem::Subscribe(GameSystemEvents::OnPlayerDataUpdate, [&](int, const EventArgs&) { ++updates; });
    server.Push(Protocol::PUpdatePlayerData::Tag, push);
    ASSERT_TRUE(PumpUntil([&] { return updates == 1; }));
    EXPECT_EQ(proxy->GetAccount(1), 321);

    // Removed with a restart: the push, which the connection still takes and announces, no longer
    // reaches a service.
    int arrived = 0;
    // Adds 1 when argument 0 is the pushed tag and 0 otherwise, so another server request can't
    // end the wait below early.
    EventToken announced = QEventSystem::Subscribe(GameSystemEvents::OnReceivedServerRequest, [&](int, const EventArgs& a) {
        arrived += *EventArg::Get<std::int32_t>(a, 0) == Protocol::PUpdatePlayerData::Tag;
    });
    ProxyManager::Instance()->UnInit();
    server.Push(Protocol::PUpdatePlayerData::Tag, push);
    // This wait proves that the second push came in; without it an unchanged count could just mean
    // that nothing had arrived yet.
    ASSERT_TRUE(PumpUntil([&] { return arrived == 1; }));
    EXPECT_EQ(updates, 1);
}

}  // namespace
}  // namespace Norvane
