// The login screen's pause after a failed version file, its login-type marks, its settings
// screen and the splash view's background table, on the manual clock of the test world.
#include "core/boot/CoreConstants.h"
#include "core/boot/ConstantIntsTestSupport.h"
#include "core/boot/GamePlayManager.h"
#include "core/boot/ManagerRegistry.h"
#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/hotupdate/DownloaderManager.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/render/QualitySettings.h"
#include "net/login/FSMLogin.h"
#include "net/login/LoginBGModel.h"
#include "net/login/LoginButton.h"
#include "net/login/LoginTables.h"
#include "ui/atlas/TexIconNames.h"
#include "net/login/LoginUi.h"
#include "net/login/OpenWebPage.h"
#include "net/login/LoginPanel.h"
#include "net/login/LoginSystemPanel.h"
#include "net/login/SplashView.h"
#include "net/login/StartupServices.h"
#include "net/login/UserAgreementPanel.h"
#include "protocol/SprotoType/PlayerData.h"
#include "testkit/WorldTest.h"
#include "ui/audio/AudioManager.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/panels/PanelParts.h"
#include "ui/panels/UIMgr.h"
#include "ui/resources/PathHelper.h"
#include "ui/widgets/TableGroup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>

namespace Norvane {
namespace {

namespace fs = std::filesystem;

// Common ground for the login cases. The ports that the screens call are replaced by small
// recorders, and the toasts, quits, updates and unzips they see are kept on the fixture itself,
// where a case can reset and compare them between passes.
class LoginScreensTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        gpm = Engine::GameObject::Create("GamePlayManager")->AddComponent<GamePlayManager>();
        gpm->ShowAdvice = false;
        gpm->ShowAnnouncement = false;
        gpm->IsLocalTest = true;
        Ports::Stand<LoginUi>(std::make_shared<Ui>(*this));
        // The port and the fixture share these objects, so a case can set picName or read
        // constantReloads after the port is in place.
        Ports::Stand<LoginTables>(tables);
        Ports::Stand<TexIconNames>(icons);
    }
    void TearDown() override {
        // The site is static and would carry over into the next case; the agreement pop-up case
        // compares the opened pages with the bare paths and needs it cleared.
        UserAgreementPanel::makerSite.clear();
    }

    // Steps two frames between the request and the lookup. The result can be null, which is why
    // callers assert it before use.
    LoginPanel* OpenLogin() {
        UIMgr::OpenPanel<LoginPanel>(UILevel::Level1);
        world.StepFrames(2);
        return UIMgr::GetPanel<LoginPanel>();
    }
    // Tests the condition before each frame, so one that already holds costs no frame, and once
    // more at the end, so one met on the last frame still counts. The limit keeps a state that
    // never comes from hanging the run.
    bool Until(const std::function<bool()>& cond, int frames = 600) {
        for (int i = 0; i < frames && !cond(); ++i) world.StepFrames(1);
        return cond();
    }

    // The hot update as the downloader runs it: the first try cannot fetch the version file.
    Engine::Routine Update() {
        // The count decides the outcome: run 1 sends the loading error, run 2 and later just
        // finish, which is how a successful check looks to the panel. A case that wants the
        // failure again has to set updates back to 0.
        ++updates;
        if (updates == 1)
            QEventSystem::SendEvent(GameSystemEvents::OnResLoadingError, EventArgs{DownLoadErrorDef::GetVersionFailed});
        // Needed although nothing is awaited: without a co_ keyword this would be an ordinary
        // function with no return value.
        co_return;
    }
    Engine::Routine Unzip() {
        // Counted before the wait, so a case can see that unpacking has begun while the gate still
        // holds it.
        ++unzips;
        co_await Engine::WaitUntil(unzipGate);
    }
    void FailFirstVersionFile() {
        gpm->UseLocalResource = false;
        gpm->ServerResVer = 5;
        // Version 1 here, 5 on the server; no zipped resources and no hot patch.
        struct Steps : StartupServices {
            // A local class cannot use the enclosing this, so the fixture comes in by reference
            // and the counts land there.
            explicit Steps(LoginScreensTest& t) : t(t) {}
            Engine::Routine CheckUnzip() override { co_return; }
            Engine::Routine CheckUpdate() override { return t.Update(); }
            Engine::Routine UnzipRes() override { return t.Unzip(); }
            bool LoadHotPatch() override { return false; }
            std::optional<int> LocalResVersion() override { return 1; }
            LoginScreensTest& t;
        };
        Ports::Stand<StartupServices>(std::make_shared<Steps>(*this));
    }
    // Searches the whole trace and not just the current state, so a state the panel has already
    // left still counts as passed.
    static bool Passed(const LoginPanel* p, int state) {
        return std::find(p->stateTrace.begin(), p->stateTrace.end(), state) != p->stateTrace.end();
    }

    // Not owned here: the component belongs to the game object made in SetUp.
    GamePlayManager* gpm = nullptr;
    // Toasts and quits recorded; the other screens are not there.
    struct Ui : LoginUi {
        explicit Ui(LoginScreensTest& t) : t(t) {}
        void MessageBox(const std::string&, Done) override {}
        void ErrorBox(int, Done) override {}
        void Toast(const std::string& text) override { t.toasts.push_back(text); }
        void OpenLoadingMask() override {}
        void CloseLoadingMask() override {}
        void OpenIdentification() override {}
        void ShowAutoLogin(bool) override {}
        void ShowManualLogin() override {}
        void PanelLog(const std::string&) override {}
        void Reload() override {}
        void Quit() override { ++t.quits; }
        LoginScreensTest& t;
    };
    // The constants reloads counted.
    struct Tables : LoginTables {
        void ReloadConstants() override { ++constantReloads; }
        std::shared_ptr<LoadingRow> EnteringRow() override { return nullptr; }
        int constantReloads = 0;
    };
    // The texture-icon rows as the case sets them.
    struct Icons : TexIconNames {
        // The check matters because calling an empty std::function throws; until a case sets
        // picName, no id has a picture name.
        std::optional<std::string> PicName(int id) override { return picName ? picName(id) : std::nullopt; }
        std::function<std::optional<std::string>(int)> picName;
    };
    std::shared_ptr<Tables> tables = std::make_shared<Tables>();
    std::shared_ptr<Icons> icons = std::make_shared<Icons>();
    std::vector<std::string> toasts;
    int quits = 0, updates = 0, unzips = 0;
    // Open from the start, so unpacking is held back only in a case that closes it.
    bool unzipOpen = true;
    std::function<bool()> unzipGate = [this] { return unzipOpen; };
};

TEST_F(LoginScreensTest, AFailedVersionFilePausesUntilATapRunsTheResourceCheckAgain) {
    // Whether the tap comes once the failed check has finished or while it is still unpacking,
    // the check runs again and only the second one moves on to the hot patch.
    for (bool tapWhileUnpacking : {false, true}) {
        SCOPED_TRACE(tapWhileUnpacking ? "tap while unpacking" : "tap after the check");
        // Both passes share the fixture's counters. After the first pass updates stands at 2, so
        // without the reset the next run would be number 3 and send no error.
        updates = unzips = 0;
        // In the second pass the gate starts closed, and Unzip stays in its wait while the tap
        // arrives.
        unzipOpen = !tapWhileUnpacking;
        FailFirstVersionFile();
        auto* panel = OpenLogin();
        ASSERT_TRUE(panel);
        // This holds in both passes, because the unzip count rises before the gate is waited for.
        ASSERT_TRUE(Until([&] { return updates == 1 && unzips == 1; }));
        world.Step(1.0);
        EXPECT_EQ(panel->tipsText()->text(), "获取更新文件失败，点击任意地方继续...");
        // The pause is a state of its own; nextCheckState keeps the one to go back to when the tap
        // comes.
        EXPECT_EQ(panel->checkState, LoginPanel::kPaused);
        EXPECT_EQ(panel->nextCheckState, LoginPanel::kResourceCheck);
        EXPECT_FALSE(Passed(panel, LoginPanel::kHotPatch));

        world.Tap({10, 10});
        world.StepFrames(3);
        // Opened only after the tap has had three frames to be handled, so in the second pass the
        // tap falls within the unpacking. In the first pass the gate is open already and this
        // changes nothing.
        unzipOpen = true;
        ASSERT_TRUE(Until([&] { return Passed(panel, LoginPanel::kHotPatch); }));
        EXPECT_EQ(updates, 2);
        EXPECT_EQ(panel->nextCheckState, 0);
        EXPECT_EQ(panel->tipsText()->text().find("获取更新文件失败"), std::string::npos);
        // The repeated check adds no second entry either: the check ran twice, yet each number
        // appears once.
        EXPECT_EQ(panel->stateTrace, (std::vector<int>{1, 2, 3}));  // a pause is not recorded
        // A later tap changes nothing: the watch is gone.
        world.Tap({10, 10});
        world.Step(1.0);
        EXPECT_EQ(updates, 2);
        // The next pass needs a new panel, since the trace is compared in full and must start
        // empty.
        UIMgr::ClosePanel<LoginPanel>();
        world.StepFrames(2);
    }
}

TEST_F(LoginScreensTest, LoginTypeIconAndLastLoginMarks) {
    auto* panel = OpenLogin();
    ASSERT_TRUE(panel);
    struct Case {
        LoginType type;
        const char* sprite;
    };
    // An empty sprite name stands for a hidden icon: None and HuaWei have no picture on this
    // screen, so for them only the object's active flag is checked.
    const Case cases[] = {
        {LoginType::WeChat, "login-icon-weixin"}, {LoginType::QQ, "login-icon-qq"},
        {LoginType::Account, "login-icon-Tourists"}, {LoginType::Apple, "login-icon-iPhone"},
        {LoginType::None, ""}, {LoginType::HuaWei, ""},
    };
    int reloads = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sprite);
        gpm->loginType = c.type;
        panel->UpdateLoginTypeImg();
        auto* icon = PanelParts::Find<Engine::GameObject>(panel, "loginTypeImage");
        EXPECT_EQ(icon->activeSelf(), *c.sprite != '\0');
        if (*c.sprite) {
            EXPECT_EQ(icon->GetComponent<Engine::Image>()->sprite(), c.sprite);
        }
        // The expected count rises by one per row, from 1 for WeChat to 6 for HuaWei. As it starts
        // at zero, it also requires that opening the screen has not reloaded the constants by
        // itself.
        EXPECT_EQ(tables->constantReloads, ++reloads);  // the constants are read again every time
    }

    std::map<LoginType, LoginButton*> buttons;
    for (LoginType t : {LoginType::WeChat, LoginType::QQ, LoginType::Apple}) {
        auto* go = Engine::GameObject::Create("btn", panel->gameObject());
        auto* b = go->AddComponent<LoginButton>();
        b->loginType = t;
        b->lastLoginTips = Engine::GameObject::Create("tips", go);
        // UpdateLastLoginType is expected to find the buttons through this list, so buttons made
        // by hand must be added to it; the map is only for the checks below.
        panel->LoginButtons.emplace_back(b);
        buttons[t] = b;
    }
    struct Last {
        std::optional<int> stored;
        std::optional<LoginType> marked;
    };
    // The order matters. The first row needs the preference to be absent, and nothing removes it
    // again once a later row has stored a value. A stored 1 marks QQ, 0 marks WeChat, and 2
    // belongs to none of the three buttons, so no mark may show.
    const Last lasts[] = {{std::nullopt, std::nullopt}, {1, LoginType::QQ}, {0, LoginType::WeChat}, {2, std::nullopt}};
    for (const auto& l : lasts) {
        if (l.stored) Engine::Preferences::SetInt("lastlogintype", *l.stored);
        panel->UpdateLastLoginType();
        // An empty optional equals no type, so a row without a marked type requires the tips of
        // all three buttons to be off.
        for (auto& [type, b] : buttons)
            EXPECT_EQ(b->lastLoginTips.Get()->activeSelf(), l.marked == type) << static_cast<int>(type);
    }
}

TEST_F(LoginScreensTest, TheSettingsButtonOpensTheSettingsScreen) {
    auto* panel = OpenLogin();
    ASSERT_TRUE(panel);
    // Goes through the named button and not a direct call, so the link from the button to the
    // screen is tested too.
    ASSERT_TRUE(world.Press(panel->gameObject(), "settingBtn"));
    world.StepFrames(2);
    EXPECT_TRUE(UIMgr::GetPanel<LoginSystemPanel>());
}

TEST_F(LoginScreensTest, SystemStartPlaysTheStartUpMusicOnceTheManagersAreUp) {
    fs::create_directories(fs::path(world.contentPath()) / "Data/Table");
    fs::create_directories(fs::path(world.contentPath()) / "Sound/1");
    // Two rows share type 1, and the wanted one comes second. Taking the first music row instead
    // of looking up id 1006 would play other_bgm and fail the clip name check.
    std::ofstream(fs::path(world.contentPath()) / "Data/Table/SoundTable.json")
        << R"({"TableData":[{"id":1001,"type":1,"resName":"other_bgm"},{"id":1006,"type":1,"resName":"login_bgm"}]})";
    std::ofstream(fs::path(world.contentPath()) / "Sound/1/login_bgm.json") << R"({"length": 60})";
    // The channels are made by the manager start-up that the system start runs.
    AudioManager::RegisterManager();
    // A failed ASSERT returns from the test at once; the destructor still takes the manager out of
    // the registry, so it cannot reach the next case.
    struct Unregister {
        ~Unregister() { ManagerRegistry::Unregister(ManagerId::AudioManager); }
    } unregister;
    // Shows that no music channel exists yet, so the one found below must come from the system
    // start.
    ASSERT_EQ(AudioManager::Instance()->Source(AudioType::Bgm), nullptr);

    auto* panel = OpenLogin();
    ASSERT_TRUE(panel);
    // Reaching the resource check is the sign that the system start is over; the music is looked
    // at only then.
    ASSERT_TRUE(Until([&] { return Passed(panel, LoginPanel::kResourceCheck); }));
    auto* audio = AudioManager::Instance();
    EXPECT_EQ(audio->currentBgm(), 1006);
    Engine::AudioSource* music = audio->Source(AudioType::Bgm);
    ASSERT_TRUE(music);
    EXPECT_EQ(music->clipName(), "login_bgm");
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(music->loop());
}

TEST_F(LoginScreensTest, AgreementLineButtonsOpenTheirPagesOnTheMakersSite) {
    std::vector<std::pair<std::string, std::string>> pages;
    UserAgreementPanel::makerSite = "https://maker.example";
    // Records the request where a page would be opened. The list is cleared for each button, so a
    // size of 1 means that one press opens exactly one page.
    Ports::StandEntry<OpenWebPage>([&](const OpenWebPage& page) { pages.emplace_back(page.title, page.url); });
    auto* panel = OpenLogin();
    ASSERT_TRUE(panel);
    struct Case {
        const char* button;
        std::string title, url;
    };
    const Case cases[] = {
        {"privacyBtn", "隐私政策", "https://maker.example/privacy-policy/zh"},
        {"userAgreementBtn", "用户协议", "https://maker.example/user-policy"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        pages.clear();
        ASSERT_TRUE(world.Press(panel->gameObject(), c.button));
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_EQ(pages[0].first, c.title);
        EXPECT_EQ(pages[0].second, c.url);
        // Reading a page asks nothing of the agreement and leaves the login screen as it was.
        EXPECT_FALSE(UIMgr::GetPanel<UserAgreementPanel>());
        // Comparing the pointer, and not just testing for a panel, shows that the login screen was
        // not closed and opened anew.
        EXPECT_EQ(UIMgr::GetPanel<LoginPanel>(), panel);
    }
}

TEST_F(LoginScreensTest, TapsOnTheAgreementReachItsButtonsAndNeverTheLoginScreenBelow) {
    auto* login = OpenLogin();
    ASSERT_TRUE(login);
    struct Case {
        const char* button;
        std::optional<bool> answer;  // none: the pop-up stays open
        const char* page;
    };
    std::vector<std::string> pages;
    Ports::StandEntry<OpenWebPage>([&](const OpenWebPage& page) { pages.push_back(page.url); });
    const Case cases[] = {
        {"acceptBtn", true, nullptr},
        {"refuseBtn", false, nullptr},
        {"userAgreementBtn", std::nullopt, UserAgreementPanel::kAgreementPath},
        {"privacyBtn1", std::nullopt, UserAgreementPanel::kPrivacyPath},
        {"privacyBtn2", std::nullopt, UserAgreementPanel::kPrivacyPath},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Empty until the callback runs, which keeps "not answered" apart from "refused". The
        // callback writes to this local by reference, so the pop-up has to be gone before the pass
        // ends.
        std::optional<bool> answer;
        auto data = std::make_shared<UserAgreementPanelData>();
        data->callback = [&answer](bool accepted) { answer = accepted; };
        UIMgr::OpenPanel<UserAgreementPanel>(UILevel::Level2, data);
        world.StepFrames(2);
        auto* agreement = UIMgr::GetPanel<UserAgreementPanel>();
        ASSERT_TRUE(agreement);

        // The login screen's widgets under the pop-up are covered by the pop-up's background.
        Engine::Vector2 under;
        // The point is taken from an image of the lower screen, where a tap would land if the
        // pop-up let it through. The first hit must be the pop-up's emptyBg.
        ASSERT_TRUE(world.ScreenPointOf("UIRoot/Canvas/Level1/LoginPanel/loginTypeImage", under));
        auto hits = Engine::EventSystem::RaycastAll(under);
        ASSERT_FALSE(hits.empty());
        EXPECT_EQ(hits.front().gameObject->name(), "emptyBg");

        pages.clear();
        // The full path is needed because the login screen has a userAgreementBtn as well; the
        // Level2 part makes sure that the pop-up's own button is clicked.
        ASSERT_TRUE(world.Click(std::string("UIRoot/Canvas/Level2/UserAgreementPanel/") + c.button));
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(pages, c.page ? std::vector<std::string>{c.page} : std::vector<std::string>{});
        // Accept and refuse must close the pop-up themselves, so only the page buttons need this.
        // The check two lines down therefore tests the closing for the first two rows.
        if (!c.answer) UIMgr::ClosePanel<UserAgreementPanel>();
        world.StepFrames(2);
        EXPECT_FALSE(UIMgr::GetPanel<UserAgreementPanel>());
    }
}

// Opens the settings screen directly on Level2 without the login screen below it, and lets a case
// choose the constants that limit and scale the volumes.
class LoginSystemPanelTest : public LoginScreensTest {
protected:
    LoginSystemPanel* Open() {
        UIMgr::OpenPanel<LoginSystemPanel>(UILevel::Level2);
        world.StepFrames(2);
        return UIMgr::GetPanel<LoginSystemPanel>();
    }
    void Constants(int musicMax, int effectMax, int scale) {
        // The three numbers are captured by copy because the lookup is called long after this
        // function has returned. Any other id has no value.
        StandConstantInts([=](int id) -> std::optional<int> {
            if (id == 91) return musicMax;
            if (id == 92) return effectMax;
            if (id == 94) return scale;
            return std::nullopt;
        });
    }
};

TEST_F(LoginSystemPanelTest, OpeningChangesNothingAndSlidersStoreAndShowTheirVolume) {
    Constants(800, 900, 2);
    auto* p = Open();
    ASSERT_TRUE(p);
    // Setting up the sliders and tabs must not count as a choice by the player, or opening the
    // screen would store values nobody picked.
    for (const char* key : {"MUSIC_VOLUME", "EFFECT_VOLUME", "SOUND_VOLUME", "GRAPHICS_CONFIG", "GRAPHICS_FPS", "JUDGE_LINE"})
        EXPECT_FALSE(Engine::Preferences::HasKey(key)) << key;
    // The limits are given in thousandths: 800 becomes 0.8 and 900 becomes 0.9.
    EXPECT_FLOAT_EQ(p->musicSlider()->maxValue(), 0.8f);
    EXPECT_FLOAT_EQ(p->effectSlider()->maxValue(), 0.9f);
    EXPECT_EQ(p->judgeLineGroup()->activeTable(), 1);  // middle when nothing is stored

    struct Case {
        Engine::Slider* slider;
        const char* key;
        const char* figure;
        float value;
        const char* shown;
    };
    // Music and effect figures are percentages times the scale of 2: 0.3 gives 30, shown as 60,
    // and 0.25 gives 25, shown as 50. The overall volume is not scaled and drops its fraction, so
    // 0.456 shows 45 and not 46.
    const Case cases[] = {
        {p->musicSlider(), "MUSIC_VOLUME", "musicValueText", 0.3f, "60"},
        {p->effectSlider(), "EFFECT_VOLUME", "effectValueText", 0.25f, "50"},
        {p->soundSlider(), "SOUND_VOLUME", "soundValueText", 0.456f, "45"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        c.slider->SetValue(c.value);
        // The default of -1 is no valid volume, so a key that was never written cannot pass.
        EXPECT_FLOAT_EQ(Engine::Preferences::GetFloat(c.key, -1), c.value);
        EXPECT_EQ(p->TextOf(c.figure), c.shown);
    }
}

TEST_F(LoginSystemPanelTest, QualityAndReadingLineTabsStoreTheirChoice) {
    // Set before opening, because the screen takes its first tab from the current quality level.
    Engine::QualitySettings::SetQualityLevel(2);
    auto* p = Open();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->qualityGroup()->activeTable(), 2);
    EXPECT_FALSE(Engine::Preferences::HasKey("GRAPHICS_CONFIG"));  // the initial tab calls no listener
    // Starting from level 2, the order 1, 0, 2 makes every click a real change of tab. Only the
    // highest level stores 60 frames; the other two store 30.
    for (auto [level, fps] : {std::pair{1, 30}, {0, 30}, {2, 60}}) {
        p->qualityGroup()->OnTableClick(level);
        EXPECT_EQ(Engine::Preferences::GetInt("GRAPHICS_CONFIG", -1), level);
        EXPECT_EQ(Engine::Preferences::GetInt("GRAPHICS_FPS", -1), fps);
        EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), level);
    }
    p->judgeLineGroup()->OnTableClick(2);
    EXPECT_EQ(Engine::Preferences::GetInt("JUDGE_LINE", -1), 2);
}

TEST_F(LoginSystemPanelTest, ClientRepairEmptiesTheHotUpdateFolderAndQuits) {
    const fs::path folder = PathHelper::AppRemoteDocPath();
    struct Case {
        const char* name;
        bool exists, withFiles, confirm;
        const char* toast;
        int quits;
    };
    // What counts is whether the folder exists, not whether it holds anything: an empty one still
    // leads to the closing message and the quit, while a missing one gets a message only.
    // Cancelling does neither.
    const Case cases[] = {
        {"files and folders", true, true, true, "即将关闭游戏!", 1},
        {"empty folder", true, false, true, "即将关闭游戏!", 1},
        {"no folder", false, false, true, "无本地更新文件，无需修复!", 0},
        {"cancelled", true, true, false, nullptr, 0},
    };
    auto* p = Open();
    ASSERT_TRUE(p);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        toasts.clear();
        quits = 0;
        // Each row starts from a bare disk, so files left by the row before cannot change its
        // outcome.
        fs::remove_all(folder);
        if (c.exists) fs::create_directories(folder);
        // One file lies two folders deep and one at the top, so a repair that removed only plain
        // files would leave something behind.
        if (c.withFiles) {
            fs::create_directories(folder / "Data/Table");
            std::ofstream(folder / "Data/Table/ItemTable.json") << "{}";
            std::ofstream(folder / "VersionConfig.json") << "{}";
        }
        ASSERT_TRUE(world.Press(p->gameObject(), "deleteHotfix"));
        world.StepFrames(2);
        auto* box = MessageBox::Current();
        // Nothing may be deleted before the player answers this box; the next step picks OK or
        // Cancel by row.
        ASSERT_TRUE(box && box->IsShow());
        EXPECT_EQ(box->current().mTitleTxt, "提醒");
        c.confirm ? box->OnOK() : box->OnCancel();
        world.StepFrames(2);
        if (c.toast) {
            ASSERT_EQ(toasts.size(), 1u);
            EXPECT_EQ(toasts[0], c.toast);
        } else {
            EXPECT_TRUE(toasts.empty());
        }
        EXPECT_EQ(quits, 0);  // the quit comes a second later
        // Steps past the one-second delay. It also lets a pending quit arrive within its own row;
        // otherwise it would be counted in the next one.
        world.Step(1.1);
        EXPECT_EQ(quits, c.quits);
        if (c.withFiles) {
            EXPECT_EQ(fs::exists(folder / "VersionConfig.json"), !c.confirm);
        }
        if (c.exists && c.confirm) {
            // The folder itself has to stay: is_empty throws for a path that does not exist.
            EXPECT_TRUE(fs::is_empty(folder));
        }
    }
}

TEST_F(LoginSystemPanelTest, IdentificationLinesAndAccountCopy) {
    gpm->ResVer = 7;
    gpm->ServerName = "Local";
    // The address family is added to the server name, so "Local" with IPv6 reads "LocalIpv6"
    // below.
    gpm->IpvType = AddressFamily::IPv6;
    gpm->loginType = LoginType::WeChat;
    auto* p = Open();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->TextOf("uID"), "");
    EXPECT_EQ(p->TextOf("resVer"), "ResVer：7");
    EXPECT_EQ(p->TextOf("loginType"), "登录方式：WeChat");
    EXPECT_EQ(p->TextOf("server"), "服务器：LocalIpv6");
    EXPECT_FALSE(PanelParts::Find<Engine::GameObject>(p, "channel")->activeSelf());
    ASSERT_TRUE(world.Press(p->gameObject(), "copyBtn"));  // no account before login: nothing to copy
    EXPECT_TRUE(toasts.empty());

    auto player = std::make_shared<SprotoType::PlayerData>();
    player->set_uid(10001);
    FSMLogin::Instance().playerInfo = player;
    // The screen is already open and filled in its texts without an account; showing it again
    // makes it read the new player record.
    p->OnShow({});
    EXPECT_EQ(p->TextOf("uID"), "数字账号：10001");
    ASSERT_TRUE(world.Press(p->gameObject(), "copyBtn"));
    EXPECT_EQ(toasts, std::vector<std::string>{"数字账号已复制到剪切板"});
    ASSERT_TRUE(world.Press(p->gameObject(), "backBtn"));
    world.Step(1.0);
    // Accepts both ways of closing: the panel may be gone, or still be known but inactive.
    EXPECT_FALSE(UIMgr::GetPanel<LoginSystemPanel>() && UIMgr::GetPanel<LoginSystemPanel>()->gameObject()->activeSelf());
}

// Writes the background table that the model reads. The rows come as bare JSON text, so a case can
// give shared ids or none at all.
class LoginBackgroundTest : public LoginScreensTest {
protected:
    void WriteTable(const std::string& rows) {
        fs::create_directories(fs::path(world.contentPath()) / "Data/Table");
        // Opening the stream replaces an earlier table, and the temporary closes at the end of the
        // statement, so the file is complete before the model reads it.
        std::ofstream(fs::path(world.contentPath()) / "Data/Table/LoginBGTable.json") << R"({"TableData":[)" << rows << "]}";
    }
};

TEST_F(LoginBackgroundTest, RandomRowsAndLookupsById) {
    WriteTable(R"({"id":1,"texiconID":501},{"id":2,"texiconID":502},{"id":2,"texiconID":503})");
    const auto& m = LoginBGModel::Instance();
    ASSERT_EQ(m.SData.TableData.size(), 3u);
    EXPECT_EQ(m.GetLoginBGById(2)->texiconID, 502);  // the first of a shared id
    EXPECT_EQ(m.GetLoginBGById(9), nullptr);
    std::set<int> drawn;
    // With three rows, 200 even draws miss a given one with a chance of (2/3)^200, practically
    // zero. Picture 503 must turn up although its id is shared, so the draw goes by row and not by
    // id.
    for (int i = 0; i < 200; ++i) drawn.insert(m.GetBgByRandom()->texiconID);
    EXPECT_EQ(drawn, (std::set<int>{501, 502, 503}));
}

TEST_F(LoginBackgroundTest, TheSplashViewShowsTheRowsPictureAndStillOpensTheLoginScreen) {
    WriteTable(R"({"id":1,"texiconID":501})");
    struct Case {
        const char* name;
        bool iconRow;
        std::string background;
    };
    // With the icon row, picture id 501 becomes the name bg_501 and then the full texture path.
    // Without it the name is missing, the background stays empty, and the login screen must open
    // all the same.
    const Case cases[] = {
        {"one row", true, "Textures/Texture/SpdsBG/bg_501"},
        {"no texture-icon row", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        icons->picName = [&](int id) -> std::optional<std::string> {
            if (!c.iconRow) return std::nullopt;
            return "bg_" + std::to_string(id);
        };
        auto* splash = Engine::GameObject::Create("SplashView")->AddComponent<SplashView>();
        world.StepFrames(3);
        EXPECT_EQ(splash->background, c.background);
        EXPECT_TRUE(UIMgr::GetPanel<LoginPanel>());
        // Both the panel and the splash object are removed, so the next pass cannot find a login
        // screen left over from this one.
        UIMgr::ClosePanel<LoginPanel>();
        Engine::Destroy(splash->gameObject());
        world.StepFrames(2);
    }
}

// The splash view comes before the hot update: a table it could not read is read again later.
TEST_F(LoginBackgroundTest, ATableThatCouldNotBeReadIsTriedAgainAtTheNextUse) {
    EXPECT_EQ(LoginBGModel::Instance().GetBgByRandom(), nullptr);  // no file yet
    fs::create_directories(fs::path(world.contentPath()) / "Data/Table");
    std::ofstream(fs::path(world.contentPath()) / "Data/Table/LoginBGTable.json") << R"({"TableData":[{"id":"1"}]})";
    // A failed read must not be kept as the final result: the file is missing at first, then
    // present but of the wrong type, and both times the answer is null.
    EXPECT_EQ(LoginBGModel::Instance().GetBgByRandom(), nullptr);  // a text for an integer
    WriteTable(R"({"id":1,"texiconID":501})");
    // Asserted first because the next line dereferences its result. With a single row the random
    // draw has just one possible outcome.
    ASSERT_NE(LoginBGModel::Instance().GetLoginBGById(1), nullptr);
    EXPECT_EQ(LoginBGModel::Instance().GetBgByRandom()->texiconID, 501);
}

TEST_F(LoginBackgroundTest, AnEmptyTableShowsNoBackgroundButOpensTheLoginScreen) {
    // Gives a valid file with an empty TableData array. Unlike the unreadable tables above, this
    // one loads, and the draw must return null instead of picking from zero rows.
    WriteTable("");
    EXPECT_EQ(LoginBGModel::Instance().GetBgByRandom(), nullptr);
    auto* splash = Engine::GameObject::Create("SplashView")->AddComponent<SplashView>();
    world.StepFrames(3);
    EXPECT_EQ(splash->background, "");
    EXPECT_TRUE(UIMgr::GetPanel<LoginPanel>());
}

}  // namespace
}  // namespace Norvane
