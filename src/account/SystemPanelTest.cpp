/*
 * Drives the settings screen through its public handlers, its widgets and simulated taps, then
 * checks the stored preferences, the audio manager, the quality level and the texts on the parts.
 * The fixture puts table rows on disk, answers for the constants and the login layer, and counts
 * quits. A test opens the panel with Open, moves simulated time with world.Step or
 * world.StepFrames, and reads the result. Fades, dialogs and the quit delay run on that clock, so
 * a check has to follow a long enough step.
 */
#include "account/SystemPanel.h"

#include "account/AccountTestSupport.h"
#include "account/SystemChangeNamePanel.h"
#include "core/boot/ConstantIntsTestSupport.h"
#include "core/boot/CoreConstants.h"
#include "core/boot/GamePlayManager.h"
#include "engine/GameObject.h"
#include "engine/NativeHost.h"
#include "engine/Preferences.h"
#include "engine/media/AudioSource.h"
#include "engine/platform/RecordingNativeHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/render/QualitySettings.h"
#include "protocol/SprotoType/PChangeNickName.h"
#include "net/login/LoginUiBinding.h"
#include "tables/ConstDataModel.h"
#include "testkit/TempDir.h"
#include "ui/audio/AudioManager.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/panels/PanelParts.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/panels/UIServices.h"
#include "ui/resources/LocalSaveTag.h"
#include "ui/resources/PathHelper.h"
#include "ui/widgets/TableGroup.h"

#include <filesystem>

namespace Norvane {

// A screen of the bag, above the settings in the panel stack.
class BagPanel : public UIPanel {};
// The class overrides nothing, not even ShowsFeedbackBadge, which SystemPanel answers with true;
// the poll test at the end relies on that difference.
NORVANE_REGISTER_PANEL(BagPanel)

namespace {

// The first test deletes these keys and expects them still absent after opening, so a preference
// added to the screen belongs in this list too.
const char* const kSettingKeys[] = {"MUSIC_VOLUME",     "EFFECT_VOLUME",  "SOUND_VOLUME",   "JUDGE_LINE",
                                    "GRAPHICS_CONFIG",  "GRAPHICS_QUALITY", "GRAPHICS_FPS", "GRAPHICS_BLOOM",
                                    "GRAPHICS_DEPTH",   "GRAPHICS_SHADOW",  "PUSHNOTICE"};

// Stands up the world in which the panel can open: tables, constants, audio, login screens and a
// GamePlayManager.
class SystemPanelTest : public accounttest::AccountTest {
protected:
    // The table and sound files are written before the base set-up, so they are on disk before
    // anything it starts can read them. Audio is initialised after the constants are answered.
    void SetUp() override {
        // The shipped constants: the sliders' tops (91, 92) and the volume scale (94).
        testkit::CopyContent(world, "Data/Table/ConstDataTable.json");
        // The head picture takes two hops: icon row 1 names texture row 401, whose picName head_1
        // is the sprite the first test expects.
        accounttest::WriteTable(world, "IconTable", R"({"id":1,"texlconId":401,"state":0})");
        accounttest::WriteTable(world, "TexIconTable", R"({"id":401,"picName":"head_1"})");
        accounttest::WriteTable(world, "SoundTable", R"({"id":2118,"type":2,"resName":"sfx_tab"})");
        accounttest::WriteContent(world, "Sound/2/sfx_tab.json", R"({"length":0.5})");
        AccountTest::SetUp();
        gpm = Engine::GameObject::Create("GamePlayManager")->AddComponent<GamePlayManager>();
        gpm->ServerName = "Local";
        gpm->loginType = LoginType::Account;
        // As the program's wiring answers them: the constants, and toasts of the login layer.
        StandConstantInts([](int id) -> std::optional<int> {
            // The row is looked up first so that an id without one answers nullopt, not a number
            // that would pass for a real constant.
            if (!ConstDataModel::Instance().GetConstDataById(id)) return std::nullopt;
            return ConstDataModel::Instance().GetIntById(id);
        });
        AudioManager::Instance()->Init();
        // The login layer's screens, with its quit counted.
        struct Ui : LoginScreens {
            // The counter is held by reference to the fixture's member, so a test can read it
            // although the object itself is handed over to Ports.
            explicit Ui(int& quits) : quits(quits) {}
            void Quit() override { ++quits; }
            int& quits;
        };
        Ports::Stand<LoginUi>(std::make_shared<Ui>(quits));
        // With no stored quality the screen shows the engine's level, so this fixes the tab a
        // first opening selects at 2.
        Engine::QualitySettings::SetQualityLevel(2);
    }
    // Steps one frame before looking the panel up; the result is null when it did not open, hence
    // the ASSERT_NE after the calls.
    SystemPanel* Open() {
        UIMgr::OpenPanel<SystemPanel>(UILevel::Level1, {}, {}, {}, true);
        world.StepFrames(1);
        return UIMgr::GetPanel<SystemPanel>();
    }
    // Two frames let the closing finish, so that a following Open starts from a new showing. A
    // panel pointer taken earlier should not be used afterwards.
    void Close() {
        UIMgr::ClosePanel<SystemPanel>();
        world.StepFrames(2);
    }
    static std::string Text(SystemPanel* panel, const char* path) {
        Engine::Text* t = panel->TextOf(path);
        return t ? t->text() : "<none>";
    }
    // Looks at the part's own active flag, not its parents', so a part on a tab that is not
    // selected can still count as shown. A missing part counts as hidden, so an expected false
    // does not prove that the part exists.
    static bool Shown(SystemPanel* panel, const char* path) {
        Engine::GameObject* go = PanelParts::Find<Engine::GameObject>(panel, path);
        return go && go->activeSelf();
    }

    // Not owned here: the component belongs to the game object made in SetUp.
    GamePlayManager* gpm = nullptr;
    int quits = 0;
};

TEST_F(SystemPanelTest, OpeningShowsTheAccountAndTheStoredSettingsPlaysTheTabSoundAndWritesNothing) {
    // Cleared first, so that a key found after opening can only have been written by the opening
    // itself.
    for (const char* key : kSettingKeys) Engine::Preferences::DeleteKey(key);
    SystemPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    // Placing the sliders and tabs at their values must not run the paths that store a player's
    // choice.
    for (const char* key : kSettingKeys) EXPECT_FALSE(Engine::Preferences::HasKey(key)) << key;

    Engine::AudioSource* sfx = AudioManager::Instance()->Source(AudioType::Sfx);
    EXPECT_EQ(sfx->clipName(), "sfx_tab");
    EXPECT_TRUE(sfx->isPlaying());

    EXPECT_EQ(Text(panel, "name_text"), "Guest");
    EXPECT_EQ(Text(panel, "account_text"), "数字账号：10001");
    // The part in brackets is the ServerName given in SetUp.
    EXPECT_EQ(Text(panel, "publish_code"), "版本号：1.0.0(Local)");
    EXPECT_EQ(Text(panel, "channel"), "渠道：" + ChannelTypeName(ChannelType::Norvane));
    // The channel text is filled in although its part stays hidden.
    EXPECT_FALSE(Shown(panel, "channel"));
    EXPECT_EQ(panel->photoImage()->sprite(), "head_1");
    EXPECT_TRUE(Shown(panel, "code"));

    // A first start: judge line 1, the push switch off, the start-up volumes of the audio
    // manager (1 / 10 for music and effects, 1 for voice) and the engine's quality level.
    EXPECT_EQ(panel->judge_line()->activeTable(), 1);
    EXPECT_EQ(panel->quality()->activeTable(), 2);
    EXPECT_EQ(panel->content()->activeTable(), 0);
    EXPECT_FLOAT_EQ(panel->pushSlider()->value(), 0.0f);
    EXPECT_FLOAT_EQ(panel->music_slider()->value(), 0.1f);
    EXPECT_FLOAT_EQ(panel->sound_slider()->value(), 1.0f);
    // The figure is a share of the slider's top, not the raw value: music at 0.1 of a top of 0.1
    // reads 100, just as voice does at 1.
    EXPECT_EQ(Text(panel, "musicValueText"), "100");
    EXPECT_EQ(Text(panel, "effectValueText"), "100");
    EXPECT_EQ(Text(panel, "soundValueText"), "100");
}

TEST_F(SystemPanelTest, QualityTabsStoreTheirIndexAndThirtyFramesBelowTabTwoSixtyFromIt) {
    SystemPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    // Starts at tab 0 while the level is 2, so each round is a real change. The default of -1 in
    // the reads tells a missing key from a stored 0.
    for (auto [tab, fps] : {std::pair{0, 30}, std::pair{1, 30}, std::pair{2, 60}}) {
        SCOPED_TRACE(tab);
        panel->quality()->OnTableClick(tab);
        EXPECT_EQ(Engine::Preferences::GetInt("GRAPHICS_CONFIG", -1), tab);
        EXPECT_EQ(Engine::Preferences::GetInt("GRAPHICS_FPS", -1), fps);
        EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), tab);
    }
    panel->judge_line()->OnTableClick(2);
    EXPECT_EQ(Engine::Preferences::GetInt("JUDGE_LINE", -1), 2);
}

TEST_F(SystemPanelTest, OnTheShippedLayoutEveryControlTakesATapAtItsCentreAndTheTemplatesTabsAnswer) {
    // Both layouts are placed before anything opens, because the name button leads to the second
    // screen later in the test.
    accounttest::UseShippedLayout(world, "SystemPanel");
    accounttest::UseShippedLayout(world, "SystemChangeNamePanel");
    SystemPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    world.Step(0.6);  // the fade-in ends, the black cover lets taps through
    const char* controls[] = {"photo",          "name",          "account_copy", "code_input",   "code_request",
                              "suggest",        "policy",        "userAgreem",   "login_out",    "deleteHotfix",
                              "add_link",       "staff",         "evaluation",   "gm",           "music_slider",
                              "effect_slider",  "sound_slider",  "pushSliderButton", "content/tab0", "content/tab1",
                              "quality/tab0",   "quality/tab2",  "judge_line/tab0",  "judge_line/tab2"};
    for (const char* path : controls) {
        SCOPED_TRACE(path);
        Engine::GameObject* control = PanelParts::Find<Engine::GameObject>(panel, path);
        ASSERT_NE(control, nullptr);
        // The hit test must return the control itself; another object here means something lies
        // over its centre and would take the tap.
        EXPECT_EQ(world.HitAt(control), control);
    }

    // The template's own tabs are the groups' tabs: a tap on one is the player's choice.
    ASSERT_TRUE(world.Click(PanelParts::Find<Engine::GameObject>(panel, "quality/tab0")));
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 0);
    EXPECT_EQ(Engine::Preferences::GetInt("GRAPHICS_FPS", -1), 30);
    ASSERT_TRUE(world.Click(PanelParts::Find<Engine::GameObject>(panel, "judge_line/tab2")));
    EXPECT_EQ(Engine::Preferences::GetInt("JUDGE_LINE", -1), 2);
    ASSERT_TRUE(world.Click(PanelParts::Find<Engine::GameObject>(panel, "content/tab1")));
    EXPECT_EQ(panel->content()->activeTable(), 1);

    // The name button opens the nickname screen, whose confirm button takes the tap once a name is typed.
    ASSERT_TRUE(world.Click(PanelParts::Find<Engine::GameObject>(panel, "name")));
    // The nickname screen needs frames to open before it can be looked up.
    world.StepFrames(2);
    auto* rename = UIMgr::GetPanel<SystemChangeNamePanel>();
    ASSERT_NE(rename, nullptr);
    rename->new_name()->SetText("Anna");
    EXPECT_EQ(world.HitAt(rename->ok()->gameObject()), rename->ok()->gameObject());
    ASSERT_TRUE(world.Click(rename->ok()->gameObject()));
    // The request has to finish before the server's count is read; exactly one shows that a tap
    // does not send twice.
    ASSERT_TRUE(Settled());
    EXPECT_EQ(server.CountOf(Protocol::PChangeNickName::Tag), 1u);
}

TEST_F(SystemPanelTest, SlidersAndThePushSwitchStoreWhatThePlayerChooses) {
    SystemPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    // Half of the music top: 0.05 / 0.1 gives the figure 50. The one slider sets both the
    // background music and the environment sound, while the raw 0.05 is what gets stored.
    panel->music_slider()->SetValue(0.05f);
    EXPECT_FLOAT_EQ(Engine::Preferences::GetFloat("MUSIC_VOLUME", -1), 0.05f);
    EXPECT_FLOAT_EQ(AudioManager::Instance()->GetBgmAudioValue(), 0.05f);
    EXPECT_FLOAT_EQ(AudioManager::Instance()->GetEnvAudioValue(), 0.05f);
    EXPECT_EQ(Text(panel, "musicValueText"), "50");
    // At their tops the music and the effects read a whole hundred, as the voice does.
    panel->music_slider()->SetValue(panel->music_slider()->maxValue());
    EXPECT_EQ(Text(panel, "musicValueText"), "100");
    panel->effect_slider()->SetValue(panel->effect_slider()->maxValue());
    EXPECT_EQ(Text(panel, "effectValueText"), "100");
    panel->sound_slider()->SetValue(panel->sound_slider()->maxValue());
    EXPECT_EQ(Text(panel, "soundValueText"), "100");
    panel->music_slider()->SetValue(0.05f);
    // The figure is cut, not rounded: 0.426 is 42.6 percent and reads 42, while the stored value
    // keeps its full precision.
    panel->sound_slider()->SetValue(0.426f);
    EXPECT_FLOAT_EQ(Engine::Preferences::GetFloat("SOUND_VOLUME", -1), 0.426f);
    EXPECT_EQ(Text(panel, "soundValueText"), "42");
    // The push switch is a slider underneath, and its 1.0 is stored as the integer 1.
    panel->pushSlider()->SetValue(1.0f);
    EXPECT_EQ(Engine::Preferences::GetInt("PUSHNOTICE", -1), 1);
    Close();

    // Opened again: what was stored is what shows.
    panel = Open();
    EXPECT_FLOAT_EQ(panel->pushSlider()->value(), 1.0f);
    // No judge line was chosen in this test, so the default of 1 still shows.
    EXPECT_EQ(panel->judge_line()->activeTable(), 1);
}

TEST_F(SystemPanelTest, TheLoginTypeBoxAndTheLogoutButtonFollowTheLoginAndTheChannel) {
    struct Case {
        LoginType login;
        ChannelType channel;
        const char* icon;  // null: no box
        bool logout;
    };
    // Icon and logout button vary separately: the account login on the HuaWei channel has an icon
    // but no logout, GameCenter has a logout but no icon. Logout is hidden in the two rows with
    // the HuaWei channel, whatever the login.
    const Case cases[] = {
        {LoginType::WeChat, ChannelType::Norvane, "login-icon-weixin", true},
        {LoginType::QQ, ChannelType::Norvane, "login-icon-qq", true},
        {LoginType::Account, ChannelType::HuaWei, "login-icon-Tourists", false},
        {LoginType::Apple, ChannelType::AppStore, "login-icon-iPhone", true},
        {LoginType::GameCenter, ChannelType::AppStore, nullptr, true},
        {LoginType::HuaWei, ChannelType::HuaWei, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.login));
        // Set before Open, since no event is sent afterwards that would make the screen read them
        // again.
        gpm->loginType = c.login;
        gpm->channelType = c.channel;
        SystemPanel* panel = Open();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(Shown(panel, "loginTypeObj"), c.icon != nullptr);
        if (c.icon) {
            EXPECT_EQ(PanelParts::Find<Engine::Image>(panel, "loginTypeObj/loginIcon")->sprite(), c.icon);
        }
        EXPECT_EQ(Shown(panel, "login_out"), c.logout);
        Close();
    }
}

TEST_F(SystemPanelTest, RepairingQuitsASecondAfterEmptyingTheUpdateFolderAndRefusesWithoutOne) {
    SystemPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    // Removing the folder forces the refusal; the later half of the test creates it again.
    const std::filesystem::path folder = PathHelper::AppRemoteDocPath();
    std::filesystem::remove_all(folder);

    panel->OndeleteHotfixClick();
    world.StepFrames(2);
    ASSERT_NE(MessageBox::Current(), nullptr);
    EXPECT_EQ(MessageBox::Current()->current().mTitleTxt, "提醒");
    MessageBox::Current()->OnOK();
    world.Step(0.5);
    EXPECT_EQ(accounttest::Toasts(), (std::vector<std::string>{"无本地更新文件，无需修复!"}));
    // Waits well beyond the one-second quit delay, so a quit scheduled in spite of the refusal
    // would be counted.
    world.Step(2);
    EXPECT_EQ(quits, 0);

    // An existing folder, already empty: the game closes one second later.
    std::filesystem::create_directories(folder);
    panel->OndeleteHotfixClick();
    world.StepFrames(2);
    MessageBox::Current()->OnOK();
    world.Step(0.5);
    ASSERT_FALSE(accounttest::Toasts().empty());
    // The first refusal is still in the list of toasts, so the newest entry is the one compared.
    EXPECT_EQ(accounttest::Toasts().back(), "即将关闭游戏!");
    EXPECT_EQ(quits, 0);
    // 0.5 s and 0.6 s make 1.1 s since the confirmation: no quit at the first check, one at the
    // second.
    world.Step(0.6);
    EXPECT_EQ(quits, 1);
}

TEST_F(SystemPanelTest, TheBadgesAndTheAccountFollowTheirEvents) {
    SystemPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(Shown(panel, "redPoint"));
    EXPECT_FALSE(Shown(panel, "redPoint2"));
    QEventSystem::SendEvent(GameSystemEvents::OnChackFeedbackRedpoint, EventArgs{true});
    EXPECT_TRUE(Shown(panel, "redPoint"));
    QEventSystem::SendEvent(GameSystemEvents::OnChackFeedbackRedpoint, EventArgs{false});
    EXPECT_FALSE(Shown(panel, "redPoint"));

    // The event carries no data, so the list must change before it is sent for the badge to
    // follow.
    Common().redPoints.modules[13]->push_back(4);
    QEventSystem::SendEvent(GameSystemEvents::OnRedpointDataUpdate);
    EXPECT_TRUE(Shown(panel, "redPoint2"));

    player->set_nick_name("Anna");
    QEventSystem::SendEvent(GameSystemEvents::OnPlayerDataUpdate, EventArgs{player});
    EXPECT_EQ(Text(panel, "name_text"), "Anna");
}

TEST_F(SystemPanelTest, TheScreenFadesInWhenShownAndToBlackBeforeItsBackButtonClosesIt) {
    SystemPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    Engine::CanvasGroup* content = panel->contentCanvas();
    Engine::Image* black = panel->blackFadeImage();
    EXPECT_LT(content->alpha(), 0.01f);
    EXPECT_TRUE(black->raycastTarget()) << "touches are caught while the screen fades in";
    world.Step(0.25);
    // Half of the 0.5 s has passed; a linear fade would already stand at 0.5 and fail here.
    EXPECT_LT(content->alpha(), 0.1f) << "an exponential ease-in starts slowly";
    // Brings the total to 0.55 s, just past the end of the fade, when the black cover must also
    // stop catching touches.
    world.Step(0.3);
    EXPECT_FLOAT_EQ(content->alpha(), 1.0f);
    EXPECT_FALSE(black->raycastTarget());

    // The top bar's back button: black in 0.3 s, then the screen closes.
    panel->OnBackClick();
    world.Step(0.2);
    EXPECT_NE(UIMgr::GetPanel<SystemPanel>(), nullptr);
    EXPECT_LT(black->color().a, 1.0f);
    // At 0.35 s the 0.3 s fade is complete but the panel still exists, so its image can be read.
    // Both pointers belong to the panel and must not be touched after the next long step.
    world.Step(0.15);
    EXPECT_FLOAT_EQ(black->color().a, 1.0f);
    EXPECT_TRUE(black->raycastTarget());
    world.Step(1.0);
    EXPECT_EQ(UIMgr::GetPanel<SystemPanel>(), nullptr);
}

TEST_F(SystemPanelTest, TheFeedbackBadgePollPostsNothingWhileTheBagIsOnTop) {
    RegisterUiServices();
    auto host = std::make_unique<Engine::RecordingNativeHost>();
    // The raw pointer is taken before the host is moved into Install, because the answer has to
    // change while the test runs.
    Engine::RecordingNativeHost* h = host.get();
    Engine::NativeHost::Install(std::move(host));
    h->SetAnswer("GetFeedbackRedPoint", "false");
    // Declared before the token, so it outlives the subscription whose handler captures it by
    // reference.
    std::vector<bool> posted;
    EventToken token = QEventSystem::Subscribe(GameSystemEvents::OnChackFeedbackRedpoint, [&](int, const EventArgs& a) {
        if (const bool* b = EventArg::Get<bool>(a, 0)) posted.push_back(*b);
    });
    SystemPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    // The poll asks at once rather than after a first wait, so one frame is enough for the first
    // post.
    gpm->StartCoroutine(gpm->CheckFeedback());
    world.StepFrames(1);
    EXPECT_EQ(posted, (std::vector<bool>{false}));

    UIMgr::OpenPanel<BagPanel>(UILevel::Level1);
    world.StepFrames(1);
    // The answer changes while the bag covers the settings, so any post during the next 40 s would
    // add a true and be noticed.
    h->SetAnswer("GetFeedbackRedPoint", "true");
    world.Step(40);
    EXPECT_EQ(posted, (std::vector<bool>{false})) << "the bag is on top";

    UIMgr::ClosePanel<BagPanel>();
    // Six seconds are enough for the poll to notice that the settings are on top again and to post
    // the new answer once.
    world.Step(6);
    EXPECT_EQ(posted, (std::vector<bool>{false, true}));
    EXPECT_TRUE(Shown(panel, "redPoint"));
}

}  // namespace
}  // namespace Norvane
