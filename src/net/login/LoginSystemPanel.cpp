/*
 * Connects the sliders, tab groups and buttons of a settings panel to stored preferences, the
 * audio manager and the engine's quality level. InitUI finds or creates the child widgets, shows
 * the current values and then attaches the change listeners; RegisterUIEvent relies on the buttons
 * InitUI left behind, and OnShow fills the identification lines. A volume or quality change
 * travels from a widget's callback to a static Apply method, which stores the value first and then
 * hands it to the running system. Those methods touch no panel member, so they work without an
 * open panel.
 */
#include "net/login/LoginSystemPanel.h"

#include "core/boot/CoreConstants.h"
#include "core/boot/GamePlayManager.h"
#include "core/platform/AndroidMgr.h"
#include "core/platform/ChannelType.h"
#include "core/platform/LoginType.h"
#include "engine/Application.h"
#include "engine/DelayedCalls.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/render/QualitySettings.h"
#include "net/login/FSMLogin.h"
#include "net/login/LoginUi.h"
#include "protocol/SprotoType/PlayerData.h"
#include "ui/audio/AudioManager.h"
#include "ui/panels/PanelParts.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/panels/UIMgr.h"
#include "ui/resources/FileUtility.h"
#include "ui/resources/PathHelper.h"
#include "ui/widgets/TableGroup.h"

#include <fmt/format.h>

#include <cmath>
#include <optional>

namespace Norvane {

NORVANE_REGISTER_PANEL(LoginSystemPanel)

namespace {
constexpr int kTemplateTabs = 3;  // tabs offered when the template brings none

const char* kTexts[] = {"musicValueText", "effectValueText", "soundValueText", "uID", "appVer", "resVer",
                        "channel", "loginType", "server"};
const char* kSystemButtons[] = {"deleteHotfix", "copyBtn", "backBtn", "homeBtn", "gm"};

// Empty both while no login state machine exists and while it holds no player record; Exists() is
// asked first so that Instance() is not reached without one.
std::optional<std::int64_t> PlayerUid() {
    if (!FSMLogin::Exists() || !FSMLogin::Instance().playerInfo) return std::nullopt;
    return FSMLogin::Instance().playerInfo->uid();
}
}  // namespace

// An empty result can mean no such child, a child without a Text, or a Text that is blank.
std::string LoginSystemPanel::TextOf(const std::string& name) const {
    auto* w = PanelParts::Find<Engine::GameObject>(gameObject(), name);
    auto* t = w ? w->GetComponent<Engine::Text>() : nullptr;
    return t ? t->text() : std::string();
}

// Cuts the fraction off instead of rounding, so a slider at 0.759 gives 75.9 and shows 75. A null
// text is skipped.
void LoginSystemPanel::SetFigure(Engine::Text* text, double value) {
    if (text) text->SetText(std::to_string(static_cast<long long>(std::trunc(value))));
}

void LoginSystemPanel::InitUI(const UIDataPtr&) {
    auto* root = gameObject();
    // Returns the child of that name if the template has it, otherwise a new object under the root
    // with a RectTransform. The caller adds the component through GetOrAddComponent, so one that
    // the template already brings is kept.
    auto make = [&](const std::string& name) {
        if (auto* w = PanelParts::Find<Engine::GameObject>(gameObject(), name)) return w;
        auto* go = Engine::GameObject::Create(name, root);
        go->AddComponent<Engine::RectTransform>();
        return go;
    };
    // This must run before the typed lookups of the three value texts below, which would find
    // nothing in a template that lacks them.
    for (const char* t : kTexts) make(t)->GetOrAddComponent<Engine::Text>();
    for (const char* b : kSystemButtons) make(b)->GetOrAddComponent<Engine::Button>();
    music_ = make("music_slider")->GetOrAddComponent<Engine::Slider>();
    effect_ = make("effect_slider")->GetOrAddComponent<Engine::Slider>();
    sound_ = make("sound_slider")->GetOrAddComponent<Engine::Slider>();
    musicText_ = PanelParts::Find<Engine::Text>(gameObject(), "musicValueText");
    effectText_ = PanelParts::Find<Engine::Text>(gameObject(), "effectValueText");
    soundText_ = PanelParts::Find<Engine::Text>(gameObject(), "soundValueText");
    auto group = [&](const char* name) {
        auto* go = make(name);
        auto* g = go->GetOrAddComponent<TableGroup>();
        // A group that brings its own tabs is left as it is. An empty one is filled with tab0 to
        // tab2, and each entry gets a button before it joins the list.
        if (g->tableChilds.empty()) {
            for (int i = 0; i < kTemplateTabs; ++i) {
                Engine::GameObject* tab = PanelParts::Get<Engine::GameObject>(go, "tab" + std::to_string(i));
                auto* btn = tab->GetOrAddComponent<TableBtn>();
                if (!btn->button) btn->button = tab->GetOrAddComponent<Engine::Button>();
                g->tableChilds.push_back({btn, {}, {}});
            }
        }
        return g;
    };
    quality_ = group("quality");
    judgeLine_ = group("judge_line");

    // Opening changes nothing: the sliders show the current volumes without notifying.
    auto* audio = AudioManager::Instance();
    music_->SetValueWithoutNotify(audio ? audio->GetBgmAudioValue() : 1.0f);
    effect_->SetValueWithoutNotify(audio ? audio->GetFxAudioValue() : 1.0f);
    sound_->SetValueWithoutNotify(audio ? audio->GetVoiceAudioValue() : 1.0f);
    // The limits are stored in thousandths: 1500 gives a maximum of 1.5, and the default 1000
    // gives 1.0. The voice slider gets no limit here and keeps the one its widget has.
    music_->SetMaxValue(static_cast<float>(CoreConstants::GetInt(CoreConstants::MusicVolumeMax, 1000)) / 1000.0f);
    effect_->SetMaxValue(static_cast<float>(CoreConstants::GetInt(CoreConstants::EffectVolumeMax, 1000)) / 1000.0f);
    // Scales the displayed figure alone, so it has to be read before the first SetFigure: with a
    // scale of 2, music at 0.5 reads 100 while 0.5 is what gets stored. The voice figure does not
    // use it.
    volumeScale_ = CoreConstants::GetInt(CoreConstants::VolumeScale, 1);
    SetFigure(musicText_, volumeScale_ * 100.0 * music_->value());
    SetFigure(effectText_, volumeScale_ * 100.0 * effect_->value());
    SetFigure(soundText_, 100.0 * sound_->value());

    // The listeners are attached after the starting values are in place. They use the cached text
    // pointers, which ClearUIComponents sets to null; SetFigure accepts that.
    music_->onValueChanged.AddListener([this](float v) {
        ApplyMusicVolume(v);
        SetFigure(musicText_, volumeScale_ * 100.0 * v);
    });
    effect_->onValueChanged.AddListener([this](float v) {
        ApplyEffectVolume(v);
        SetFigure(effectText_, volumeScale_ * 100.0 * v);
    });
    sound_->onValueChanged.AddListener([this](float v) {
        ApplySoundVolume(v);
        SetFigure(soundText_, 100.0 * v);
    });

    // The selected quality tab comes from the engine's present level, not from the stored
    // preference. The reading line uses its stored index, or 1 when nothing was saved.
    const int level = Engine::QualitySettings::GetQualityLevel();
    quality_->InitChild(level, [this](int i) { OnQualityConfigChange(i); });
    judgeLine_->InitChild(Engine::Preferences::GetInt(JudgeLineKey, 1), [this](int i) { OnJudgeLineChange(i); });
}

// The five button children must exist by now, because the lookup result is dereferenced directly;
// InitUI creates those a template lacks.
void LoginSystemPanel::RegisterUIEvent() {
    auto on = [&](const char* name, void (LoginSystemPanel::*fn)()) {
        if (auto* b = PanelParts::Find<Engine::GameObject>(gameObject(), name)->GetComponent<Engine::Button>())
            b->onClick.AddListener([this, fn] { (this->*fn)(); });
    };
    on("gm", &LoginSystemPanel::OngmClick);
    on("backBtn", &LoginSystemPanel::OnbackBtnClick);
    // Home and back share one handler, so both close this panel.
    on("homeBtn", &LoginSystemPanel::OnbackBtnClick);
    on("deleteHotfix", &LoginSystemPanel::OndeleteHotfixClick);
    on("copyBtn", &LoginSystemPanel::Onaccount_copyClick);
}

// Drops the cached pointers without destroying the widgets. The accessors return null until InitUI
// runs again; volumeScale_ is kept, as InitUI reads it anew.
void LoginSystemPanel::ClearUIComponents() {
    music_ = effect_ = sound_ = nullptr;
    musicText_ = effectText_ = soundText_ = nullptr;
    quality_ = judgeLine_ = nullptr;
}

void LoginSystemPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    auto set = [&](const char* name, const std::string& text) {
        if (auto* w = PanelParts::Find<Engine::GameObject>(gameObject(), name))
            if (auto* t = w->GetComponent<Engine::Text>()) t->SetText(text);
    };
    // Without a player record the line is set to an empty string, which also wipes an account
    // number left from an earlier show.
    const auto uid = PlayerUid();
    set("uID", uid ? fmt::format("数字账号：{}", *uid) : std::string());
    set("appVer", fmt::format("AppVer：{}", Engine::Application::version()));
    // Without a manager the lines fall back to resource version 100, the Norvane channel, login
    // type None and a blank server name.
    auto* gpm = GamePlayManager::Instance();
    set("resVer", fmt::format("ResVer：{}", gpm ? gpm->ResVer : 100));
    set("channel", "渠道：" + ChannelTypeName(gpm ? gpm->channelType : ChannelType::Norvane));
    // The channel text is written first and its object then deactivated, so the line holds a value
    // but is not displayed.
    if (auto* w = PanelParts::Find<Engine::GameObject>(gameObject(), "channel")) w->SetActive(false);
    set("loginType", fmt::format("登录方式：{}", LoginTypeName(gpm ? gpm->loginType : LoginType::None)));
    // The suffix follows the name directly: a server called S1 with the IPv6 family reads S1Ipv6.
    const bool ipv6 = gpm && gpm->IpvType == AddressFamily::IPv6;
    set("server", fmt::format("服务器：{}{}", gpm ? gpm->ServerName : std::string(), ipv6 ? "Ipv6" : ""));
}

// The preference is written even when there is no audio manager, so the choice is not lost; with
// one, the same value goes to both channels at once. The effect and voice versions below work
// alike.
void LoginSystemPanel::ApplyMusicVolume(float v) {
    Engine::Preferences::SetFloat(AudioManager::MUSIC_VOLUME, v);
    if (auto* a = AudioManager::Instance()) {
        a->SetBgmAudioValue(v);
        a->SetEnvAudioValue(v);
    }
}

void LoginSystemPanel::ApplyEffectVolume(float v) {
    Engine::Preferences::SetFloat(AudioManager::EFFECT_VOLUME, v);
    if (auto* a = AudioManager::Instance()) {
        a->SetFxAudioValue(v);
        a->SetOtherAudioValue(v);
    }
}

void LoginSystemPanel::ApplySoundVolume(float v) {
    Engine::Preferences::SetFloat(AudioManager::SOUND_VOLUME, v);
    if (auto* a = AudioManager::Instance()) {
        a->SetVoiceAudioValue(v);
        a->SetAudioValue(v);
    }
}

// Index 0 or 1 stores a frame rate of 30, 2 and above stores 60. The frame rate is only stored
// here, while the quality level goes to the engine at once. The index is used unchanged, so
// callers must pass a valid level.
void LoginSystemPanel::ApplyQualityConfig(int index) {
    Engine::Preferences::SetInt(GraphicsConfigKey, index);
    Engine::QualitySettings::SetQualityLevel(index);
    Engine::Preferences::SetInt(GraphicsFpsKey, index < 2 ? 30 : 60);
}

void LoginSystemPanel::OnQualityConfigChange(int index) { ApplyQualityConfig(index); }

// Stores the index and nothing more; InitUI reads the same key to select the tab next time.
void LoginSystemPanel::OnJudgeLineChange(int index) { Engine::Preferences::SetInt(JudgeLineKey, index); }

void LoginSystemPanel::Onaccount_copyClick() {
    const auto uid = PlayerUid();
    if (!uid) {
        // Before login there is no numeric account to copy.
        Engine::Log::Info("no numeric account to copy before login");
        return;
    }
    // Copies the bare digits, without the label that OnShow puts before them.
    AndroidMgr::CopyTextToClipboard(std::to_string(*uid));
    if (auto* ui = Ports::Get<LoginUi>()) ui->Toast("数字账号已复制到剪切板");
}

void LoginSystemPanel::OndeleteHotfixClick() { RepairClient(); }

void LoginSystemPanel::RepairClient() {
    // The callback captures nothing, so it stays valid if the panel that asked is closed while the
    // box is open.
    MessageBox::ShowWithCancel(
        "提醒",
        "当下载异常无法登陆游戏或者游戏异常，可以尝试对客户端进行修复，点击确定后将关闭游戏，打开游戏后重新下载文件，"
        "是否进行客户端修复？",
        {}, {}, [](MsgBoxBtnType button) {
            if (button != MsgBoxBtnType::OK) return;
            // A false result is treated as nothing to delete: the player is told no repair is
            // needed and the game keeps running.
            if (!FileUtility::DelectDir(PathHelper::AppRemoteDocPath())) {
                if (auto* ui = Ports::Get<LoginUi>()) ui->Toast("无本地更新文件，无需修复!");
                return;
            }
            if (auto* ui = Ports::Get<LoginUi>()) ui->Toast("即将关闭游戏!");
            // Not tied to the screen: closing it in that second does not keep the game open.
            Engine::Delay(1.0, [] {
                // The port is fetched anew when the timer fires rather than held through the
                // delay. The delay is unscaled, so a time scale of 0 does not hold up the quit.
                if (auto* ui = Ports::Get<LoginUi>()) ui->Quit();
            }, Engine::DelayOptions().Unscaled());
        });
}

void LoginSystemPanel::OnbackBtnClick() { CloseSelf(true); }

}  // namespace Norvane
