/*
 * Runs the settings screen: account details, volumes, quality, judge line, push notice, redeem
 * codes and logout. InitUI binds the parts, opens the first tab, loads the stored values into the
 * controls and then attaches the volume listeners; RegisterUIEvent connects the buttons and the
 * game events. Volume and quality changes go through LoginSystemPanel, while several other options
 * are written straight to Preferences. Account labels are redrawn from the player record on a tab
 * change or a profile event. The screen fades in on show and fades to black before it closes, and
 * both tweens must be stopped before the parts are released.
 */
#include "account/SystemPanel.h"

#include "core/boot/CoreConstants.h"
#include "ui/panels/PanelParts.h"
#include "account/PlayerChanges.h"
#include "account/SystemChangeNamePanel.h"
#include "account/SystemChoosePhotoPanel.h"
#include "core/boot/GamePlayManager.h"
#include "core/events/GameSystemEvents.h"
#include "core/platform/AndroidMgr.h"
#include "core/platform/ChannelType.h"
#include "core/platform/LoginType.h"
#include "core/services/CommonProxy.h"
#include "core/services/ProxyManager.h"
#include "engine/Application.h"
#include "engine/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/render/QualitySettings.h"
#include "net/login/FSMLogin.h"
#include "net/login/LoginUi.h"
#include "net/login/LoginSystemPanel.h"
#include "net/login/UserAgreementPanel.h"
#include "player/PlayerInfoProxy.h"
#include "player/RedPointModuleType.h"
#include "player/ServerRedPoints.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "tables/ConstDataModel.h"
#include "tables/IconModel.h"
#include "tables/TexIconModel.h"
#include "ui/audio/AudioManager.h"
#include "ui/dialogs/DialogItem.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/resources/LocalSaveTag.h"
#include "ui/widgets/CommonInfoView.h"
#include "ui/widgets/SliderButton.h"
#include "ui/widgets/TableGroup.h"
#include "ui/widgets/UIInput.h"

#include <fmt/format.h>

#include <cmath>

namespace Norvane {

NORVANE_REGISTER_PANEL(SystemPanel)

namespace {

// Null when there is no proxy or no profile yet; callers check before reading. The pointer belongs
// to the proxy and is not stored.
const SprotoType::PlayerData* Record() {
    const PlayerInfoProxy* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    return player ? player->playerInfo.get() : nullptr;
}

// The login-type icon, for the four types that have one.
const char* LoginIcon(LoginType type) {
    // A type without an icon yields null, which UpdateAccountInfo uses to hide the whole
    // login-type object.
    switch (type) {
        case LoginType::WeChat: return "login-icon-weixin";
        case LoginType::QQ: return "login-icon-qq";
        case LoginType::Account: return "login-icon-Tourists";
        case LoginType::Apple: return "login-icon-iPhone";
        default: return nullptr;
    }
}

// A tab group pairs its tabs tab0, tab1, ... (with the views view0, view1, ... when asked): the
// template's, and plain ones made for the `count` tabs a template lacks.
TableGroup* Tabs(UIPanel* panel, const char* path, int count, bool views) {
    auto* group = PanelParts::Get<TableGroup>(panel, path);
    // A template that brings its own tabs is used as it is, and count is then ignored. Otherwise
    // tabs are made by name: a count of 3 gives tab0, tab1 and tab2.
    if (!group->tableChilds.empty()) return group;
    for (int i = 0; i < count; ++i) {
        auto* tab = PanelParts::Get<Engine::GameObject>(group->gameObject(), "tab" + std::to_string(i));
        auto* btn = tab->GetOrAddComponent<TableBtn>();
        // A button already assigned to the tab is kept; only a missing one is filled in.
        if (!btn->button) btn->button = tab->GetOrAddComponent<Engine::Button>();
        TableView* view = nullptr;
        if (views) view = PanelParts::Get<TableView>(group->gameObject(), "view" + std::to_string(i));
        // The view stays null for groups that merely choose an option, such as quality and judge
        // line; the content group asks for views.
        group->tableChilds.push_back({btn, view, {}});
    }
    return group;
}

}  // namespace

// Looks the part up without making it, so the result is null both when the path does not exist and
// when the object there has no Text.
Engine::Text* SystemPanel::TextOf(const std::string& path) const {
    Engine::GameObject* go = PanelParts::Find<Engine::GameObject>(gameObject(), path);
    return go ? go->GetComponent<Engine::Text>() : nullptr;
}

Engine::Image* SystemPanel::photoImage() const { return PanelParts::ImageOf(photo_.Get()); }

void SystemPanel::BindParts() {
    content_ = Tabs(this, "content", kTabs, true);
    contentCanvas_ = PanelParts::Get<Engine::CanvasGroup>(this, "contentCanvas");
    // This has to be asked before the Get below, which makes the part when it is missing. The
    // colour and touch setting are applied just to a made image, so a template's own settings
    // survive.
    const bool blackMade = !PanelParts::Find<Engine::GameObject>(gameObject(), "blackFadeImage");
    blackFade_ = PanelParts::Get<Engine::Image>(this, "blackFadeImage");
    if (blackMade) {
        blackFade_->SetColor(Engine::Color::clear());  // black, see-through until closing
        blackFade_->SetRaycastTarget(true);            // catches the touches while the screen fades
    }
    photo_ = PanelParts::Get<Engine::Button>(this, "photo");
    redPoint2_ = PanelParts::Get<Engine::GameObject>(this, "redPoint2", PanelParts::kHidden);
    name_ = PanelParts::Get<Engine::Button>(this, "name");
    nameText_ = PanelParts::Get<Engine::Text>(this, "name_text");
    accountText_ = PanelParts::Get<Engine::Text>(this, "account_text");
    accountCopy_ = PanelParts::Get<Engine::Button>(this, "account_copy");
    loginTypeObj_ = PanelParts::Get<Engine::GameObject>(this, "loginTypeObj");
    loginIcon_ = PanelParts::Get<Engine::Image>(this, "loginTypeObj/loginIcon");
    publishCode_ = PanelParts::Get<Engine::Text>(this, "publish_code");
    channel_ = PanelParts::Get<Engine::Text>(this, "channel", PanelParts::kHidden);
    code_ = PanelParts::Get<Engine::GameObject>(this, "code");
    codeInput_ = PanelParts::Get<Engine::InputField>(this, "code_input");
    codeRequest_ = PanelParts::Get<Engine::Button>(this, "code_request");
    suggest_ = PanelParts::Get<Engine::Button>(this, "suggest");
    redPoint_ = PanelParts::Get<Engine::GameObject>(this, "redPoint", PanelParts::kHidden);
    policy_ = PanelParts::Get<Engine::Button>(this, "policy");
    userAgreem_ = PanelParts::Get<Engine::Button>(this, "userAgreem");
    loginOut_ = PanelParts::Get<Engine::Button>(this, "login_out");
    deleteHotfix_ = PanelParts::Get<Engine::Button>(this, "deleteHotfix");
    addLink_ = PanelParts::Get<Engine::Button>(this, "add_link");
    staff_ = PanelParts::Get<Engine::Button>(this, "staff");
    evaluation_ = PanelParts::Get<Engine::Button>(this, "evaluation");
    gm_ = PanelParts::Get<Engine::Button>(this, "gm");
    music_ = PanelParts::Get<Engine::Slider>(this, "music_slider");
    musicText_ = PanelParts::Get<Engine::Text>(this, "musicValueText");
    effect_ = PanelParts::Get<Engine::Slider>(this, "effect_slider");
    effectText_ = PanelParts::Get<Engine::Text>(this, "effectValueText");
    sound_ = PanelParts::Get<Engine::Slider>(this, "sound_slider");
    soundText_ = PanelParts::Get<Engine::Text>(this, "soundValueText");
    quality_ = Tabs(this, "quality", kQualityTabs, false);
    judgeLine_ = Tabs(this, "judge_line", kJudgeLineTabs, false);
    push_ = PanelParts::Get<Engine::Slider>(this, "pushSliderButton");
    pushButton_ = PanelParts::Get<SliderButton>(this, "pushSliderButton");
    // The slider and its SliderButton sit on the same object. A SliderButton that already has its
    // slider is left alone, otherwise it is bound to the one found above.
    if (!pushButton_->sliderBtn) pushButton_->Bind(push_.Get());
}

void SystemPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<SystemPanelData>(data);
    BindParts();
    // The back button leads to OnBackClick and not directly to CloseSelf, so that leaving the
    // screen plays the fade to black.
    topBar_ = CommonInfoView::CreateCommonInfo(CommonInfoConfig(CommonInfoConfig::BackOnly, [this] { OnBackClick(); }),
                                               transform());
    // The first tab as if the player had chosen it: the click sound and the account refresh.
    content_->InitChild(0, [this](int index) { OnTableClick(index); });
    content_->OnTableClick(0);

    // The sliders show the channels' volumes; nothing is written back until the player moves them.
    AudioManager* audio = AudioManager::Instance();
    // Without an audio manager the three sliders show full volume, 1.0.
    music_->SetValueWithoutNotify(audio ? audio->GetBgmAudioValue() : 1.0f);
    effect_->SetValueWithoutNotify(audio ? audio->GetFxAudioValue() : 1.0f);
    sound_->SetValueWithoutNotify(audio ? audio->GetVoiceAudioValue() : 1.0f);
    const ConstDataModel& constants = ConstDataModel::Instance();
    // A missing constant leaves the slider's own maximum in place; reading it without the check
    // would put a value on the slider that no table row supplied.
    if (constants.GetConstDataById(CoreConstants::MusicVolumeMax)) music_->SetMaxValue(constants.GetFloatById(CoreConstants::MusicVolumeMax));
    if (constants.GetConstDataById(CoreConstants::EffectVolumeMax)) effect_->SetMaxValue(constants.GetFloatById(CoreConstants::EffectVolumeMax));
    // The scale applies to the music and effect figures but not to the sound one. With a scale of
    // 2 and a slider at 0.5, music shows 100 while sound shows 50. Without the constant the scale
    // is 1, and the three figures follow the same formula.
    volumeScale_ = constants.GetConstDataById(CoreConstants::VolumeScale) ? constants.GetIntById(CoreConstants::VolumeScale) : 1;
    SetVolumeFigure(musicText_.Get(), volumeScale_ * 100.0 * music_->value());
    SetVolumeFigure(effectText_.Get(), volumeScale_ * 100.0 * effect_->value());
    SetVolumeFigure(soundText_.Get(), 100.0 * sound_->value());
    // The listeners are attached after the values and maxima are set, so the setup above cannot
    // reach the Apply calls. From here on a move applies the volume and redraws the figure from
    // the new value v.
    music_->onValueChanged.AddListener(
        [this](float v) {
            LoginSystemPanel::ApplyMusicVolume(v);
            SetVolumeFigure(musicText_.Get(), volumeScale_ * 100.0 * v);
        },
        this);
    effect_->onValueChanged.AddListener(
        [this](float v) {
            LoginSystemPanel::ApplyEffectVolume(v);
            SetVolumeFigure(effectText_.Get(), volumeScale_ * 100.0 * v);
        },
        this);
    sound_->onValueChanged.AddListener(
        [this](float v) {
            LoginSystemPanel::ApplySoundVolume(v);
            SetVolumeFigure(soundText_.Get(), 100.0 * v);
        },
        this);

    PanelParts::SetShown(code_.Get(), true);
    // The current quality level is used directly as the index of the tab that starts selected.
    quality_->InitChild(Engine::QualitySettings::GetQualityLevel(), [this](int i) { OnQualityConfigChange(i); });
    // With nothing saved the index is 1, the second tab, as tabs count from 0.
    judgeLine_->InitChild(Engine::Preferences::GetInt(LocalSaveTag::JUDGE_LINE, 1), [this](int i) { OnJudgeLineChange(i); });

    const int push = Engine::Preferences::GetInt(LocalSaveTag::PUSHNOTICE, 0);
    push_->SetValueWithoutNotify(static_cast<float>(push));
    // The slider was set silently, so the button's look has to be brought in line by hand.
    pushButton_->Swap(static_cast<float>(push));
    SetLogoutBtnState();
}

void SystemPanel::RegisterUIEvent() {
    // Turns a member function pointer into a click handler, so each row below pairs one button
    // with one method.
    auto on = [this](Engine::Button* button, void (SystemPanel::*fn)()) {
        UIInput::AddOnClickEvent(button, this, [this, fn] { (this->*fn)(); });
    };
    on(photo_.Get(), &SystemPanel::OnphotoClick);
    on(name_.Get(), &SystemPanel::OnnameClick);
    on(accountCopy_.Get(), &SystemPanel::Onaccount_copyClick);
    on(codeRequest_.Get(), &SystemPanel::Oncode_requestClick);
    on(suggest_.Get(), &SystemPanel::OnsuggestClick);
    on(policy_.Get(), &SystemPanel::OnpolicyClick);
    on(userAgreem_.Get(), &SystemPanel::OnuserAgreemClick);
    on(loginOut_.Get(), &SystemPanel::Onlogin_outClick);
    on(deleteHotfix_.Get(), &SystemPanel::OndeleteHotfixClick);
    on(addLink_.Get(), &SystemPanel::Onadd_linkClick);
    on(staff_.Get(), &SystemPanel::OnstaffClick);
    on(evaluation_.Get(), &SystemPanel::OnevaluationClick);
    on(gm_.Get(), &SystemPanel::OngmClick);
    // Attached after InitUI has shown the saved value, so opening the screen does not write the
    // push setting back.
    push_->onValueChanged.AddListener([this](float v) { OnpushClick(v); }, this);
    subscriptions_.Listen<&SystemPanel::OnPlayerDataUpdate>(GameSystemEvents::OnPlayerDataUpdate, this);
    subscriptions_.Listen<&SystemPanel::OnChackFeedbackRedpoint>(GameSystemEvents::OnChackFeedbackRedpoint, this);
    // A red-point change redraws just the dot on the picture; the profile event above redraws the
    // account details as a whole.
    subscriptions_.Listen<&SystemPanel::OnChackRedpoint>(GameSystemEvents::OnRedpointDataUpdate, this);
}

void SystemPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    // A fade left from an earlier show or a started close would otherwise go on changing the same
    // alpha values as the new one.
    KillFades();
    Engine::CanvasGroup* group = contentCanvas_.Get();
    Engine::Image* black = blackFade_.Get();
    if (!group) return;
    group->SetAlpha(0);
    Engine::Ref<Engine::Image> blackRef(black);
    // Takes the content from alpha 0 to 1 in kFadeIn seconds. InExpo keeps it nearly invisible at
    // first: halfway through the time the alpha is about 0.03, and most of the rise comes at the
    // end.
    contentCanvasTween = Engine::Tweens::To([group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); },
                                            1.0f, kFadeIn)
                             .SetEase(Engine::Ease::InExpo)
                             .SetTarget(group)
                             .OnComplete([blackRef] {
                                 // From here touches reach the content; a black image made by
                                 // BindParts has caught them until now. The Ref covers an image
                                 // that is gone by the time the fade ends.
                                 if (Engine::Image* image = blackRef.Get()) image->SetRaycastTarget(false);
                             });
}

void SystemPanel::OnBackClick() {
    Engine::Image* black = blackFade_.Get();
    // With no image to fade, the screen closes at once.
    if (!black) {
        CloseSelf(true);
        return;
    }
    // A second press replaces the running fade. The new one reads its start from the image, so it
    // continues from the darkness reached so far instead of jumping back to clear.
    blackFadeImageTween.Kill(false);
    Engine::Ref<SystemPanel> self(this);
    blackFadeImageTween =
        Engine::Tweens::To([black] { return black->color().a; },
                           [black](float a) {
                               Engine::Color c = black->color();
                               c.a = a;
                               black->SetColor(c);
                           },
                           1.0f, kFadeOut)
            .SetEase(Engine::Ease::InExpo)
            .SetTarget(black)
            .OnComplete([self, black] {
                black->SetRaycastTarget(true);
                // Closing is left to the end of the fade, and the Ref skips it if the panel has
                // gone in the meantime.
                if (SystemPanel* panel = self.Get()) panel->CloseSelf(true);
            });
}

// The tween callbacks hold plain pointers to the canvas group and the black image, so both tweens
// have to be stopped before those objects go away. Showing, closing and clearing all pass through
// here.
void SystemPanel::KillFades() {
    contentCanvasTween.Kill(false);
    blackFadeImageTween.Kill(false);
}

void SystemPanel::OnClose() { KillFades(); }

void SystemPanel::ClearUIComponents() {
    // Comes before the resets for the reason given at KillFades, and covers a teardown that did
    // not pass through OnClose.
    KillFades();
    topBar_.Reset();
    content_.Reset();
    quality_.Reset();
    judgeLine_.Reset();
    contentCanvas_.Reset();
    blackFade_.Reset();
    loginIcon_.Reset();
    redPoint2_.Reset();
    redPoint_.Reset();
    loginTypeObj_.Reset();
    code_.Reset();
    // The list holds addresses because an initializer list of Refs would hold copies, and
    // resetting those would leave the members bound.
    for (auto* b : {&photo_, &name_, &accountCopy_, &codeRequest_, &suggest_, &policy_, &userAgreem_, &loginOut_,
                    &deleteHotfix_, &addLink_, &staff_, &evaluation_, &gm_})
        b->Reset();
    for (auto* t : {&nameText_, &accountText_, &publishCode_, &channel_, &musicText_, &effectText_, &soundText_}) t->Reset();
    codeInput_.Reset();
    music_.Reset();
    effect_.Reset();
    sound_.Reset();
    push_.Reset();
    pushButton_.Reset();
}

// Cuts the fraction off instead of rounding: a slider at 0.625 gives 62.5 and shows 62. A full 100
// therefore appears only once the value really reaches it.
void SystemPanel::SetVolumeFigure(Engine::Text* text, double value) {
    PanelParts::SetText(text, std::to_string(static_cast<long long>(std::trunc(value))));
}

// Called for the first two tabs and on a profile event, so it must be repeatable. Without a record
// the picture, name and account number keep what they showed, while the version, channel, login
// icon and red dot are still refreshed.
void SystemPanel::UpdateAccountInfo() {
    const SprotoType::PlayerData* record = Record();
    if (record) {
        // The picture is found in two steps: head_id selects the icon row, and its texlconId
        // selects the row holding the sprite name. If either row is missing, the previous picture
        // stays.
        if (const Icon* icon = IconModel::Instance().GetIconById(record->head_id()))
            if (const TexIcon* tex = TexIconModel::Instance().GetTexIconById(icon->texlconId))
                PanelParts::SetAtlasSprite(photoImage(), tex->picName);
        PanelParts::SetText(nameText_.Get(), record->nick_name());
        PanelParts::SetText(accountText_.Get(), fmt::format("数字账号：{}", record->uid()));
    }
    const GamePlayManager* gpm = GamePlayManager::Instance();
    // Version 1.2.0 on a server named S1 reads 版本号：1.2.0(S1). Without a game play manager the
    // brackets stay empty.
    PanelParts::SetText(publishCode_.Get(),
                        fmt::format("版本号：{}({})", Engine::Application::version(), gpm ? gpm->ServerName : std::string()));
    PanelParts::SetText(channel_.Get(), "渠道：" + ChannelTypeName(gpm ? gpm->channelType : ChannelType::Norvane));
    // The channel text is filled in but hidden again on each refresh, so code that shows the label
    // would see it vanish at the next profile event.
    PanelParts::SetShown(channel_.Get(), false);
    const char* icon = LoginIcon(gpm ? gpm->loginType : LoginType::None);
    // The old sprite may remain when there is no icon, which does not matter because its parent is
    // hidden on the next line.
    if (icon) PanelParts::SetAtlasSprite(loginIcon_.Get(), icon);
    PanelParts::SetShown(loginTypeObj_.Get(), icon != nullptr);
    PanelParts::SetShown(redPoint2_.Get(), ServerRedPoints::CheckRedPoint(RedPointModuleType::Avatar));
}

// Only hides, never shows: on other channels the logout button keeps the state it has. It runs
// once, at the end of InitUI.
void SystemPanel::SetLogoutBtnState() {
    const GamePlayManager* gpm = GamePlayManager::Instance();
    if (gpm && gpm->channelType == ChannelType::HuaWei) PanelParts::SetShown(loginOut_.Get(), false);
}

// Also reached from InitUI for tab 0, which is how the account labels get their first content.
// Tabs after the second play the sound and leave the labels alone.
void SystemPanel::OnTableClick(int index) {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(kTabSound, false, false);
    if (index == 0 || index == 1) UpdateAccountInfo();
}

void SystemPanel::OnQualityConfigChange(int index) { LoginSystemPanel::ApplyQualityConfig(index); }

void SystemPanel::OnJudgeLineChange(int index) { Engine::Preferences::SetInt(LocalSaveTag::JUDGE_LINE, index); }

// The engine level is one above the tab index, but the index is what gets saved: tab 0 sets level
// 1 and stores 0. Code that reads the stored value must add 1 to get the level.
void SystemPanel::OnGraphicsQualityChange(int index) {
    Engine::QualitySettings::SetQualityLevel(index + 1);
    Engine::Preferences::SetInt(LocalSaveTag::GRAPHICS_QUALITY, index);
}

void SystemPanel::OnFpsLockChange(int index) { Engine::Preferences::SetInt(LocalSaveTag::GRAPHICS_FPS, index); }

// The switches for depth, bloom and shadow are stored as integers, 1 for on and 0 for off, and a
// reader has to use the same form.
void SystemPanel::OnDepthClick(bool state) { Engine::Preferences::SetInt(LocalSaveTag::GRAPHICS_DEPTH, state ? 1 : 0); }

void SystemPanel::OnBloomClick(bool state) { Engine::Preferences::SetInt(LocalSaveTag::GRAPHICS_BLOOM, state ? 1 : 0); }

void SystemPanel::OnShadowClick(bool state) { Engine::Preferences::SetInt(LocalSaveTag::GRAPHICS_SHADOW, state ? 1 : 0); }

// The value is truncated, so a slider at 0.9 still stores 0 and only a full 1 stores 1. InitUI
// reads this number back to place the slider.
void SystemPanel::OnpushClick(float value) {
    Engine::Preferences::SetInt(LocalSaveTag::PUSHNOTICE, static_cast<int>(std::trunc(value)));
}

void SystemPanel::OnPlayerDataUpdate(int, const EventArgs&) { UpdateAccountInfo(); }

void SystemPanel::OnChackFeedbackRedpoint(int, const EventArgs& args) {
    // An event without a bool as its first argument gives null here and hides the dot, just as
    // false does.
    const bool* unread = EventArg::Get<bool>(args, 0);
    PanelParts::SetShown(redPoint_.Get(), unread && *unread);
}

void SystemPanel::OnChackRedpoint(int, const EventArgs&) {
    // Asks about the avatar module as a whole, without a picture id, whereas the cells of the
    // picture screen ask for their own id.
    PanelParts::SetShown(redPoint2_.Get(), ServerRedPoints::CheckRedPoint(RedPointModuleType::Avatar));
}

void SystemPanel::OnphotoClick() { UIMgr::OpenPanel<SystemChoosePhotoPanel>(UILevel::Level2, {}, {}, {}, true); }

void SystemPanel::OnnameClick() { UIMgr::OpenPanel<SystemChangeNamePanel>(UILevel::Level2, {}, {}, {}, true); }

void SystemPanel::Onaccount_copyClick() {
    const SprotoType::PlayerData* record = Record();
    // Copies the bare number, without the prefix that the account label puts before it.
    if (record) AndroidMgr::CopyTextToClipboard(std::to_string(record->uid()));
    MessageTips::Show(kCopiedTip);
}

void SystemPanel::Oncode_requestClick() {
    CommonProxy* common = ProxyManager::GetProxy<CommonProxy>();
    if (!common) return;
    // The text goes out exactly as typed, and an empty box sends an empty code. The reply callback
    // captures nothing from the panel, so the reward box can still appear after this screen has
    // closed.
    const std::string code = codeInput_ ? codeInput_->text() : std::string();
    PlayerChanges::RequestRedeemCode(*common, code, [](const sproto::RecordList<SprotoType::ItemData>& items) {
        std::vector<DialogItem> shown;
        // The list itself may be null, and so may single entries; both are skipped, and the box
        // then opens with whatever items are left.
        if (items)
            for (const auto& item : *items)
                if (item) shown.push_back(DialogItem{item->item_uid(), item->item_id(), item->count(), item->decompose()});
        MessageBox::ShowReward("", "", std::move(shown));
    });
}

void SystemPanel::OnsuggestClick() {
    if (GamePlayManager* gpm = GamePlayManager::Instance()) gpm->OpenFeedback();
}

void SystemPanel::OnpolicyClick() { UserAgreementPanel::OpenMakerPage("隐私政策", UserAgreementPanel::kPrivacyPath); }

void SystemPanel::OnuserAgreemClick() { UserAgreementPanel::OpenMakerPage("用户协议", UserAgreementPanel::kAgreementPath); }

// Logs out on the platform side first, then switches the login state machine, stops the music and
// reloads the login interface. Each part after the first is checked on its own, so one that is
// absent does not keep the others from running.
void SystemPanel::Onlogin_outClick() {
    AndroidMgr::Logout();
    if (FSMLogin::Exists()) FSMLogin::Instance().SwitchAccount();
    if (AudioManager* audio = AudioManager::Instance()) audio->Stop(AudioType::Bgm, false);
    if (auto* ui = Ports::Get<LoginUi>()) ui->Reload();
}

void SystemPanel::OndeleteHotfixClick() { LoginSystemPanel::RepairClient(); }

// These accessors hand out borrowed pointers. They give null before BindParts and again after
// ClearUIComponents, so a caller must not hold on to them past the life of the screen.
TableGroup* SystemPanel::content() const { return content_.Get(); }
TableGroup* SystemPanel::quality() const { return quality_.Get(); }
TableGroup* SystemPanel::judge_line() const { return judgeLine_.Get(); }
Engine::Slider* SystemPanel::music_slider() const { return music_.Get(); }
Engine::Slider* SystemPanel::effect_slider() const { return effect_.Get(); }
Engine::Slider* SystemPanel::sound_slider() const { return sound_.Get(); }
Engine::Slider* SystemPanel::pushSlider() const { return push_.Get(); }
Engine::CanvasGroup* SystemPanel::contentCanvas() const { return contentCanvas_.Get(); }
Engine::Image* SystemPanel::blackFadeImage() const { return blackFade_.Get(); }
Engine::InputField* SystemPanel::code_input() const { return codeInput_.Get(); }

}  // namespace Norvane
