#include "core/boot/GamePlayManager.h"

#include "core/boot/ConstantIntsTestSupport.h"
#include "core/boot/DevicePlayer.h"
#include "core/boot/PanelOnTop.h"
#include "core/boot/CallPool.h"
#include "core/boot/CommonDefine.h"
#include "core/boot/CoreConstants.h"
#include "core/boot/GameGraphicsSettings.h"
#include "core/boot/MinMaxAttribute.h"
#include "core/boot/ManagerRegistry.h"
#include "core/boot/NetRestart.h"
#include "core/boot/ScreenFit.h"
#include "core/boot/StartScene.h"
#include "core/boot/UiRestart.h"
#include "core/events/EventsEnum.h"
#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/platform/AndroidMgr.h"
#include "core/platform/KeyChain.h"
#include "engine/Application.h"
#include "engine/DelayedCalls.h"
#include "engine/GameObject.h"
#include "engine/NativeHost.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/platform/RecordingNativeHost.h"
#include "engine/render/QualitySettings.h"
#include "testkit/WorldTest.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Norvane {
namespace {

namespace fs = std::filesystem;

// Creates the parent folders first, because an output stream does not make them. An existing file
// is replaced, and the temporary stream closes at the end of its statement, so the text is written
// out before the caller makes a manager that reads it.
void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

class GamePlayManagerTest : public testkit::WorldTest {
protected:
    // Setup happens within AddComponent: the tests read the fitted size and Instance() straight
    // afterwards, with no frame stepped. Whatever creation depends on must therefore be prepared
    // before this call.
    GamePlayManager* MakeManager() {
        auto* go = Engine::GameObject::Create("GamePlayManager");
        return go->AddComponent<GamePlayManager>();
    }
    // Ownership passes to NativeHost; the returned pointer is a borrowed one, for scripting
    // answers and counting calls while this host stays installed.
    Engine::RecordingNativeHost* InstallHost() {
        auto host = std::make_unique<Engine::RecordingNativeHost>();
        // Taken before the move, since the unique_ptr is null afterwards.
        auto* raw = host.get();
        Engine::NativeHost::Install(std::move(host));
        return raw;
    }
    // Changes just the size the application reports. Nothing is fitted here; the next manager made
    // picks the size up.
    void SetScreen(int w, int h) {
        Engine::Application::Settings().screenWidth = w;
        Engine::Application::Settings().screenHeight = h;
    }
};

// ---- screen fitting ----

TEST(EditorRangeMark, TakesItsLimitsAndDefaultsTheMaximumToOne) {
    // These checks run at compile time, so a violation stops the build. With one argument the
    // maximum stays 1 even below the minimum: defaulted(3) holds 3 and 1, and the two are not
    // swapped.
    constexpr MinMaxAttribute given(-2, 5), defaulted(3);
    static_assert(given.MinLimit == -2 && given.MaxLimit == 5);
    static_assert(defaulted.MinLimit == 3 && defaulted.MaxLimit == 1);
    static_assert(!defaulted.ShowEditRange && !defaulted.ShowDebugValues);
    // Both types must stay without instance data; adding a non-static field to either breaks this
    // line.
    static_assert(std::is_empty_v<EventsEnum> && std::is_empty_v<KeyChain>);
    static_assert(std::is_base_of_v<Engine::Component, CallPool>);
}

// The scale is the screen width divided by 750, and the height is divided by the same scale. For
// 1080x1920 that is 1080 / 750 = 1.44 and 1920 / 1.44 = 1333.3, kept as 1333. A screen already 750
// wide needs no change, so no resolution is returned and its height of 1334 stays.
TEST(ScreenFitRule, FitsTheWidthTo750) {
    struct Case {
        Resolution screen;
        std::optional<Resolution> applied;
        float scale;
    } cases[] = {
        {{750, 1334}, std::nullopt, 1.0f},
        {{1080, 1920}, Resolution{750, 1333}, 1.44f},
        {{720, 1280}, Resolution{750, 1333}, 0.96f},
        {{1440, 2560}, Resolution{750, 1333}, 1.92f},
        {{0, 0}, std::nullopt, 1.0f},  // no screen reported
    };
    for (const Case& c : cases) {
        // A fresh state for each row, because a state that has been fitted once keeps its first
        // result and would pass it on to the next row.
        ScreenFitState state;
        EXPECT_EQ(ScreenFit::Fit(c.screen, state), c.applied) << c.screen.width << "x" << c.screen.height;
        EXPECT_FLOAT_EQ(state.screenScale, c.scale) << c.screen.width;
    }
}

TEST(ScreenFitRule, ComputesOnceAndReappliesOnAnotherWidth) {
    ScreenFitState state;
    ASSERT_EQ(ScreenFit::Fit({1080, 1920}, state), (Resolution{750, 1333}));
    // The engine later reports another width (e.g. after the background): the same design
    // resolution is applied again and the scale is not recomputed.
    EXPECT_EQ(ScreenFit::Fit({1080, 2340}, state), (Resolution{750, 1333}));
    // Fitting 1080x2340 anew would give a height of 1625 (2340 / 1.44). The 1333 returned above
    // shows that the size comes from the state, not from the new screen.
    EXPECT_FLOAT_EQ(state.screenScale, 1.44f);
    // Once the screen reports the design width there is nothing left to apply, which keeps the fit
    // from repeating itself.
    EXPECT_EQ(ScreenFit::Fit({750, 1333}, state), std::nullopt);

    // A negative first value in the state suppresses the fit altogether: the same 1080x1920 screen
    // that gave 750x1333 above now gives nothing.
    ScreenFitState negative{-1, 0, 1.0f};
    EXPECT_EQ(ScreenFit::Fit({1080, 1920}, negative), std::nullopt);
}

// No settings file is written here, so the frame rate of 60 and the port 8888 are the defaults.
TEST_F(GamePlayManagerTest, CreationSetsTheDeviceUp) {
    SetScreen(1080, 1920);
    GamePlayManager* gpm = MakeManager();
    EXPECT_EQ(GamePlayManager::Instance(), gpm);
    EXPECT_TRUE(gpm->gameObject()->dontDestroyOnLoad());
    EXPECT_EQ(world.runtime().targetFrameRate(), 60);
    EXPECT_EQ(gpm->scaleWidth, 750);
    EXPECT_EQ(gpm->scaleHeight, 1333);
    EXPECT_FLOAT_EQ(GamePlayManager::ScreenScale(), 1.44f);
    // The size is held in two places, the manager's scale fields and ScreenFit, and they have to
    // agree after creation.
    EXPECT_EQ(ScreenFit::Current(), (Resolution{750, 1333}));
    EXPECT_FALSE(gpm->SwitchLogger);
    EXPECT_EQ(gpm->Port, 8888);
    EXPECT_EQ(gpm->channelType, ChannelType::Norvane);
    EXPECT_EQ(gpm->loginType, LoginType::None);
}

TEST_F(GamePlayManagerTest, ScreenRecordIsWrittenOncePerInstallation) {
    SetScreen(1080, 1920);
    MakeManager();
    EXPECT_EQ(Engine::Preferences::GetInt(GamePlayManager::ScreenWidthKey), 1080);
    EXPECT_EQ(Engine::Preferences::GetInt(GamePlayManager::ScreenHeightKey), 1920);
    EXPECT_FLOAT_EQ(Engine::Preferences::GetFloat(GamePlayManager::ScreenScaleWidthKey), 1.44f);
    // The height scale is taken from the whole-pixel height, 1920 / 1333 = 1.4404, and so differs
    // slightly from the width scale of 1.44.
    EXPECT_FLOAT_EQ(Engine::Preferences::GetFloat(GamePlayManager::ScreenScaleHeightKey), 1920.0f / 1333.0f);

    // A second start on another screen keeps the first values.
    SetScreen(720, 1280);
    // The first manager still exists at this point. The values are kept because they are already
    // stored in the preferences.
    auto* go = Engine::GameObject::Create("second");
    go->AddComponent<GamePlayManager>();
    EXPECT_EQ(Engine::Preferences::GetInt(GamePlayManager::ScreenWidthKey), 1080);
    EXPECT_EQ(Engine::Preferences::GetInt(GamePlayManager::ScreenHeightKey), 1920);
}

// ---- settings file ----

TEST_F(GamePlayManagerTest, SettingsFileOverridesDefaults) {
    // Each field is judged alone, and a bad value leaves its default standing. A number too large
    // for an int is dropped like a wrong type, while 99999999 fits an int but is no valid port, so
    // it is refused with a log line. A null warning means that the row makes no claim about the
    // log.
    struct Case {
        const char* file;
        std::string host;
        int port;
        bool showAdvice;
        int targetFps = 60;
        const char* warning = nullptr;
    } cases[] = {
        {nullptr, "127.0.0.1", 8888, true},
        {R"({"Host":"10.1.2.3","Port":9000,"ShowAdvice":false,"TargetFPS":30})", "10.1.2.3", 9000, false, 30},
        {R"({"Host":5,"Port":"9000","ShowAdvice":0})", "127.0.0.1", 8888, true},  // wrong types ignored
        {R"({"Port":99999999999})", "127.0.0.1", 8888, true},                       // beyond an int
        {R"({"Port":99999999})", "127.0.0.1", 8888, true, 60, "Port 99999999 refused"},
        {R"({"Port":0,"TargetFPS":0})", "127.0.0.1", 8888, true, 60, "TargetFPS 0 refused"},
        {R"({"TargetFPS":-5})", "127.0.0.1", 8888, true, 60, "TargetFPS -5 refused: it must lie within 1 to 1000; 60 kept"},
        {"not json", "127.0.0.1", 8888, true},
    };
    fs::path file = fs::path(world.persistentPath()) / "config" / "settings.json";
    for (const Case& c : cases) {
        std::error_code ec;
        // The error-code form does not throw when there is no file, as in the first row. Removing
        // the file each time also keeps one row's settings out of the next.
        fs::remove(file, ec);
        if (c.file) WriteFile(file, c.file);
        auto* go = Engine::GameObject::Create("gpm");
        auto* gpm = go->AddComponent<GamePlayManager>();
        EXPECT_EQ(gpm->Host, c.host) << (c.file ? c.file : "(none)");
        EXPECT_EQ(gpm->Port, c.port) << (c.file ? c.file : "(none)");
        EXPECT_EQ(gpm->ShowAdvice, c.showAdvice) << (c.file ? c.file : "(none)");
        EXPECT_EQ(gpm->TargetFPS, c.targetFps) << (c.file ? c.file : "(none)");
        // The log is not cleared between rows, so a warning text must be specific to its row;
        // otherwise an earlier row's message could satisfy it.
        if (c.warning) {
            EXPECT_TRUE(world.LogContains(c.warning)) << c.file;
        }
        // The manager is destroyed and a frame is run before the next row makes its own, so that
        // rows do not pile up live managers.
        Engine::Destroy(go);
        world.StepFrames(1);
    }
}

TEST_F(GamePlayManagerTest, InnerServerReplacesTheServerListAddressAndContentConfigIsTheFallback) {
    // With InnerServer on, the value of InnerServerUrl ends up in ServerUrl, which is the field
    // the rest of the client reads. The file lies in the content folder, and no file is written to
    // the persistent folder until later in this test.
    WriteFile(fs::path(world.contentPath()) / "config" / "settings.json",
              R"({"InnerServer":true,"InnerServerUrl":"http://10.0.0.9:7000/paycenter/serverlist",
                  "FeedbackRoute":"http://10.0.0.9:5050/feedback"})");
    GamePlayManager* gpm = MakeManager();
    EXPECT_EQ(gpm->ServerUrl, "http://10.0.0.9:7000/paycenter/serverlist");
    EXPECT_EQ(GamePlayManager::FeedbackRoute(), "http://10.0.0.9:5050/feedback");
    // The persistent-data file wins over the built-in one.
    WriteFile(fs::path(world.persistentPath()) / "config" / "settings.json", R"({"InnerServer":false})");
    auto* go = Engine::GameObject::Create("second");
    // Compared with a default-made GamePlaySettings, so the check follows the default address if
    // that is changed.
    EXPECT_EQ(go->AddComponent<GamePlayManager>()->ServerUrl, GamePlaySettings{}.ServerUrl);
}

// ---- managers: start and restart ----

class BootOrderTest : public GamePlayManagerTest {
protected:
    // Puts a recorder behind every id from 0 up to FSMLogin. The loop relies on the ids being
    // consecutive and on FSMLogin being the last; an id added after it would not be recorded until
    // the bound is moved.
    void SetUp() override {
        for (int i = 0; i <= static_cast<int>(ManagerId::FSMLogin); ++i) {
            auto id = static_cast<ManagerId>(i);
            ManagerRegistry::Register(
                id, [this, id] { calls.push_back(std::string("Init ") + ManagerName(id)); },
                [this, id] { calls.push_back(std::string("UnInit ") + ManagerName(id)); });
        }
        Ports::Stand<NetRestart>(std::make_shared<Net>(calls));
        Ports::Stand<UiRestart>(std::make_shared<Ui>(calls));
    }
    // The connection's and the UI layer's parts of a restart, recorded in the same list.
    struct Net final : NetRestart {
        explicit Net(std::vector<std::string>& c) : calls(c) {}
        void ResetCipher() override { calls.push_back("ResetCipher"); }
        void CloseWaitScreen() override { calls.push_back("CloseNetLoadingPanel"); }
        void Disconnect() override { calls.push_back("DisconnectNetwork"); }
        std::vector<std::string>& calls;
    };
    struct Ui final : UiRestart {
        explicit Ui(std::vector<std::string>& c) : calls(c) {}
        void TearDown() override { calls.push_back("TearDownUI"); }
        std::vector<std::string>& calls;
    };
    std::vector<std::string> calls;
};

TEST_F(BootOrderTest, InitManagerRunsTheManagersInTheFixedOrder) {
    GamePlayManager* gpm = MakeManager();
    // Set to a logged-in value first, so that the 0 checked below proves a reset by InitManager
    // and not merely the initial value.
    gpm->LoginStatus = 2;
    gpm->InitManager();
    EXPECT_EQ(gpm->LoginStatus, 0);
    // The whole list is compared, so an extra, missing or moved call fails. FSMLogin has a
    // recorder too but does not appear: InitManager does not start it, although Reload shuts it
    // down.
    std::vector<std::string> expected{
        "Init AudioManager",   "Init AtlasManager",    "Init TimeManager",     "Init DownloaderManager",
        "Init HttpManager",    "Init NetworkManager",  "Init ProxyManager",    "Init SaveMissingWord",
        "Init RedPointSystem", "Init PopWndManager",   "Init ClockManager",    "Init IAPManager",
    };
    EXPECT_EQ(calls, expected);
}

// The connection goes first, then the UI, then the managers in the order they were started, with
// FSMLogin last. HttpManager, ClockManager and IAPManager were started by InitManager but get no
// UnInit call, so they live through the restart.
TEST_F(BootOrderTest, ReloadTearsDownInOrderAndKeepsHttpClockAndPurchase) {
    GamePlayManager* gpm = MakeManager();
    gpm->InitManager();
    // Drops the Init entries, leaving just what Reload itself does.
    calls.clear();
    gpm->NetCipher = std::vector<std::uint8_t>(76, 7);
    gpm->LoginStatus = 2;
    bool tweenKilled = false, delayedRan = false;
    float v = 0;
    // The tween would run for 10 seconds and the delayed call is due after 1, so both are still
    // pending when Reload is called. Both write to locals of this test through references.
    Engine::Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 10.0f).OnKill([&] { tweenKilled = true; });
    Engine::Delay(1.0, [&] { delayedRan = true; });

    gpm->Reload();
    std::vector<std::string> expected{
        "ResetCipher",          "CloseNetLoadingPanel",    "DisconnectNetwork",   "TearDownUI",
        "UnInit AudioManager",  "UnInit AtlasManager",     "UnInit TimeManager",  "UnInit DownloaderManager",
        "UnInit NetworkManager", "UnInit ProxyManager",    "UnInit SaveMissingWord", "UnInit RedPointSystem",
        "UnInit PopWndManager", "UnInit FSMLogin",
    };
    EXPECT_EQ(calls, expected);
    EXPECT_FALSE(gpm->NetCipher.has_value());
    EXPECT_EQ(gpm->LoginStatus, 0);
    // The mark is stored in the preferences, so it outlasts the object that set it.
    EXPECT_EQ(Engine::Preferences::GetInt(GamePlayManager::IsReloadKey), 1);
    EXPECT_EQ(GamePlayManager::Instance(), nullptr);
    EXPECT_TRUE(tweenKilled);
    // Two seconds pass the due time of the delayed call and would also have moved the tween. An
    // unset flag and a value still at 0 show that both were really cancelled.
    world.Step(2.0);
    EXPECT_FALSE(delayedRan);
    EXPECT_EQ(v, 0.0f);
}

TEST_F(GamePlayManagerTest, ReloadBuildsANewStartSceneByDefault) {
    StartScene::Build();  // GamePlayManager and the bridge objects
    GamePlayManager* first = GamePlayManager::Instance();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(AndroidMgr::instance(), nullptr);
    // These references turn false once their object is destroyed, which is how the test sees the
    // old objects go. The raw pointer `first` must not be used after the frames below.
    Engine::Ref<GamePlayManager> firstRef = first;
    Engine::Ref<AndroidMgr> bridgeRef = AndroidMgr::instance();
    first->InitManager();
    // A plain object in the old scene; that it cannot be found later shows the scene was replaced
    // and not just added to.
    Engine::GameObject::Create("scene object");

    first->Reload();
    // Reload clears the instance at once, but the new scene arrives with the following frames.
    // Code running in between has to cope with a null Instance().
    EXPECT_EQ(GamePlayManager::Instance(), nullptr);
    world.StepFrames(2);
    GamePlayManager* second = GamePlayManager::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(firstRef);
    EXPECT_FALSE(bridgeRef);
    EXPECT_NE(AndroidMgr::instance(), nullptr);
    EXPECT_EQ(world.runtime().activeScene().name(), "Splash");
    EXPECT_EQ(world.runtime().activeScene().FindRoot("scene object"), nullptr);
    // The feedback poll of the old object stopped with it; the new start runs again.
    second->InitManager();
    // Runs a frame with the new manager started, so anything still tied to the destroyed one would
    // get its chance to run here.
    world.StepFrames(1);
}

// ---- background ----

class BackgroundTest : public GamePlayManagerTest {
protected:
    void SetUp() override {
        // Answers for the one constant with 120 seconds; for other ids it returns nothing, as if
        // the table had no such entry.
        StandConstantInts([](int id) -> std::optional<int> {
            if (id == CoreConstants::BackgroundRestartSeconds) return 120;
            return std::nullopt;
        });
        // A restart tears the UI layer down once.
        struct Ui final : UiRestart {
            // Counts into the fixture's field, so one restart shows up as exactly one increase.
            explicit Ui(int& n) : reloads(n) {}
            void TearDown() override { ++reloads; }
            int& reloads;
        };
        Ports::Stand<UiRestart>(std::make_shared<Ui>(reloads));
        gpm = MakeManager();
        world.StepFrames(3);
    }
    // Advances the clock without running frames, as no frames are wanted during the absence. The
    // decision to restart falls inside the resuming call, so the tests can check its result
    // directly after this returns.
    void Background(double seconds) {
        world.runtime().SetApplicationPaused(true);
        world.clock().Advance(seconds);
        world.runtime().SetApplicationPaused(false);
    }
    GamePlayManager* gpm = nullptr;
    int reloads = 0;
};

// The limit is exclusive: exactly 120 seconds away does not restart, one millisecond more does.
// Three signs must agree for each row: the UI teardown count, the log line and the cleared
// instance.
TEST_F(BackgroundTest, RestartsOnlyAfterMoreThanTheConfiguredAbsence) {
    struct Case {
        double seconds;
        bool restarts;
    } cases[] = {{1.0, false}, {120.0, false}, {120.001, true}};
    for (const Case& c : cases) {
        reloads = 0;
        world.ClearLogs();
        // A restart leaves no instance, so a row placed after a restarting one needs a new
        // manager.
        if (!GamePlayManager::Instance()) gpm = MakeManager();
        Background(c.seconds);
        EXPECT_EQ(reloads, c.restarts ? 1 : 0) << c.seconds;
        EXPECT_EQ(world.LogContains("Restart by background-timeout"), c.restarts) << c.seconds;
        EXPECT_EQ(GamePlayManager::Instance() == nullptr, c.restarts) << c.seconds;
        world.StepFrames(1);
    }
}

// Two absences of 100 seconds add up to 200, well over the limit of 120, yet there is no restart
// because each pause starts the measurement again. The frame rate falls to 1 on pause and returns
// to the configured 60 on resume.
TEST_F(BackgroundTest, FrameRateDropsWhileInTheBackgroundAndOnlyTheLastAbsenceCounts) {
    world.runtime().SetApplicationPaused(true);
    EXPECT_EQ(world.runtime().targetFrameRate(), 1);
    world.clock().Advance(100);
    world.runtime().SetApplicationPaused(false);
    EXPECT_EQ(world.runtime().targetFrameRate(), 60);
    // Back for a moment, then away again: the stopwatch starts over.
    world.runtime().SetApplicationPaused(true);
    world.clock().Advance(100);
    world.runtime().SetApplicationPaused(false);
    EXPECT_EQ(reloads, 0);
    EXPECT_EQ(GamePlayManager::Instance(), gpm);
}

TEST_F(BackgroundTest, WithoutTheConstantTheDefaultLimitHolds) {
    // Takes the constants source away, so the limit falls back to the built-in 300 seconds.
    // Exactly 300 stays below a restart; 300.002 goes over it.
    StandConstantInts(nullptr);
    Background(GamePlayManager::DefaultBackgroundRestartSeconds);
    EXPECT_EQ(reloads, 0);
    Background(GamePlayManager::DefaultBackgroundRestartSeconds + 0.002);
    EXPECT_EQ(reloads, 1);
}

// ---- feedback badge ----

TEST_F(GamePlayManagerTest, FeedbackBadgeIsPostedAtStartAndThenOnlyOnChangeUnderAScreenThatShowsIt) {
    Engine::RecordingNativeHost* host = InstallHost();
    // The handler captures this text by reference, so assigning to it changes what the host
    // answers at the next read. The host replies with text, not with a boolean.
    std::string badge = "false";
    host->SetHandler("GetFeedbackRedPoint", [&](const auto&) { return badge; });
    bool top = false;  // a screen with the badge on top
    struct Top : PanelOnTop {
        explicit Top(bool& top) : top(top) {}
        bool FeedbackScreenOnTop() override { return top; }
        bool& top;
    };
    Ports::Stand<PanelOnTop>(std::make_shared<Top>(top));
    std::vector<bool> posted;
    EventToken token = QEventSystem::Subscribe(GameSystemEvents::OnChackFeedbackRedpoint,
                                               [&](int, const EventArgs& args) {
                                                   if (const bool* b = EventArg::Get<bool>(args, 0)) posted.push_back(*b);
                                               });
    GamePlayManager* gpm = MakeManager();
    gpm->InitManager();
    // The start posts the badge although it equals the stored false, and although no screen with
    // the badge is on top. Later posts need both a change and such a screen.
    EXPECT_EQ(posted, std::vector<bool>{false});
    EXPECT_EQ(host->CallCount("UpdateFeedbackCount"), 1u);

    badge = "true";
    top = false;  // another screen on top: nothing is read
    // Ten seconds is twice the read period, so the missing post is due to the screen on top and
    // not to the timing.
    world.Step(10);
    EXPECT_EQ(posted, std::vector<bool>{false});

    top = true;
    world.StepFrames(1);  // more than 5 s since the last read: read at once
    EXPECT_EQ(posted, (std::vector<bool>{false, true}));
    EXPECT_EQ(host->CallCount("UpdateFeedbackCount"), 1u);
    // 10 + 25 makes 35 seconds since the refresh at the start: past one period of 30 but short of
    // a second, hence a count of 2.
    world.Step(25);  // past 30 s: the count is refreshed; the unchanged badge is not posted again
    EXPECT_EQ(posted, (std::vector<bool>{false, true}));
    EXPECT_EQ(host->CallCount("UpdateFeedbackCount"), 2u);
    badge = "false";
    // Just over the 5-second read period, so one more read falls due and finds the changed badge.
    world.Step(5.1);
    EXPECT_EQ(posted, (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(gpm->lastFeedBackRedPointState);
}

// ---- device report ----

TEST_F(GamePlayManagerTest, DeviceReportWithAndWithoutAPlayer) {
    // The host in this file ends with the MakerDomain text. The report cuts that ending off, which
    // leaves "game" as its host entry.
    WriteFile(fs::path(world.persistentPath()) / "config" / "settings.json",
              R"({"Host":"game.example-maker.test","MakerDomain":".example-maker.test"})");
    GamePlayManager* gpm = MakeManager();
    gpm->loginType = LoginType::WeChat;
    gpm->channelType = ChannelType::HuaWei;

    // No player port has been stood yet, so the uid is 0 and the nickname is the placeholder text.
    // The report keeps both keys instead of leaving them out.
    nlohmann::json report = nlohmann::json::parse(gpm->GetDeviceMetadata());
    EXPECT_EQ(report["uid"], 0);
    EXPECT_EQ(report["nickname"], "无");
    EXPECT_EQ(report["logintype"], "WeChat");
    EXPECT_EQ(report["channel"], "HuaWei");
    EXPECT_TRUE(report["gametype"].is_null());
    EXPECT_EQ(report["imei"], Engine::Application::Settings().deviceUniqueIdentifier);
    // The resource version and IsEditor are written as text, \"False\" with a capital letter, and
    // not as a JSON number or boolean.
    EXPECT_EQ(report["resVersion"], "100");
    EXPECT_EQ(report["host"], "game");
    EXPECT_EQ(report["IsEditor"], "False");
    EXPECT_EQ(report["QualityLevel"], Engine::QualitySettings::CurrentName()) << "the engine's level";

    // Summary hands out the current value of the field, so the test can change the player between
    // reports through its own shared pointer.
    struct Player : DevicePlayer {
        std::optional<PlayerSummary> Summary() override { return summary; }
        PlayerSummary summary;
    };
    auto player = std::make_shared<Player>();
    player->summary = {12345, "Lin"};
    Ports::Stand<DevicePlayer>(player);
    Engine::QualitySettings::SetQualityLevel(3);
    // The raw text is kept for the key order checks below: the parsed object sorts its keys by
    // name and would hide the order in which they were written.
    std::string text = gpm->GetDeviceMetadata();
    report = nlohmann::json::parse(text);
    EXPECT_EQ(report["uid"], 12345);
    EXPECT_EQ(report["nickname"], "Lin");
    EXPECT_EQ(report["QualityLevel"], "High");
    // Keys in the report's order.
    EXPECT_EQ(text.rfind(R"({"uid":12345,"nickname":"Lin","logintype":"WeChat","channel":"HuaWei","gametype":null,)", 0),
              0u);
    EXPECT_LT(text.find("\"FramesPerSecond\""), text.find("\"BatteryLevelInPercent\""));

    // An empty name is replaced by the same placeholder as a missing player, while the uid of 7 is
    // still reported.
    player->summary = {7, ""};
    EXPECT_EQ(nlohmann::json::parse(gpm->GetDeviceMetadata())["nickname"], "无");

    Engine::RecordingNativeHost* host = InstallHost();
    gpm->OpenFeedback();
    // Must hold before the next line takes element 0 of the recorded calls. That call's first
    // argument is the same device report as JSON text.
    ASSERT_EQ(host->CallCount("Feedback"), 1u);
    EXPECT_EQ(nlohmann::json::parse(host->CallsTo("Feedback")[0].Text(0))["uid"], 7);
}

// ---- small companions ----

TEST_F(GamePlayManagerTest, GraphicsPresets) {
    // The index is a position in this list, not a graphics_quality value: index 1 gives the entry
    // with quality 2. From index 3 upwards the answer is built from the stored preferences
    // instead, so the fourth entry is never returned.
    WriteFile(fs::path(world.contentPath()) / "GameGraphicsSetting.json",
              R"({"settings":[{"graphics_quality":0,"fps_lock":30,"post_bloom":false,"post_shadow":false},
                              {"graphics_quality":2,"fps_lock":60,"post_bloom":true,"post_shadow":true},
                              {"graphics_quality":3,"fps_lock":60,"post_bloom":true,"post_shadow":false},
                              {"graphics_quality":5,"fps_lock":120,"post_bloom":true,"post_shadow":true}]})");
    Engine::Preferences::SetInt("GRAPHICS_QUALITY", 4);
    Engine::Preferences::SetInt("GRAPHICS_FPS", 45);
    Engine::Preferences::SetInt("GRAPHICS_BLOOM", 1);
    // A stored 2 reads as off, while the 1 stored for bloom reads as on.
    Engine::Preferences::SetInt("GRAPHICS_SHADOW", 2);
    struct Case {
        int index;
        std::optional<GameGraphicsSettingDefine> preset;
    } cases[] = {
        {-1, std::nullopt},
        {1, GameGraphicsSettingDefine{2, 60, true, true}},
        {2, GameGraphicsSettingDefine{3, 60, true, false}},
        {3, GameGraphicsSettingDefine{4, 45, true, false}},  // the player's own, even with a 4th entry
        {5, GameGraphicsSettingDefine{4, 45, true, false}},
    };
    for (const Case& c : cases) EXPECT_EQ(GameGraphicsSettings::GetSetting(c.index), c.preset) << c.index;

    // Index 0 had a valid entry in the earlier file, so getting nothing now shows that the file is
    // read again on a later call. A malformed entry and a missing file both end in an empty
    // result, not an exception.
    WriteFile(fs::path(world.contentPath()) / "GameGraphicsSetting.json", R"({"settings":[{"fps_lock":"x"}]})");
    EXPECT_EQ(GameGraphicsSettings::GetSetting(0), std::nullopt);
    fs::remove(fs::path(world.contentPath()) / "GameGraphicsSetting.json");
    EXPECT_EQ(GameGraphicsSettings::GetSetting(0), std::nullopt);
}

TEST_F(GamePlayManagerTest, DeviceShapeQueries) {
    // The model text is matched with its case, so \"iphone10,3\" fails where \"iPhone10,3\"
    // succeeds. It is read at the time of the call, which lets one loop try several models.
    struct Case {
        const char* model;
        bool notched;
    } cases[] = {{"iPhone10,3", true}, {"iPhone13,4", true}, {"iPhone11,8", true}, {"iphone10,3", false},
                 {"iPhone14,2", false}, {"Headless", false}};
    for (const Case& c : cases) {
        Engine::Application::Settings().deviceModel = c.model;
        EXPECT_EQ(GamePlayManager::IsIphoneXDevice(), c.notched) << c.model;
    }
    EXPECT_FALSE(GamePlayManager::IsIPad());

    // No host answer: 0, asked once and kept.
    SetScreen(1080, 1920);
    MakeManager();
    EXPECT_EQ(GamePlayManager::GetCameraBarHeight(), 0.0f);
    // Installed after the first query on purpose: the answer stays 0 and the host's call count
    // stays 0, so the second result came from the kept value.
    Engine::RecordingNativeHost* host = InstallHost();
    host->SetAnswer("GetCameraBarHeight", "144");
    EXPECT_EQ(GamePlayManager::GetCameraBarHeight(), 0.0f);
    EXPECT_EQ(host->CallCount("GetCameraBarHeight"), 0u);
}

TEST_F(GamePlayManagerTest, CameraBarHeightIsInDesignPixels) {
    Engine::RecordingNativeHost* host = InstallHost();
    host->SetAnswer("GetCameraBarHeight", "144");
    SetScreen(1080, 1920);
    MakeManager();
    // The host answers in device pixels, and the result is divided by the screen scale: 144 / 1.44
    // = 100. The manager has to be made first, because that is when the scale is worked out.
    EXPECT_FLOAT_EQ(GamePlayManager::GetCameraBarHeight(), 100.0f);
}

TEST_F(GamePlayManagerTest, ObjectPoolRootIsMadeOnceUnderTheManager) {
    GamePlayManager* gpm = MakeManager();
    // The first request makes the child object and later ones return the same transform; the child
    // count of 1 at the end confirms that no second root was added.
    Engine::Transform* pool = gpm->ObjectPool();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->gameObject()->name(), "ObjectPool");
    EXPECT_EQ(pool->gameObject()->parent(), gpm->gameObject());
    EXPECT_EQ(gpm->ObjectPool(), pool);
    EXPECT_EQ(gpm->gameObject()->childCount(), 1u);
}

TEST_F(GamePlayManagerTest, FileSwitchesFollowTheLiveObject) {
    // No manager has been made in this test yet, so these are the defaults. Afterwards the values
    // are taken from the live object at the time of the call, and a changed switch takes effect
    // without a restart.
    EXPECT_FALSE(GamePlayManager::CurrentFileSwitches().UseLocalResource);
    EXPECT_TRUE(GamePlayManager::CurrentFileSwitches().Decryption);
    GamePlayManager* gpm = MakeManager();
    gpm->UseLocalResource = true;
    gpm->Decryption = false;
    EXPECT_TRUE(GamePlayManager::CurrentFileSwitches().UseLocalResource);
    EXPECT_FALSE(GamePlayManager::CurrentFileSwitches().Decryption);
}

TEST(CommonDefineTexts, PurchaseFailureReasons) {
    EXPECT_EQ(CommonDefine::PurchaseFailureReason(0), "内购不可用");
    EXPECT_EQ(CommonDefine::PurchaseFailureReason(4), "支付取消");
    // Only the beginning of this text is fixed; the rest contains colour markup, which is checked
    // separately by its colour code.
    EXPECT_EQ(CommonDefine::PurchaseFailureReason(7).substr(0, std::string_view("未知原因\n").size()), "未知原因\n");
    EXPECT_NE(CommonDefine::PurchaseFailureReason(7).find("#6F7579"), std::string_view::npos);
    // Codes outside the known range, above or below, fall back to the text of code 7, so a caller
    // may pass a code it does not know.
    EXPECT_EQ(CommonDefine::PurchaseFailureReason(99), CommonDefine::PurchaseFailureReason(7));
    EXPECT_EQ(CommonDefine::PurchaseFailureReason(-1), CommonDefine::PurchaseFailureReason(7));
}

}  // namespace
}  // namespace Norvane
