// The login screen driven as a player meets it: server list from an HTTP service, the game
// server in process, the manual clock of the test world.
#include "net/login/LoginPanel.h"

#include "net/login/AlarmRinging.h"

#include "net/ConnectionRestart.h"
#include "net/NetActivity.h"

#include "core/boot/GamePlayManager.h"
#include "core/boot/ManagerRegistry.h"
#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/ProtectedStorage.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "net/NetTestSupport.h"
#include "net/login/FSMLogin.h"
#include "net/login/LoginTestSupport.h"
#include "net/login/OpenWebPage.h"
#include "net/login/OpeningGuide.h"
#include "net/login/LoginRecord.h"
#include "net/login/LoginUiBinding.h"
#include "net/login/SplashView.h"
#include "net/login/StartupServices.h"
#include "net/login/UserAgreementPanel.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/LoginData.h"
#include "protocol/SprotoType/PLogin.h"
#include "protocol/SprotoType/PlayerData.h"
#include "testkit/HttpTestServer.h"
#include "ui/dialogs/LoadingPanel.h"
#include "ui/panels/PanelParts.h"
#include "ui/panels/UIMgr.h"

#include <thread>

namespace Norvane {
namespace {

// The values ServeList splices into the server-list reply, as raw text without escaping: code goes
// in unquoted and must be a number, while the settings are JSON strings even when they look like
// numbers.
struct ListFields {
    std::string code = "0";
    std::string msg;
    // Any other text is placed between the brackets of the server array as it stands, so it must
    // be JSON objects joined by commas.
    std::string servers = "default";  // "default": one open server at the game port; "": none
    std::string useHotfit = "0";
    std::string encrypt = "0";
    std::string release = "0";
    std::string hotfixVersion;
    std::string notice;
    // Goes into the default server entry alone. The tests use 1 for a server that lets the
    // start-up go on and 2 for one that stops it with its state_desc.
    int state = 1;
};

// Each test gets a world with a local HTTP service for the server list and an in-process game
// server for the login. Boxes, toasts and reloads are recorded rather than shown, so a test reads
// them from the fields below and answers a box by calling its callback.
class LoginPanelTest : public nettest::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        loginStatus = 0;
        LoadingPanel::minLoadingTime = 0.2f;
        gpm = Engine::GameObject::Create("GamePlayManager")->AddComponent<GamePlayManager>();
        // Advice and announcement would hold up the start, so they are off here and the tests
        // about them switch them on.
        gpm->ShowAdvice = false;
        gpm->ShowAnnouncement = false;
        gpm->ServerUrl = http.Url("/paycenter/serverlist");
        LoginUiBinding::Install();
        NetworkManager::RegisterWithCore();
        Ports::Stand<NetRestart>(std::make_shared<ConnectionRestart>());
        // The recorder keeps a reference to this fixture and writes into its boxes and toasts.
        Ports::Stand<LoginUi>(std::make_shared<Ui>(*this));
        logintest::StandPlayer();
        Ports::Stand<StartupServices>(std::make_shared<DownloaderStartup>());
        // Each login request succeeds with result 0 and the same player, whose ids differ from the
        // ones the client sends. The eight characters are default-constructed, so no test can rely
        // on their contents.
        server.SetHandler(Protocol::PLogin::Tag, [](const testkit::FakeGameServer::Request&) {
            auto player = std::make_shared<SprotoType::PlayerData>();
            player->set_uid(5);
            player->set_open_id("srv-open");
            player->set_auth_code("srv-code");
            auto chars = std::make_shared<std::vector<std::shared_ptr<SprotoType::CharacterData>>>();
            for (int i = 0; i < 8; ++i) chars->push_back(std::make_shared<SprotoType::CharacterData>());
            player->set_characters(chars);
            auto rsp = std::make_shared<SprotoType::PLogin::response>();
            rsp->set_result(0);
            rsp->set_data(player);
            return testkit::FakeGameServer::Reply{rsp, 0, {}};
        });
        // A good list is in place before any panel opens. A test that needs another one calls
        // ServeList again, which must happen before the panel sends its request.
        ServeList({});
    }
    void TearDown() override {
        http.Stop();
        NetTest::TearDown();
    }

    void ServeList(const ListFields& f) {
        const std::string servers =
            f.servers == "default"
                ? R"([{"name":"Local","host":"127.0.0.1","port":)" + std::to_string(server.port()) +
                      R"(,"state":)" + std::to_string(f.state) + R"(,"state_desc":"server full"}])"
                : "[" + f.servers + "]";
        http.Body("/paycenter/serverlist",
                  R"({"code":)" + f.code + R"(,"msg":")" + f.msg + R"(","notice_url":")" + f.notice + R"(","hotfit":"",)" +
                      R"("hotfix_version":")" + f.hotfixVersion + R"(","settings":{"valid":"1","release":")" +
                      f.release + R"(","id_verify_real_type":"","use_hotfit":")" + f.useHotfit +
                      R"(","use_proto_encrypt":")" + f.encrypt + R"("},"update_info":{"update_url":""},)" +
                      R"("server_list":)" + servers + "}",
                  "application/json");
    }

    // What a restart tears down before the next start initialises the managers again.
    static void EndRun() {
        // A test that starts the panel several times calls this between passes, after the old
        // panel has gone, so that the next pass initialises its managers from the beginning.
        for (ManagerId id : ManagerRegistry::UnInitOrder) ManagerRegistry::RunUnInit(id);
    }
    // Opening takes effect over frames, so this steps the world until the panel can be found. The
    // result is null when it does not turn up within Run's limit.
    LoginPanel* Open() {
        UIMgr::OpenPanel<LoginPanel>(UILevel::Level1);
        Run([] { return UIMgr::GetPanel<LoginPanel>() != nullptr; });
        return UIMgr::GetPanel<LoginPanel>();
    }
    // Runs frames of the manual clock until cond holds (the HTTP service and the game server
    // answer on their own threads in between); false when it never does.
    // Runs frames of 1/60 s until cond holds; while a request waits for the test server, game
    // time holds back (the world's pacing), so a slow machine never passes for a lost reply.
    bool Run(const std::function<bool()>& cond, int maxFrames = 20000) {
        // Installed on each call, before stepping, so that even the first frame of this wait is
        // paced by open requests.
        world.SetPeerBusy(&ClientWaitsForPeer);
        // The frame limit becomes game seconds: the default 20000 gives about 333 s, 600 gives 10
        // s and 10 gives about 0.17 s. Short limits suit changes that need just a few frames, or
        // checks that something does not happen.
        return world.StepUntil(cond, maxFrames / 60.0);
    }
    // A missing widget and an inactive one both give false, so a false result does not prove that
    // the widget exists.
    static bool Shown(LoginPanel* p, const char* name) {
        auto* w = PanelParts::Find<Engine::GameObject>(p, name);
        return w && w->activeSelf();
    }
    // An inactive agreement panel counts as closed, so callers need not care whether closing hides
    // the panel or removes it.
    static UserAgreementPanel* Agreement() {
        auto* a = UIMgr::GetPanel<UserAgreementPanel>();
        return a && a->gameObject()->activeSelf() ? a : nullptr;
    }
    // Searches the whole trace rather than the current state, so a wait still succeeds when the
    // routine passes the state and moves on within one frame.
    bool HasState(LoginPanel* p, int state) {
        for (int s : p->stateTrace)
            if (s == state) return true;
        return false;
    }

    // One recorded box. Its callback stands for the player's tap on the button and runs when a
    // test calls it.
    struct Shown_ {
        std::string text;
        LoginUi::Done done;
    };
    // The screens, with the boxes, toasts and restarts recorded instead.
    struct Ui : LoginScreens {
        explicit Ui(LoginPanelTest& t) : t(t) {}
        // The callback is stored and not called, so whatever waits for the player's answer stays
        // held until the test gives it.
        void MessageBox(const std::string& text, Done done) override { t.boxes.push_back({text, done}); }
        // Error boxes share the list with text boxes; code 30 is recorded as "error 30".
        void ErrorBox(int code, Done done) override { t.boxes.push_back({"error " + std::to_string(code), done}); }
        void Toast(const std::string& text) override { t.toasts.push_back(text); }
        void Reload() override { ++t.reloads; }
        LoginPanelTest& t;
    };
    testkit::HttpTestServer http;
    GamePlayManager* gpm = nullptr;
    std::vector<Shown_> boxes;
    std::vector<std::string> toasts;
};

// One start from opening the login screen to entering the game; each case gets a fresh world.
struct StartCase {
    const char* name;
    bool agreedBefore;
    // The full expected stateTrace. Repeats of one state are merged in it, so a long idle phase
    // appears as a single 0.
    std::vector<int> trace;
};

class LoginPanelStartTest : public LoginPanelTest, public ::testing::WithParamInterface<StartCase> {};

// Plays a whole start by guest login: agreement if needed, guest button, enter button. It then
// checks the states passed, that the game server hears the client has loaded, and that the panel
// is destroyed.
TEST_P(LoginPanelStartTest, RunsItsStatesInOrderUpToEnteringTheGame) {
    const StartCase& c = GetParam();
    Engine::Preferences::SetInt("UserAgree", c.agreedBefore ? 1 : 0);
    // With no remembered login the state machine offers the choices instead of logging in on its
    // own, and the guest button below depends on that.
    LoginRecord::Clear();
    auto* panel = Open();
    ASSERT_TRUE(panel);
    // Follows the panel without keeping it alive, so the last line can tell that it was destroyed;
    // the raw pointer could not show this.
    Engine::Ref<LoginPanel> ref(panel);
    if (!c.agreedBefore) {
        ASSERT_TRUE(Run([] { return Agreement() != nullptr; }));
        world.Step(1.0);  // the start-up idles while the player reads
        ASSERT_TRUE(Agreement());
        ASSERT_TRUE(world.Press(Agreement()->gameObject(), "acceptBtn"));
    }
    // Both must be up before the press: the guest button and the group of login choices, which is
    // expected to be hidden again once the login is through.
    ASSERT_TRUE(Run([&] { return Shown(panel, "guestBtn") && Shown(panel, "selectlogin"); }));
    EXPECT_TRUE(boxes.empty());
    ASSERT_TRUE(world.Press(panel->gameObject(), "guestBtn"));
    ASSERT_TRUE(Run([&] { return Shown(panel, "enterButton"); }));
    EXPECT_TRUE(Shown(panel, "switchAccountBtn"));
    EXPECT_FALSE(Shown(panel, "selectlogin"));
    ASSERT_TRUE(world.Press(panel->gameObject(), "enterButton"));
    // Read straight after the press, before the wait below, because the panel is gone by the end
    // of that wait.
    EXPECT_EQ(panel->stateTrace, c.trace);
    ASSERT_TRUE(Run([&] { return server.CountOf(Protocol::PClientLoaded::Tag) > 0; }));
    EXPECT_FALSE(ref.Get());
}

// Both runs pass start, resources, hot patch and agreement (1, 2, 3, 33), then login and login
// done (4, 5), idle (0) until the tap, and enter game (6). When the agreement is asked, an extra 0
// stands between 33 and 4: the routine idles while the player reads.
INSTANTIATE_TEST_SUITE_P(Starts, LoginPanelStartTest,
                         ::testing::Values(StartCase{"agreement given earlier", true, {1, 2, 3, 33, 4, 5, 0, 6}},
                                           StartCase{"agreement asked", false, {1, 2, 3, 33, 0, 4, 5, 0, 6}}),
                         [](const ::testing::TestParamInfo<StartCase>& info) {
                             // Test names may hold just letters and digits, so the readable case
                             // name with its spaces cannot serve. The suffix comes from
                             // agreedBefore and must be unique, so another case with the same flag
                             // would need a different naming rule.
                             return info.param.agreedBefore ? std::string("AgreementGivenEarlier")
                                                            : std::string("AgreementAsked");
                         });

// Checks how text settings from the list become typed fields of the settings object, including
// empty and non-numeric text.
TEST_F(LoginPanelTest, ServerListSettingsReachTheSettingsObject) {
    struct Case {
        std::string encrypt, useHotfit, hotfixVersion;
        bool netEncryption, useLocal;
        int serverResVer;
    };
    // Encryption is on for "1" and off for "0" and "". Local resources are used for use_hotfit "0"
    // but not for "1" or "". The version text "120" gives 120, while "" and "abc" both give 0.
    const Case cases[] = {
        {"1", "0", "", true, true, 0},
        {"0", "1", "abc", false, false, 0},
        {"", "", "120", false, false, 120},
    };
    // The downloader itself is not under test here.
    struct NoUpdate : DownloaderStartup {
        // Finishes at once, so the resource check goes on to state 3 without a download even when
        // the settings ask for hot updates.
        Engine::Routine CheckUpdate() override { co_return; }
    };
    // Takes the place of the service from SetUp and must stand before the first panel opens.
    Ports::Stand<StartupServices>(std::make_shared<NoUpdate>());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.encrypt + "/" + c.useHotfit + "/" + c.hotfixVersion);
        ListFields f;
        f.encrypt = c.encrypt;
        f.useHotfit = c.useHotfit;
        f.hotfixVersion = c.hotfixVersion;
        ServeList(f);
        // Both flags start at the opposite of the expected value, so a setting that the reply
        // fails to apply shows up. In the first case both are false here and must turn true.
        gpm->NetEncryption = !c.netEncryption;
        gpm->UseLocalResource = !c.useLocal;
        auto* panel = Open();
        // By state 3 the resource check is over and the list has been applied. Reading the fields
        // earlier could still see the values set above.
        ASSERT_TRUE(Run([&] { return HasState(panel, 3); }));
        EXPECT_EQ(gpm->NetEncryption, c.netEncryption);
        EXPECT_EQ(gpm->UseLocalResource, c.useLocal);
        EXPECT_EQ(gpm->ServerResVer, c.serverResVer);
        EXPECT_EQ(gpm->Host, "127.0.0.1");
        EXPECT_EQ(gpm->Port, server.port());
        EXPECT_EQ(panel->stateTrace.front(), 1);
        EXPECT_TRUE(boxes.empty());
        UIMgr::ClosePanel<LoginPanel>();
        // The old panel must be gone before the managers are torn down and the next pass opens its
        // own; otherwise Open could return the old one.
        Run([] { return UIMgr::GetPanel<LoginPanel>() == nullptr; }, 10);
        EndRun();
    }
}

TEST_F(LoginPanelTest, TheSystemAnnouncementHoldsTheChecksUntilThePlayerClosesItsPage) {
    ListFields f;
    f.notice = "https://notice.example/system";
    ServeList(f);
    gpm->ShowAnnouncement = true;
    // The agreement is already given, so once the page is closed nothing else asks the player and
    // the run can reach kLogin.
    Engine::Preferences::SetInt("UserAgree", 1);
    std::vector<std::pair<std::string, std::string>> pages;
    std::function<void()> close;
    // Stands in for the browser: it notes title and address and keeps the close callback, so the
    // page stays open as long as the test wants.
    Ports::StandEntry<OpenWebPage>([&](const OpenWebPage& page) {
        pages.emplace_back(page.title, page.url);
        close = page.onClose;
    });
    auto* panel = Open();
    ASSERT_TRUE(Run([&] { return !pages.empty(); }));
    EXPECT_EQ(pages, (std::vector<std::pair<std::string, std::string>>{{"系统公告", "https://notice.example/system"}}));
    // Three seconds of game time with the page open. The agreement state comes after the
    // announcement, so its absence from the trace shows that the routine is still waiting.
    world.Step(3.0);
    EXPECT_FALSE(HasState(panel, LoginPanel::kAgreement)) << "the page is still open";
    // Calling an empty std::function throws, so the test stops here if the page came without a
    // close callback.
    ASSERT_TRUE(close);
    close();
    ASSERT_TRUE(Run([&] { return HasState(panel, LoginPanel::kLogin); }));
    EXPECT_EQ(pages.size(), 1u);
}

// A ringing alarm screen opened at start-up is heard out before the announcement opens.
TEST_F(LoginPanelTest, TheAnnouncementWaitsWhileTheAlarmRings) {
    ListFields f;
    f.notice = "https://notice.example/system";
    ServeList(f);
    gpm->ShowAnnouncement = true;
    struct Alarm : AlarmRinging {
        bool Ringing() override { return ringing; }
        bool ringing = true;
    };
    // The test keeps its own pointer to the alarm, so it can end the ring while the start-up is
    // using the same object.
    auto alarm = std::make_shared<Alarm>();
    Ports::Stand<AlarmRinging>(alarm);
    int pages = 0;
    Ports::StandEntry<OpenWebPage>([&](const OpenWebPage&) { ++pages; });
    Open();
    world.Step(5.0);
    EXPECT_EQ(pages, 0) << "the ring is still shown";
    // Changing the flag sends no event, so the announcement can open only if the start-up asks
    // Ringing again by itself.
    alarm->ringing = false;
    ASSERT_TRUE(Run([&] { return pages == 1; }));
}

TEST_F(LoginPanelTest, LocalTestRunAsksNoServerList) {
    gpm->IsLocalTest = true;
    auto* panel = Open();
    // State 2 follows the point where a normal start asks for the list, so a request count of zero
    // here means it was skipped and not merely late.
    ASSERT_TRUE(Run([&] { return HasState(panel, 2); }));
    EXPECT_EQ(http.RequestCount("/paycenter/serverlist"), 0u);
    EXPECT_TRUE(boxes.empty());
}

// For each kind of failure the start must stay in state 1, show one fitting box and send no second
// request until the box is answered.
TEST_F(LoginPanelTest, ServerListFailuresHoldTheStartAndTheBoxAsksAgain) {
    struct Case {
        const char* name;
        ListFields fields;
        int status;
        std::string box;
    };
    ListFields empty;
    empty.servers = "";
    ListFields refused;
    refused.code = "7";
    refused.msg = "closed for upkeep";
    ListFields full;
    full.state = 2;
    // An empty list and a failed HTTP request both give error 30. A non-zero code shows the
    // reply's msg, and a server in state 2 shows its state_desc.
    const Case cases[] = {
        {"no server", empty, 200, "error 30"},
        {"server error", refused, 200, "closed for upkeep"},
        {"server not open", full, 200, "server full"},
        {"http failure", {}, 500, "error 30"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.clear();
        // The counts of 1 and 2 below hold per case, so the requests and boxes of the case before
        // are dropped first.
        http.ClearRequests();
        if (c.status == 200) {
            ServeList(c.fields);
        } else {
            http.Body("/paycenter/serverlist", "oops", "text/plain", c.status);
        }
        auto* panel = Open();
        ASSERT_TRUE(Run([&] { return !boxes.empty(); }));
        EXPECT_EQ(boxes[0].text, c.box);
        // The condition is never true, so this simply runs 30 frames, half a second. A retry
        // without the player's tap would show in the request count or the trace.
        Run([] { return false; }, 30);
        EXPECT_EQ(panel->stateTrace, std::vector<int>{1});
        EXPECT_EQ(http.RequestCount("/paycenter/serverlist"), 1u);
        // Its button asks the list again; a good list then moves the start-up on.
        ServeList({});
        boxes[0].done();
        ASSERT_TRUE(Run([&] { return HasState(panel, 2); }));
        EXPECT_EQ(http.RequestCount("/paycenter/serverlist"), 2u);
        UIMgr::ClosePanel<LoginPanel>();
        Run([] { return UIMgr::GetPanel<LoginPanel>() == nullptr; }, 10);
        EndRun();
    }
}

TEST_F(LoginPanelTest, DownloadProgressShowsPercentAndMegabytes) {
    gpm->IsLocalTest = true;
    auto* panel = Open();
    ASSERT_TRUE(panel);
    struct Case {
        std::int64_t total, done;
        const char* text;
        float bar;
    };
    // One megabyte is 1048576 bytes: 5242880 of 10485760 gives 50.00% and 5.00m/10.00m, with the
    // bar at 0.5. A total of 0 must give zeros rather than a division by zero.
    const Case cases[] = {
        {10485760, 5242880, "50.00% 5.00m/10.00m", 0.5f},
        {3145728, 3145728, "100.00% 3.00m/3.00m", 1.0f},
        {0, 0, "0.00% 0.00m/0.00m", 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        QEventSystem::SendEvent(GameSystemEvents::OnResDownloading, EventArgs{c.total, c.done});
        EXPECT_TRUE(Shown(panel, "update"));
        EXPECT_EQ(panel->updateProgressText()->text(), c.text);
        // The text changes with the event itself, but the bar glides to its value over 0.3 s, so
        // it is read after that time has passed.
        world.Step(0.3);
        EXPECT_NEAR(panel->updateSliderValue(), c.bar, 1e-4);
    }
}

TEST_F(LoginPanelTest, LoginChoicesHandOverTheirIds) {
    gpm->IsLocalTest = true;
    // Without a stored agreement the buttons would open the agreement panel instead of handing
    // over a login.
    Engine::Preferences::SetInt("UserAgree", 1);
    auto* panel = Open();
    ASSERT_TRUE(panel);
    auto& fsm = FSMLogin::Instance();
    struct Case {
        const char* name;
        std::string account, password;  // "guest" account: the guest button
        std::string openId, code;
    };
    // A guest sends the device id as both open id and code. An account sends its name and
    // password, and with an empty password the device id takes the place of the code.
    const Case cases[] = {
        {"guest", "guest", "", "headless-device", "headless-device"},
        {"account with password", "tester", "pw1", "tester", "pw1"},
        {"account without password", "tester2", "", "tester2", "headless-device"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared before each press, so finding login data afterwards proves that this press
        // created it.
        fsm.loginData.reset();
        if (c.account == "guest") {
            ASSERT_TRUE(world.Press(panel->gameObject(), "guestBtn"));
        } else {
            panel->accountInputField()->SetTextWithoutNotify(c.account);
            panel->passwordInputField()->SetTextWithoutNotify(c.password);
            ASSERT_TRUE(world.Press(panel->gameObject(), "accountBtn"));
            EXPECT_EQ(Engine::Preferences::GetString("loginAccount"), c.account);
            // The password belongs in protected storage. The line after this one checks that it
            // does not also end up in the plain preferences, where the account name is kept.
            EXPECT_EQ(Engine::ProtectedStorage::GetString("loginPassword"), c.password);
            EXPECT_EQ(Engine::Preferences::GetString("loginPassword"), "");
        }
        ASSERT_TRUE(fsm.loginData);
        EXPECT_EQ(fsm.loginData->login_type(), 2);
        EXPECT_EQ(fsm.loginData->open_id(), c.openId);
        EXPECT_EQ(fsm.loginData->auth_code(), c.code);
    }
    EXPECT_TRUE(toasts.empty());
    fsm.loginData.reset();
    // An empty account name is turned down with a toast (the text says the account must not be
    // empty) and no login data is made.
    panel->accountInputField()->SetTextWithoutNotify("");
    ASSERT_TRUE(world.Press(panel->gameObject(), "accountBtn"));
    EXPECT_EQ(toasts, std::vector<std::string>{"账号不能为空"});
    EXPECT_FALSE(fsm.loginData);
    EXPECT_EQ(LoginPanel::LoginJson("a", "b"), R"({"logintype":2,"openid":"a","code":"b","channel_user_data":""})");
}

TEST_F(LoginPanelTest, AChoiceBeforeTheAgreementOnlyOpensTheAgreement) {
    gpm->IsLocalTest = true;
    Engine::Preferences::SetInt("UserAgree", 1);  // the start-up itself asks nothing
    auto* panel = Open();
    ASSERT_TRUE(panel);
    Engine::Preferences::SetInt("UserAgree", 0);
    // With a name filled in, the account button would get past its empty check, so an account
    // login that ignored the agreement would be caught by the checks on loginData and
    // loginAccount.
    panel->accountInputField()->SetTextWithoutNotify("tester");
    for (const char* button : {"guestBtn", "accountBtn", "weChatBtn", "qQBtn", "otherBtn", "appleBtn"}) {
        SCOPED_TRACE(button);
        FSMLogin::Instance().loginData.reset();
        ASSERT_TRUE(world.Press(panel->gameObject(), button));
        Run([] { return Agreement() != nullptr; }, 10);
        ASSERT_TRUE(Agreement());
        EXPECT_FALSE(FSMLogin::Instance().loginData);
        EXPECT_EQ(Engine::Preferences::GetString("loginAccount"), "");
        ASSERT_TRUE(world.Press(Agreement()->gameObject(), "refuseBtn"));
        Run([] { return Agreement() == nullptr; }, 10);
        // The default -1 tells a missing key from a stored 0: after a refusal the answer is still
        // there and still 0.
        EXPECT_EQ(Engine::Preferences::GetInt("UserAgree", -1), 0);
    }
    // Accepting stores the answer; the next tap goes through.
    ASSERT_TRUE(world.Press(panel->gameObject(), "guestBtn"));
    ASSERT_TRUE(Run([] { return Agreement() != nullptr; }, 10));
    ASSERT_TRUE(world.Press(Agreement()->gameObject(), "acceptBtn"));
    EXPECT_EQ(Engine::Preferences::GetInt("UserAgree", 0), 1);
    // Accepting does not carry out the tap that opened the agreement; the player has to choose
    // again.
    EXPECT_FALSE(FSMLogin::Instance().loginData);
    ASSERT_TRUE(world.Press(panel->gameObject(), "guestBtn"));
    EXPECT_TRUE(FSMLogin::Instance().loginData);
}

TEST_F(LoginPanelTest, EnteringTheGameFollowsTheOpeningGuide) {
    struct Case {
        const char* name;
        bool guide, showCG;
        std::string scene;
        bool clientLoaded;
    };
    // A pending guide with CG on leads to the CG scene and tells the server nothing yet. With CG
    // off, or with no guide pending, the main scene loads and the client reports itself loaded.
    const Case cases[] = {
        {"opening guide with CG", true, true, "CG", false},
        {"opening guide without CG", true, false, "Main", true},
        {"no opening guide", false, true, "Main", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Fetched anew on each pass, since the scene change of the pass before destroyed the
        // object that gpm pointed to.
        gpm = GamePlayManager::Instance();
        ASSERT_TRUE(gpm);
        gpm->IsLocalTest = true;  // no server list: the game server is the settings object's
        gpm->Port = server.port();
        gpm->ShowCG = c.showCG;
        Engine::Preferences::SetInt("UserAgree", 1);
        LoginRecord::Clear();  // the login of the case before would log in on its own
        int finishAsked = 0, clientLoadedEvents = 0;
        auto token = QEventSystem::Subscribe(GameSystemEvents::OnClientLoaded,
                                             [&](int, const EventArgs&) { ++clientLoadedEvents; });
        struct Guide : OpeningGuide {
            Guide(bool pending, int& asked) : pending(pending), asked(asked) {}
            bool Pending() override { return pending; }
            // Reports success at once, so the panel goes on within the same call, and the counter
            // shows whether it asked at all.
            void Finish(std::function<void(bool)> done) override {
                ++asked;
                done(true);
            }
            bool pending;
            int& asked;
        };
        Ports::Stand<OpeningGuide>(std::make_shared<Guide>(c.guide, finishAsked));
        auto* panel = Open();
        ASSERT_TRUE(panel);
        Engine::Ref<LoginPanel> ref(panel);
        ASSERT_TRUE(Run([&] { return Shown(panel, "guestBtn") && Shown(panel, "selectlogin"); }));
        ASSERT_TRUE(world.Press(panel->gameObject(), "guestBtn"));
        ASSERT_TRUE(Run([&] { return Shown(panel, "enterButton"); }));
        ASSERT_TRUE(world.Press(panel->gameObject(), "enterButton"));
        ASSERT_TRUE(Run([&] {
            auto* s = Engine::SceneManager::GetActiveScene();
            return s && s->name().find(c.scene) != std::string::npos;
        }));
        // Where the message is expected, the wait ends as soon as it arrives. For the CG case it
        // runs the full 600 frames, 10 s, to show that none comes.
        Run([&] { return server.CountOf(Protocol::PClientLoaded::Tag) > 0; }, c.clientLoaded ? 20000 : 600);
        EXPECT_EQ(server.CountOf(Protocol::PClientLoaded::Tag), c.clientLoaded ? 1u : 0u);
        EXPECT_EQ(clientLoadedEvents, c.clientLoaded ? 1 : 0);
        for (const auto& r : server.Received()) {
            if (r.tag == Protocol::PClientLoaded::Tag) {
                EXPECT_TRUE(r.headerOnly);
            }
        }
        // Finish is asked once when a guide is pending and CG is off, and not at all in the other
        // two cases.
        EXPECT_EQ(finishAsked, c.guide && !c.showCG ? 1 : 0);
        EXPECT_FALSE(ref.Get());
        // The server outlives the pass, so its record is emptied to let the next pass count from
        // zero.
        server.ClearReceived();
        EndRun();
        // The scene change took the settings object with it; the next case makes its own.
        if (!GamePlayManager::Instance())
            Engine::GameObject::Create("GamePlayManager")->AddComponent<GamePlayManager>();
    }
}

TEST_F(LoginPanelTest, RestartSkipsTheHealthAdvice) {
    struct Case {
        bool reload, advice;
        bool adviceShown;
    };
    // The advice appears when it is switched on and the start is not a reload; either condition
    // failing is enough to skip it.
    for (const Case& c : {Case{false, true, true}, Case{true, true, false}, Case{false, false, false}}) {
        SCOPED_TRACE(std::to_string(c.reload) + std::to_string(c.advice));
        gpm->IsLocalTest = true;
        gpm->ShowAdvice = c.advice;
        Engine::Preferences::SetInt(GamePlayManager::IsReloadKey, c.reload ? 1 : 0);
        auto* splash = Engine::GameObject::Create("SplashView")->AddComponent<SplashView>();
        Engine::Ref<SplashView> ref(splash);
        world.Step(0.1);
        ASSERT_TRUE(ref.Get());
        EXPECT_EQ(splash->adviceShown, c.adviceShown);
        // After 0.1 s the login panel is open exactly when no advice is on screen. The further 4.5
        // s below are enough for the advice to end and the panel to follow.
        EXPECT_EQ(UIMgr::GetPanel<LoginPanel>() != nullptr, !c.adviceShown);
        world.Step(4.5);
        EXPECT_TRUE(UIMgr::GetPanel<LoginPanel>());
        // The reload mark is 0 after the start, so it skips the advice once and the next ordinary
        // start shows it again. In the second case this means it went from 1 to 0.
        EXPECT_EQ(Engine::Preferences::GetInt(GamePlayManager::IsReloadKey, -1), 0);
        UIMgr::ClosePanel<LoginPanel>();
        Engine::Destroy(splash->gameObject());
        // Gives the closing panel and the destroyed splash object time to go before the managers
        // are torn down.
        world.Step(0.1);
        EndRun();
    }
}

}  // namespace
}  // namespace Norvane
