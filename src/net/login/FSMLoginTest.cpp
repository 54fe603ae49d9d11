#include "net/login/FSMLogin.h"

#include "net/ConnectionRestart.h"
#include "net/login/ChannelRealName.h"

#include "net/NetActivity.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "core/boot/GamePlayManager.h"
#include "core/boot/ManagerRegistry.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/ProtectedStorage.h"
#include "net/NetSender.h"
#include "net/NetTestSupport.h"
#include "net/http/HttpProtoco.h"
#include "net/login/LoginTestSupport.h"
#include "net/login/LoginUi.h"
#include "net/login/LoginRecord.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/LoginData.h"
#include "protocol/SprotoType/PLogin.h"
#include "protocol/SprotoType/PlayerData.h"

namespace Norvane {
namespace {

// Builds the profile the server returns. Its codes differ from those the tests send, so a check
// can tell which side a stored value came from. The default state 0 passes the real-name check.
std::shared_ptr<SprotoType::PlayerData> Player(int characters, int idVerifyState = 0) {
    auto p = std::make_shared<SprotoType::PlayerData>();
    p->set_uid(77);
    p->set_open_id("srv-open");
    p->set_auth_code("srv-code");
    p->set_nick_name("Ann");
    p->set_id_verify_state(idVerifyState);
    auto list = std::make_shared<std::vector<std::shared_ptr<SprotoType::CharacterData>>>();
    for (int i = 0; i < characters; ++i) list->push_back(std::make_shared<SprotoType::CharacterData>());
    p->set_characters(list);
    return p;
}

// Sets up a start-up object aimed at the fake server, the ports the login uses, and a server that
// accepts logins by default.
class FSMLoginTest : public nettest::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        loginStatus = 0;
        auto* go = Engine::GameObject::Create("GamePlayManager");
        gpm = go->AddComponent<GamePlayManager>();
        gpm->Host = "127.0.0.1";
        gpm->Port = server.port();
        // With enciphering off, GameLoginState sends PLogin straight away, without asking for a
        // cipher first.
        gpm->NetEncryption = false;
        Ports::Stand<LoginUi>(std::make_shared<Ui>(*this));
        player = logintest::StandPlayer();
        // Holds a reference to the fixture's needRealName, so a test can change the channel's row
        // after the port has been set up.
        struct Channels : ChannelRealName {
            explicit Channels(std::optional<int>& n) : need(n) {}
            std::optional<int> NeedRealName(int) override { return need; }
            std::optional<int>& need;
        };
        Ports::Stand<ChannelRealName>(std::make_shared<Channels>(needRealName));
        // Default answer: accepted, with the 8 characters the login expects. Tests that need
        // another outcome call ReplyWith again.
        ReplyWith(Player(8));
    }
    // Sets the answer to later PLogin requests. A null player leaves the data field unset, which
    // is how a reply with result 0 and no profile is made.
    void ReplyWith(std::shared_ptr<SprotoType::PlayerData> player, int result = 0) {
        server.SetHandler(Protocol::PLogin::Tag, [player, result](const testkit::FakeGameServer::Request&) {
            auto rsp = std::make_shared<SprotoType::PLogin::response>();
            rsp->set_result(result);
            if (player) rsp->set_data(player);
            return testkit::FakeGameServer::Reply{rsp, 0, {}};
        });
    }
    // One step of 0.1 s as the login panel does it, with the network drained first.
    void Step() {
        // The frame runs with zero time, so network events are delivered first and the machine's
        // own time moves by the 0.1 s below.
        world.StepFrames(1, 0.0);
        FSMLogin::Instance().OnUpdate(0.1f);
    }
    // Steps until the machine reaches the state (or stops), waiting for the server in between.
    bool StepUntil(const std::function<bool()>& cond, int maxSteps = 200) {
        // The waits of one call share a budget: a wait that never ends (a connect the machine
        // has given up on) costs it once, not once per step.
        const auto budget = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // The condition is tested before a step is made, so one that already holds costs no step.
        // The default 200 steps stand for 20 s of machine time, twice the login's time limit.
        for (int i = 0; i < maxSteps; ++i) {
            if (cond()) return true;
            // The machine's own clock does not move while a request waits for the server, so a
            // loaded machine never passes for a lost reply.
            WaitForPeer(budget);
            Step();
        }
        return cond();
    }
    // Runs frames in real time while a request is unanswered, without stepping the login machine.
    // It gives up after 5 s or at the caller's budget, whichever comes first, so a reply held on
    // purpose cannot hang a test.
    void WaitForPeer(std::chrono::steady_clock::time_point budget) {
        const auto until = std::min(budget, std::chrono::steady_clock::now() + std::chrono::seconds(5));
        while (ClientWaitsForPeer() && std::chrono::steady_clock::now() < until) {
            world.StepFrames(1, 0.0);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
    // An empty string stands for a machine with no current state.
    std::string Current() {
        auto* s = FSMLogin::Instance().CurrentState();
        return s ? s->name : "";
    }
    // Gives the login data of the first PLogin the server received, or null when none came. After
    // several logins it is still the oldest one.
    std::shared_ptr<SprotoType::LoginData> SentLoginData() {
        for (const auto& r : server.Received())
            if (r.tag == Protocol::PLogin::Tag)
                if (auto req = std::dynamic_pointer_cast<SprotoType::PLogin::request>(r.record)) return req->login_data();
        return nullptr;
    }

    // A box as the login showed it. Its callback is stored and not run, so the machine stays where
    // it is until the test closes the box.
    struct Shown {
        std::string text;
        LoginUi::Done done;
    };
    // The boxes, the screens and the restarts of the login flow, recorded.
    struct Ui : LoginUi {
        explicit Ui(FSMLoginTest& t) : t(t) {}
        void MessageBox(const std::string& text, Done done) override { t.boxes.push_back({text, done}); }
        // Recorded as text, so code 12 can be compared as "error 12" in the same list as the
        // message boxes.
        void ErrorBox(int code, Done done) override { t.boxes.push_back({"error " + std::to_string(code), done}); }
        void Toast(const std::string&) override {}
        void OpenLoadingMask() override {}
        void CloseLoadingMask() override {}
        void OpenIdentification() override { ++t.identificationOpened; }
        void ShowAutoLogin(bool) override { ++t.autoShown; }
        void ShowManualLogin() override { ++t.manualShown; }
        void PanelLog(const std::string&) override {}
        // Counts the request without restarting anything; the restart test calls the start-up
        // object's own Reload instead.
        void Reload() override { ++t.reloads; }
        void Quit() override {}
        FSMLoginTest& t;
    };
    std::shared_ptr<logintest::SendingPlayer> player;
    // Points to the current start-up object and must be fetched again after a restart, which
    // builds a new one.
    GamePlayManager* gpm = nullptr;
    std::vector<Shown> boxes;
    int manualShown = 0, autoShown = 0, identificationOpened = 0;
    // Empty means the channel has no row, which is also the default for these tests.
    std::optional<int> needRealName;
};

// Follows a record login from end to end: what is sent, what the server's answer changes in
// storage, and the final message.
TEST_F(FSMLoginTest, StoredAccountRecordLogsInWithoutChoiceAndSendsItsCodes) {
    // Type 2 is the account login, one of the types CheckLoginRecordState accepts for replay.
    LoginRecord::Write({2, "acc-open", "acc-code"});
    FSMLogin::Instance().Start();
    ASSERT_TRUE(StepUntil([&] { return !FSMLogin::Instance().IsRunning(); }));
    auto sent = SentLoginData();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->open_id(), "acc-open");
    EXPECT_EQ(sent->auth_code(), "acc-code");
    EXPECT_EQ(sent->login_type(), 2);
    // Neither login screen appeared, so the record alone carried the login.
    EXPECT_EQ(manualShown + autoShown, 0);
    EXPECT_EQ(server.CountOf(Protocol::PReceivedAllLoginData::Tag), 1u);
    // The record now holds what the server returned; the code stays out of the preferences.
    auto stored = LoginRecord::Read();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->open_id, "srv-open");
    EXPECT_EQ(stored->auth_code, "srv-code");
    // The preference holds the type and the open id but no auth code, although Read above returned
    // one.
    EXPECT_EQ(Engine::Preferences::GetString(LoginRecord::Key), R"({"login_type":2,"open_id":"srv-open"})");
    EXPECT_EQ(Engine::Preferences::GetInt("lastlogintype", -1), 2);
    EXPECT_EQ(Engine::Preferences::GetString("openid"), "srv-open");
    EXPECT_EQ(gpm->loginType, LoginType::Account);
    // The status changes when the reply to the final message arrives, which may be after the
    // machine has stopped, hence the extra steps.
    EXPECT_TRUE(StepUntil([&] { return gpm->LoginStatus == 2; }, 50));
}

// Both ways to miss the record login end at the manual choice, but they differ in loginInfo: a
// record of another type is read and kept, while switched-off automatic login leaves it unread.
TEST_F(FSMLoginTest, RecordOfOtherKindOrAutoLoginOffShowsTheManualChoice) {
    LoginRecord::Write({6, "hw", "c"});  // a channel login, on a host without that channel
    FSMLogin::Instance().Start();
    ASSERT_TRUE(StepUntil([&] { return manualShown == 1; }));
    EXPECT_TRUE(FSMLogin::Instance().loginInfo.has_value());

    // Frees the first machine so the second half starts anew. The fixture's counters go on, which
    // is why the next wait is for 2.
    FSMLogin::UnInit();
    LoginRecord::Write({2, "acc", "c"});
    gpm->AutoLogin = false;
    FSMLogin::Instance().Start();
    ASSERT_TRUE(StepUntil([&] { return manualShown == 2; }));
    EXPECT_FALSE(FSMLogin::Instance().loginInfo.has_value());
    // Showing the choice sends nothing; PLogin has to wait for an account answer.
    EXPECT_EQ(server.CountOf(Protocol::PLogin::Tag), 0u);
}

// Reading a record that still has its code in the preferences moves the code to protected storage
// and rewrites the preference without it. Clear empties both places, and text that is not JSON
// reads as no record.
TEST_F(FSMLoginTest, LegacyRecordMovesTheCodeToProtectedStorage) {
    Engine::Preferences::SetString(LoginRecord::Key, R"({"login_type":2,"open_id":"o","auth_code":"old-code"})");
    auto info = LoginRecord::Read();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->auth_code, "old-code");
    EXPECT_EQ(Engine::Preferences::GetString(LoginRecord::Key), R"({"login_type":2,"open_id":"o"})");
    EXPECT_EQ(Engine::ProtectedStorage::GetString(LoginRecord::Key), "old-code");
    LoginRecord::Clear();
    EXPECT_FALSE(LoginRecord::Read());
    EXPECT_EQ(Engine::ProtectedStorage::GetString(LoginRecord::Key), "");
    Engine::Preferences::SetString(LoginRecord::Key, "not json");
    EXPECT_FALSE(LoginRecord::Read());
}

// Pins the exact step of the timeout, then lets the old reply arrive while the player is back at
// the login choice.
TEST_F(FSMLoginTest, NoReplyTimesOutAtTheHundredthStepAndALateReplyIsIgnored) {
    // The server takes the request but keeps its answer until ReleaseHeld.
    server.HoldReplies(Protocol::PLogin::Tag);
    FSMLogin::Instance().Start();
    ASSERT_TRUE(StepUntil([&] { return manualShown == 1; }));
    FSMLogin::Instance().OnSDKLoginSuccess(R"({"logintype":2,"openid":"g","code":"g","channel_user_data":""})");
    ASSERT_TRUE(StepUntil([&] { return Current() == FSMLogin::GameLogin; }));
    // Makes sure the request has reached the server, so that there is a held reply to release
    // later.
    ASSERT_TRUE(ServerGot(Protocol::PLogin::Tag, 1));
    int steps = 0;
    // Steps directly and not through StepUntil, which would wait in real time for the held reply
    // at each step. The cap of 150 ends the loop if no timeout comes.
    while (boxes.empty() && steps < 150) {
        Step();
        ++steps;
    }
    // The 100th step after entering times out and enters the error state, which shows the box.
    EXPECT_EQ(steps, 100);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "login time out.");
    // Closing the box finishes the error state, and the machine returns to the login choice.
    boxes[0].done();
    ASSERT_TRUE(StepUntil([&] { return manualShown == 2; }));

    // The held reply arrives now: it must not move the new login choice on by itself.
    server.ReleaseHeld();
    // The log line proves that the reply was delivered and dropped; without it the checks below
    // could pass because the reply had not come yet.
    ASSERT_TRUE(PumpUntil([&] { return world.LogContains("a login reply came after its attempt ended; ignored"); }));
    for (int i = 0; i < 5; ++i) Step();
    EXPECT_EQ(Current(), FSMLogin::SDKManualLogin);
    EXPECT_FALSE(FSMLogin::Instance().playerInfo);
}

// A code above 0 is shown by number, and a reply with result 0 but no profile by text. Both return
// to the login choice.
TEST_F(FSMLoginTest, RefusedAndEmptyRepliesFailTheLogin) {
    struct Case {
        std::shared_ptr<SprotoType::PlayerData> player;
        int result;
        std::string box;
    };
    // The first reply carries a full profile beside its code 12, which shows that the result is
    // judged before the data.
    const Case cases[] = {{Player(8), 12, "error 12"}, {nullptr, 0, "login data is empty."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        // A new machine per case, so playerInfo and the error fields start empty.
        FSMLogin::UnInit();
        boxes.clear();
        manualShown = 0;
        ReplyWith(c.player, c.result);
        FSMLogin::Instance().Start();
        ASSERT_TRUE(StepUntil([&] { return manualShown == 1; }));
        FSMLogin::Instance().OnSDKLoginSuccess(R"({"logintype":2,"openid":"g","code":"g","channel_user_data":""})");
        ASSERT_TRUE(StepUntil([&] { return !boxes.empty(); }));
        EXPECT_EQ(boxes[0].text, c.box);
        boxes[0].done();
        EXPECT_TRUE(StepUntil([&] { return manualShown == 2; }));
        // Both replies are turned down before the profile is taken over.
        EXPECT_FALSE(FSMLogin::Instance().playerInfo);
    }
}

// Holds back one request after the login and checks that the final message waits for it.
TEST_F(FSMLoginTest, ReceivedAllLoginDataWaitsForPendingRequests) {
    server.HoldReplies(Protocol::PHeartbeatReq::Tag);
    FSMLogin::Instance().Start();
    ASSERT_TRUE(StepUntil([&] { return manualShown == 1; }));
    FSMLogin::Instance().OnSDKLoginSuccess(R"({"logintype":2,"openid":"g","code":"g","channel_user_data":""})");
    ASSERT_TRUE(StepUntil([&] { return Current() == FSMLogin::LoginSuccess; }));
    // The heartbeat sent on login completion is pending while its reply is held: it is the one
    // request the client waits for, and the steps send nothing more.
    ASSERT_TRUE(ServerGot(Protocol::PHeartbeatReq::Tag, 1));
    // Ten steps are one second of machine time, enough to show the state waiting but far below its
    // time limit.
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_EQ(NetSender::PendingCount(), 1u);
    EXPECT_EQ(server.CountOf(Protocol::PReceivedAllLoginData::Tag), 0u);
    EXPECT_EQ(Current(), FSMLogin::LoginSuccess);
    server.ReleaseHeld();
    // With the heartbeat answered nothing is pending, so the state sends its message and the
    // machine runs to its end.
    ASSERT_TRUE(StepUntil([&] { return !FSMLogin::Instance().IsRunning(); }));
    PumpUntil([&] { return server.CountOf(Protocol::PReceivedAllLoginData::Tag) > 0; });
    EXPECT_EQ(server.CountOf(Protocol::PReceivedAllLoginData::Tag), 1u);
}

// Tries the channel's rule against the profile's state: identification opens for need 1 with state
// -1, and stays closed when either value differs or the row is missing.
TEST_F(FSMLoginTest, RealNameCheck) {
    struct Case {
        std::optional<int> need;
        int state;
        int opened;
    };
    for (const Case& c : {Case{1, -1, 1}, Case{1, 0, 0}, Case{0, -1, 0}, Case{std::nullopt, -1, 0}}) {
        SCOPED_TRACE(c.state);
        FSMLogin::UnInit();
        LoginRecord::Write({2, "acc", "c"});
        identificationOpened = 0;
        needRealName = c.need;
        ReplyWith(Player(8, c.state));
        FSMLogin::Instance().Start();
        // Accepts both endings, resting at the identification screen or stopping, so the count
        // below decides the case and not a failed wait.
        ASSERT_TRUE(StepUntil([&] {
            return Current() == FSMLogin::InnerIdentity || !FSMLogin::Instance().IsRunning();
        }));
        EXPECT_EQ(identificationOpened, c.opened);
        if (c.opened) {
            // The machine must stay put until the answer comes.
            for (int i = 0; i < 3; ++i) Step();
            EXPECT_TRUE(FSMLogin::Instance().IsRunning());
            FSMLogin::Instance().OnIdentificationSuccess(true);
            // Five steps are enough for the way from the identification screen through the success
            // state to the end.
            EXPECT_TRUE(StepUntil([&] { return !FSMLogin::Instance().IsRunning(); }, 5));
        }
    }
}

// Calls OnSDKLoginSuccess on a machine that was not started and looks at the loginData it builds,
// so no server is involved.
TEST_F(FSMLoginTest, AccountLoginOutcomeFields) {
    HttpProtoco::server_data list;
    list.settings.id_verify_real_type = "2";
    struct Case {
        std::string extra;
        bool hasState;
        int state;
        bool hasAge;
        int age;
    };
    // With the setting at "2", values that are missing or unreadable, such as "x" and an empty
    // text, are replaced by state 1 and age 19. As soon as one value can be read, nothing is
    // filled in: age "20" alone leaves the state unset.
    const Case cases[] = {
        {"", true, 1, true, 19},
        {R"(,"id_verify_state":"x","age":"")", true, 1, true, 19},
        {R"(,"id_verify_state":"1","age":"17")", true, 1, true, 17},
        {R"(,"age":"20")", false, 0, true, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.extra);
        gpm->ServerData = list;
        auto& fsm = FSMLogin::Instance();
        // The case's text goes in before the closing brace, so it adds members to an otherwise
        // equal answer.
        fsm.OnSDKLoginSuccess(R"({"logintype":2,"openid":"o","code":"k","channel_user_data":"u")" + c.extra + "}");
        ASSERT_TRUE(fsm.loginData);
        EXPECT_EQ(fsm.loginData->HasId_verify_state(), c.hasState);
        if (c.hasState) {
            EXPECT_EQ(fsm.loginData->id_verify_state(), c.state);
        }
        EXPECT_EQ(fsm.loginData->HasAge(), c.hasAge);
        if (c.hasAge) {
            EXPECT_EQ(fsm.loginData->age(), c.age);
        }
        EXPECT_EQ(fsm.loginData->open_id(), "o");
        EXPECT_EQ(fsm.loginData->auth_code(), "k");
        EXPECT_EQ(fsm.loginData->channel_user_data(), "u");
    }
    // Without the setting nothing is added; an unreadable answer fails the login.
    gpm->ServerData = HttpProtoco::server_data{};
    FSMLogin::Instance().OnSDKLoginSuccess(R"({"logintype":2,"openid":"o","code":"k","channel_user_data":""})");
    EXPECT_FALSE(FSMLogin::Instance().loginData->HasAge());
    // Emptied first, so the last check shows that the broken answer stored nothing.
    FSMLogin::Instance().loginData.reset();
    FSMLogin::Instance().OnSDKLoginSuccess("{broken");
    EXPECT_FALSE(FSMLogin::Instance().loginData);
}

// A restart while the login waits (for its connect, for the player service's reply, with its
// error box open) leaves nothing of the old run behind: after the restart a reconnect succeeds,
// the old run's continuations come back while the new run waits at the same point and do
// nothing, and the new run logs in. A continuation that reached the freed machine fails this
// test under the sanitizers.
TEST_F(FSMLoginTest, RestartWhileTheLoginWaitsLeavesTheOldRunsContinuationsInert) {
    // Registers the real connection and restart parts, since this test goes through an actual
    // Reload.
    NetworkManager::RegisterWithCore();
    Ports::Stand<NetRestart>(std::make_shared<ConnectionRestart>());
    // Ties freeing the login machine to the managers' shutdown. The check in restart that no
    // machine exists relies on this.
    ManagerRegistry::Register(ManagerId::FSMLogin, {}, [] { FSMLogin::UnInit(); });
    // A reference and not a copy, so replies that arrive later show up in it.
    std::vector<RpcRspHandler>& held = player->held;  // the player service's pending PLogin replies
    auto holdReplies = [&] {
        // Emptied so that index 0 is the old run's handler and index 1 the new run's.
        held.clear();
        player->hold = true;
    };
    auto goodReply = [] {
        auto rsp = std::make_shared<SprotoType::PLogin::response>();
        rsp->set_result(0);
        rsp->set_data(Player(8));
        return rsp;
    };
    // Starts with a stored account record, so the run reaches the server without a login choice.
    // Result 12 leads it to the error box instead.
    auto startWithRecord = [&](int result) {
        ReplyWith(Player(8), result);
        LoginRecord::Write({2, "acc", "c"});
        FSMLogin::Instance().Start();
    };
    auto restart = [&] {
        gpm->Reload();
        world.StepFrames(1, 0.0);  // the start scene is built again, with a new start-up object
        // The old object is gone with its scene; its settings have to be made again on the new
        // one.
        gpm = GamePlayManager::Instance();
        ASSERT_NE(gpm, nullptr);
        gpm->Host = "127.0.0.1";
        gpm->Port = server.port();
        gpm->NetEncryption = false;
        gpm->InitManager();
        ASSERT_FALSE(FSMLogin::Exists());
    };
    // A logged-in player's reconnect on the new run's connection manager, to the server the
    // old run connected to.
    auto reconnect = [&] {
        EXPECT_EQ(NetworkManager::Instance().m_port, server.port());
        // Counted beforehand, because earlier cases have already sent reconnects to the same
        // server.
        const std::size_t before = server.CountOf(Protocol::PReconnect::Tag);
        // Status 2 is what a finished login leaves behind; it is set by hand here and put back to
        // 0 so that the next login starts as a fresh one.
        loginStatus = 2;
        NetworkManager::ReConnect();
        EXPECT_TRUE(PumpUntil([&] { return server.CountOf(Protocol::PReconnect::Tag) > before; }));
        EXPECT_TRUE(PumpUntil([] { return NetLoadingPanel::SendingCount() == 0; })) << "the reply to PReconnect";
        loginStatus = 0;
        NetworkManager::DisConnected();
    };

    // One point at which a login can be waiting: how the old run gets there, and how the new run
    // passes it while the old callback fires.
    struct Case {
        const char* name;
        std::function<void()> oldRunWaits;
        std::function<void()> newRunLogsIn;  // meeting the old run's continuation on the way
    };
    const Case cases[] = {
        {"pending connect",
         [&] {
             startWithRecord(0);
             // The connect has started; its outcome is reported in a later frame.
             ASSERT_TRUE(StepUntil([&] { return Current() == FSMLogin::GameConnect; }));
         },
         [&] {
             startWithRecord(0);
             EXPECT_TRUE(StepUntil([&] { return !FSMLogin::Instance().IsRunning(); }));
         }},
        {"pending reply of the player service",
         [&] {
             holdReplies();
             startWithRecord(0);
             ASSERT_TRUE(StepUntil([&] { return held.size() == 1; }));
         },
         [&] {
             startWithRecord(0);
             ASSERT_TRUE(StepUntil([&] { return held.size() == 2; }));
             // The old run's reply is a good one, so if it were accepted the new run would visibly
             // move on.
             held[0](goodReply());
             for (int i = 0; i < 3; ++i) Step();
             EXPECT_EQ(Current(), FSMLogin::GameLogin) << "the old run's reply moved the new run on";
             EXPECT_FALSE(FSMLogin::Instance().playerInfo);
             // The new run's own reply, with the same content, does complete the login.
             held[1](goodReply());
             EXPECT_TRUE(StepUntil([&] { return !FSMLogin::Instance().IsRunning(); }));
             player->hold = false;
         }},
        {"error box open",
         [&] {
             boxes.clear();
             // The refusal keeps the old run in its error state, with the box's callback stored in
             // boxes[0].
             startWithRecord(12);
             ASSERT_TRUE(StepUntil([&] { return boxes.size() == 1; }));
         },
         [&] {
             startWithRecord(12);
             ASSERT_TRUE(StepUntil([&] { return boxes.size() == 2; }));
             // Closes the old run's box while the new run shows its own; the new run must stay in
             // its error state.
             boxes[0].done();
             for (int i = 0; i < 3; ++i) Step();
             EXPECT_EQ(Current(), FSMLogin::LoginError) << "the old run's box ended the new run's";
             const int shown = manualShown;
             boxes[1].done();
             ASSERT_TRUE(StepUntil([&] { return manualShown == shown + 1; }));
             // The server accepts from here on, so the login after the closed box can succeed.
             ReplyWith(Player(8));
             FSMLogin::Instance().OnSDKLoginSuccess(R"({"logintype":2,"openid":"g","code":"g","channel_user_data":""})");
             EXPECT_TRUE(StepUntil([&] { return !FSMLogin::Instance().IsRunning(); }));
         }},
    };
    // For each case: bring the old run to its waiting point, restart, prove that the connection
    // manager works again, then log in with the new run.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.oldRunWaits();
        restart();
        reconnect();
        c.newRunLogsIn();
        EXPECT_TRUE(FSMLogin::Instance().playerInfo);
        // Waits for the reply to the final message before restarting, so that it does not run into
        // the next case.
        EXPECT_TRUE(StepUntil([&] { return gpm->LoginStatus == 2; }, 50));
        restart();  // the next case starts from a fresh run
    }
}

// Pins the numbers behind the names: 6 logs in automatically, 20 is a known type that still uses
// the manual screen, and an unknown name gives -1.
TEST(FSMLoginChannels, ChannelNamesMapToLoginTypes) {
    EXPECT_EQ(FSMLogin::GetLoginType("huawei"), 6);
    EXPECT_EQ(FSMLogin::GetLoginType("tencent"), 20);
    EXPECT_EQ(FSMLogin::GetLoginType(""), -1);
    EXPECT_TRUE(FSMLogin::IsAutoChannelLogin(6));
    EXPECT_FALSE(FSMLogin::IsAutoChannelLogin(20));
    EXPECT_FALSE(FSMLogin::IsAutoChannelLogin(-1));
}

}  // namespace
}  // namespace Norvane
