/*
 * Runs the start of the game as a state machine on one screen: server list, resource check, hot
 * patch and announcement, user agreement, login, and entering the main scene. CheckAllState is a
 * coroutine that runs the handler for checkState, and handlers, event listeners and dialog
 * callbacks move on by writing that field. kIdle and kPaused park the loop until something else
 * writes a new state. Callbacks that can outlive the panel hold an Engine::Ref and test it. InitUI
 * must run before RegisterUIEvent and OnShow, which use its widgets without testing them.
 */
#include "net/login/LoginPanel.h"

#include "net/login/AlarmRinging.h"

#include "core/boot/GamePlayManager.h"
#include "core/events/GameSystemEvents.h"
#include "core/platform/AndroidMgr.h"
#include "engine/Analytics.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/ProtectedStorage.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "net/NetSender.h"
#include "net/http/HttpManager.h"
#include "net/login/FSMLogin.h"
#include "core/hotupdate/DownloaderManager.h"
#include "net/login/LoginButton.h"
#include "core/util/DocTexts.h"
#include "net/login/LoginTables.h"
#include "net/login/LoginUi.h"
#include "net/login/OpenMessageTopBar.h"
#include "net/login/OpenWebPage.h"
#include "net/login/OpeningGuide.h"
#include "net/login/LoginSystemPanel.h"
#include "net/login/LoginRecord.h"
#include "net/login/StartupServices.h"
#include "net/login/UserAgreementPanel.h"
#include "protocol/Protocol.h"
#include "ui/atlas/AtlasManager.h"
#include "ui/audio/AudioManager.h"
#include "ui/dialogs/LoadingPanel.h"
#include "ui/panels/PanelParts.h"
#include "ui/panels/UIMgr.h"
#include "ui/resources/PathHelper.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Norvane {

NORVANE_REGISTER_PANEL(LoginPanel)

namespace {
GamePlayManager* Gpm() { return GamePlayManager::Instance(); }

// RegisterUIEvent looks these up and uses the result untested, so a button wired there has to be
// listed here.
const char* kButtons[] = {"enterButton", "weChatBtn", "qQBtn", "otherBtn", "appleBtn", "guestBtn", "accountBtn",
                          "feedbackBtn", "settingBtn", "switchAccountBtn", "log_btn", "privacyBtn",
                          "userAgreementBtn"};
const char* kGroups[] = {"information", "selectlogin", "loginTitle", "loginBtns", "update", "log_bg",
                         "redPoint", "loginTypeImage"};
const char* kPasswordKey = "loginPassword";
}  // namespace

// Builds the login record handed to the state machine by the guest and account logins.
// ordered_json keeps the keys in the order written. For a guest with id "abc" the text is
// {"logintype":2,"openid":"abc","code":"abc","channel_user_data":""}.
std::string LoginPanel::LoginJson(const std::string& openId, const std::string& code) {
    nlohmann::ordered_json j;
    j["logintype"] = 2;
    j["openid"] = openId;
    j["code"] = code;
    j["channel_user_data"] = "";
    return j.dump();
}

void LoginPanel::InitUI(const UIDataPtr&) {
    auto* root = gameObject();
    // A widget already in the panel is reused; a missing one is created under the root with a
    // RectTransform, so the later lookups by name succeed either way.
    auto make = [&](const std::string& name) {
        if (auto* w = PanelParts::Find<Engine::GameObject>(gameObject(), name)) return w;
        auto* go = Engine::GameObject::Create(name, root);
        go->AddComponent<Engine::RectTransform>();
        return go;
    };
    auto text = [&](const std::string& name) { return make(name)->GetOrAddComponent<Engine::Text>(); };
    tipsText_ = text("tipsText");
    version_ = text("version");
    info_ = text("info");
    log_ = text("log");
    updateTipsText_ = text("updateTipsText");
    updateProgressText_ = text("updateProgressText");
    for (const char* b : kButtons) make(b)->GetOrAddComponent<Engine::Button>();
    for (const char* g : kGroups) make(g);
    account_ = make("accountInputField")->GetOrAddComponent<Engine::InputField>();
    password_ = make("passwordInputField")->GetOrAddComponent<Engine::InputField>();
    // The test account's password is typed into a password box (shown as one mark a character).
    password_->SetContentType(Engine::InputField::ContentType::Password);
    agreemenToggle_ = make("agreemenToggle")->GetOrAddComponent<Engine::Toggle>();
    updateSlider_ = make("updateSlider")->GetOrAddComponent<Engine::Slider>();
    loginTypeImage_ = make("loginTypeImage")->GetOrAddComponent<Engine::Image>();
    LoginButtons.clear();
    // The true argument takes in inactive buttons as well. They are kept as Refs because a button
    // can be destroyed before the panel, and UpdateLastLoginType skips those.
    for (LoginButton* b : root->GetComponentsInChildren<LoginButton>(true)) LoginButtons.emplace_back(b);

    // These parts start hidden and are shown by the later steps, for example enterButton by
    // ShowEnterLater and update by OnResDownloading.
    for (const char* n : {"information", "enterButton", "selectlogin", "update", "log_bg"}) SetShown(n, false);
    const bool huawei = AndroidMgr::GetChannel() == "huawei";
    if (auto* b = PanelParts::Find<Engine::Button>(gameObject(), "switchAccountBtn")) b->SetInteractable(!huawei);
    for (const char* n : {"accountInputField", "passwordInputField", "accountBtn"}) SetShown(n, true);
    // The toggle mirrors the stored "UserAgree" value. Setting it without notifying keeps
    // OnArgeenToggleChange from writing the value back.
    agreemenToggle_->SetIsOnWithoutNotify(Engine::Preferences::GetInt("UserAgree", 0) == 1);
}

void LoginPanel::RegisterUIEvent() {
    // Each button gets a lambda that calls the given member function on this panel.
    auto on = [&](const char* name, void (LoginPanel::*fn)()) {
        if (auto* b = PanelParts::Find<Engine::GameObject>(gameObject(), name)->GetComponent<Engine::Button>())
            b->onClick.AddListener([this, fn] { (this->*fn)(); });
    };
    on("enterButton", &LoginPanel::OnenterButtonClick);
    on("weChatBtn", &LoginPanel::OnWeChatBtnClick);
    on("qQBtn", &LoginPanel::OnQQBtnClick);
    on("otherBtn", &LoginPanel::OnOtherBtnClick);
    on("appleBtn", &LoginPanel::OnAppleBtnClick);
    on("guestBtn", &LoginPanel::OnGuestBtnClick);
    on("accountBtn", &LoginPanel::OnAccountBtnClick);
    on("switchAccountBtn", &LoginPanel::OnSwitchAccountBtnClick);
    on("log_btn", &LoginPanel::OnLogBtnClick);
    on("settingBtn", &LoginPanel::OnSettingBtnClick);
    on("privacyBtn", &LoginPanel::OnPrivacyBtnClick);
    on("userAgreementBtn", &LoginPanel::OnUserAgreementBtnClick);
    if (auto* b = PanelParts::Find<Engine::Button>(gameObject(), "feedbackBtn"))
        b->onClick.AddListener([] { if (Gpm()) Gpm()->OpenFeedback(); });
    agreemenToggle_->onValueChanged.AddListener([this](bool on) { OnArgeenToggleChange(on); });

    subscriptions_.Listen(GameSystemEvents::OnResLoadingBegin, [this](int, const EventArgs&) {
        updateTipsText_->SetText("正在检查更新信息...");
    });
    // Argument 0 is the total and argument 1 the part already downloaded, both in bytes as 64-bit
    // integers. The event is ignored unless both are present.
    subscriptions_.Listen(GameSystemEvents::OnResDownloading, [this](int, const EventArgs& a) {
        const auto* total = EventArg::Get<std::int64_t>(a, 0);
        const auto* done = EventArg::Get<std::int64_t>(a, 1);
        if (total && done) OnResDownloading(*total, *done);
    });
    subscriptions_.Listen(GameSystemEvents::OnResLoadingError, [this](int, const EventArgs& a) {
        // The pause is set before the kind of error is looked at. CheckResources and the finish
        // listener both test for kPaused, so the finish event that follows a failed check does not
        // push the start-up on to the hot patch.
        checkState = kPaused;
        nextCheckState = kResourceCheck;
        const auto* kind = EventArg::Get<DownLoadErrorDef>(a, 0);
        if (!kind || *kind != DownLoadErrorDef::GetVersionFailed) return;
        tipsText_->SetText("获取更新文件失败，点击任意地方继续...");
        Engine::Analytics::Current().UploadEvent("101", " ");
        SetShown("update", false);
        // The failure can be reported again while a tap is still awaited; the flag keeps a second
        // watch from starting.
        if (!tapWatch_) {
            tapWatch_ = true;
            StartCoroutine(WaitForTapToResume());
        }
    });
    subscriptions_.Listen(GameSystemEvents::OnResLoadingFinish, [this](int, const EventArgs&) {
        updateTipsText_->SetText("更新完成");
        // A pause waits for the player's tap, and a tap that already asked for the resource
        // check again is not overtaken by the check that failed.
        if (checkState != kPaused && checkState != kResourceCheck) checkState = kHotPatch;
        Engine::Analytics::Current().UploadEvent("102", " ");
    });
    subscriptions_.Listen(GameSystemEvents::OnLoginComplete, [this](int, const EventArgs&) {
        ShowLog("login complete");
    });
    subscriptions_.Listen(GameSystemEvents::OnChackFeedbackRedpoint, [this](int, const EventArgs& a) {
        const bool* b = EventArg::Get<bool>(a, 0);
        SetShown("redPoint", b && *b);
    });
}

// Drops the subscriptions first, since their listeners write to the widgets cleared below.
void LoginPanel::ClearUIComponents() {
    subscriptions_.Clear();
    LoginButtons.clear();
    loginTypeImage_ = nullptr;
    tipsText_ = version_ = info_ = log_ = updateTipsText_ = updateProgressText_ = nullptr;
    account_ = password_ = nullptr;
    agreemenToggle_ = nullptr;
    // The tween's lambdas hold the slider as a plain pointer, so the tween has to stop before the
    // slider goes away.
    downloadingTween_.Kill(false);
    updateSlider_ = nullptr;
}

void LoginPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    // Fills in the account and password last used by AccountLogin. The password is read from
    // ProtectedStorage, not from the plain preferences.
    account_->SetTextWithoutNotify(Engine::Preferences::GetString("loginAccount"));
    password_->SetTextWithoutNotify(Engine::ProtectedStorage::GetString(kPasswordKey));
    // The state has to be set before the loop starts, because the loop acts on whatever checkState
    // holds on its first pass.
    checkState = kSystemStart;
    StartCoroutine(CheckAllState());
}

void LoginPanel::SetShown(const std::string& name, bool shown) {
    if (auto* w = PanelParts::Find<Engine::GameObject>(gameObject(), name)) w->SetActive(shown);
}

Engine::Routine LoginPanel::CheckAllState() {
    for (;;) {
        // The state is copied for this pass. A handler is awaited to its end, so a state written
        // meanwhile by a listener or callback is acted on in a later pass.
        const int state = checkState;
        // Repeats of the same state in a row are recorded once and pauses are left out, so idling
        // for many frames adds one entry at most.
        if (state != kPaused && (stateTrace.empty() || stateTrace.back() != state))
            stateTrace.push_back(state);
        switch (state) {
            case kSystemStart: co_await CheckSystenInit(); break;
            case kResourceCheck: co_await CheckResources(); break;
            case kHotPatch: co_await CheckNotice(); break;
            case kAgreement: co_await CheckUserAgreenState(); break;
            case kLogin: co_await Login(); break;
            case kLoginDone: {
                tipsText_->SetText("");
                SetShown("selectlogin", false);
                // Idle is set before the delayed routine starts, so the next pass does not run
                // this case again and start a second ShowEnterLater.
                checkState = kIdle;
                StartCoroutine(ShowEnterLater());
                break;
            }
            // Entering the game ends the loop; no later state is handled until OnShow starts it
            // again.
            case kEnterGame: co_return;
            default: break;
        }
        // Yields once per pass; without it, idle and paused states would spin within a single
        // frame.
        co_await Engine::NextFrame{};
    }
}

// After a failed version file: the first tap anywhere resumes the state kept in nextCheckState.
// The watch is a routine of the panel, so it ends with it.
Engine::Routine LoginPanel::WaitForTapToResume() {
    for (;;) {
        // The wait comes before the test, so the press is first looked for after a frame has
        // passed.
        co_await Engine::NextFrame{};
        if (Engine::Input::GetMouseButtonDown(0)) break;
    }
    // Cleared so that a later failure can start a new watch. The resumed state is normally
    // kResourceCheck, as stored by the error listener, and the whole resource check then runs
    // again.
    tapWatch_ = false;
    checkState = nextCheckState;
    tipsText_->SetText("");
    nextCheckState = 0;
}

Engine::Routine LoginPanel::CheckSystenInit() {
    tipsText_->SetText("系统正在初始化...");
    version_->SetText("AppV：" + Engine::Application::version());
    // The managers are initialised before the sound is played and before the server list is
    // requested.
    if (auto* gpm = Gpm()) gpm->InitManager();
    if (auto* audio = AudioManager::Instance()) audio->Play(kStartSound, false, false, 1.0f, true);
    SetShown("feedbackBtn", true);
    SetShown("settingBtn", true);
    SetShown("switchAccountBtn", false);
    SetShown("redPoint", Gpm() && Gpm()->GetFeedbackRedPoint());
    // The reply comes later through callbacks, so the loop below polls every 0.1 seconds until one
    // of them sets kResourceCheck. While the request fails or the server turns the client away,
    // the start-up stays in this step.
    RequestServerList();
    while (checkState != kResourceCheck) co_await Engine::WaitSeconds(0.1);
}

// Requests the server list and copies the first server's settings into the game manager. Failures
// lead to a box whose closing calls this method again, so the player sets the pace of the retries.
// It sets kResourceCheck when the checks pass.
void LoginPanel::RequestServerList() {
    auto* gpm = Gpm();
    // A local test, or a run without a game manager, skips the request and goes straight to the
    // resource check.
    if (!gpm || gpm->IsLocalTest) {
        checkState = kResourceCheck;
        return;
    }
    Engine::Ref<LoginPanel> self(this);
    HttpManager::Instance().ReqServerList(
        [self](const HttpProtoco::server_data& list) {
            // The panel or the game manager may be gone by the time the reply arrives, so both are
            // looked up again.
            auto* p = self.Get();
            auto* gpm = Gpm();
            if (!p || !gpm) return;
            gpm->ServerData = list;
            auto again = [self] { if (auto* q = self.Get()) q->RequestServerList(); };
            // A non-zero code is a refusal from the server, shown with its own message; closing
            // the box asks again.
            if (list.code != 0) {
                if (auto* ui = Ports::Get<LoginUi>()) ui->MessageBox(list.msg, again);
                Engine::Analytics::Current().UploadEvent("106", list.msg);
                return;
            }
            // This test has to come before front(), which is undefined on an empty list. An empty
            // list is treated like a failed request.
            if (list.server_list.empty()) {
                p->OnServerListGetFailed();
                Engine::Analytics::Current().UploadEvent("107", list.msg);
                return;
            }
            const auto& first = list.server_list.front();
            // The connection and resource settings are stored before the server's state is
            // checked. A retry simply overwrites them with the newer reply.
            gpm->ServerName = first.name;
            gpm->Host = first.host;
            gpm->Port = first.port;
            gpm->NoticeUrl = list.notice_url;
            gpm->ServerResVer = list.HotfixVersion();
            PathHelper::AppRemoteUrl() = list.hotfit;
            // The flags arrive as strings and just one value counts: "1" turns encryption on, and
            // "0" for use_hotfit means local resources, which makes CheckResources skip the
            // update.
            gpm->NetEncryption = list.settings.use_proto_encrypt == "1";
            gpm->UseLocalResource = list.settings.use_hotfit == "0";
            // Only state 1 lets the start-up go on; for other values the server's description is
            // shown and closing the box asks again.
            if (first.state != 1) {
                if (auto* ui = Ports::Get<LoginUi>()) ui->MessageBox(first.state_desc, again);
                return;
            }
            // Any value but "0" is accepted, an empty string included. With "0" the state is left
            // alone, so CheckSystenInit keeps waiting behind the message below.
            if (list.settings.valid != "0") {
                p->checkState = kResourceCheck;
                return;
            }
            // The second line of the message depends on whether an update address was sent: text
            // 277 with one, 278 without. Closing this box does nothing, so there is no retry here.
            const bool hasUrl = !list.update_info.update_url.empty();
            auto doc = [](int id) {
                auto* docs = Ports::Get<DocTexts>();
                return docs ? docs->Text(id) : fmt::format("Error doc id {}", id);
            };
            if (auto* ui = Ports::Get<LoginUi>()) ui->MessageBox(doc(276) + "\n" + doc(hasUrl ? 277 : 278), [] {});
        },
        [self] {
            if (auto* p = self.Get()) p->OnServerListGetFailed();
        });
}

void LoginPanel::OnServerListGetFailed() {
    Engine::Ref<LoginPanel> self(this);
    // The retry hangs on the closing of the box; the Ref covers the case that the panel is gone by
    // then.
    if (auto* ui = Ports::Get<LoginUi>()) ui->ErrorBox(30, [self] {
        if (auto* p = self.Get()) p->RequestServerList();
    });
}

// Reads the local resource version, stores it in the game manager and prints it. When no version
// can be read, 100 is used for both. CheckResources relies on the stored number for its comparison
// with the server's.
void LoginPanel::RefreshVersion() {
    auto* s = Ports::Get<StartupServices>();
    std::optional<int> v = s ? s->LocalResVersion() : std::nullopt;
    if (Gpm()) Gpm()->ResVer = v.value_or(100);
    auto* scene = Engine::SceneManager::GetActiveScene();
    // In the scene "Login_01" the text starts with a colour tag that makes it black.
    const std::string prefix = scene && scene->name() == "Login_01" ? "<color=black>" : "";
    version_->SetText(fmt::format("{}AppV：{}\nResV：{}", prefix, Engine::Application::version(), v.value_or(100)));
}

// Unpacks the packed resources, updates them if the server has a newer version, and unpacks what
// came in. The step to the hot patch is made by the OnResLoadingFinish listener rather than here,
// except when local resources are used.
Engine::Routine LoginPanel::CheckResources() {
    if (Gpm()) info_->SetText(Gpm()->ServerName);
    RefreshVersion();
    if (!Gpm() || Gpm()->UseLocalResource) {
        checkState = kHotPatch;
        co_return;
    }
    tipsText_->SetText("检查资源更新...");
    SetShown("switchAccountBtn", false);
    co_await Engine::WaitSeconds(0.1);
    ShowLog("Check start");
    // Idle marks the check as under way. If no error changes it to kPaused in the meantime, the
    // finish listener can tell that it may set kHotPatch.
    checkState = kIdle;
    tipsText_->SetText("");
    // Asked again after each wait: the provider is not held across a step.
    if (auto* s = Ports::Get<StartupServices>()) co_await s->CheckUnzip();
    // A local version of 100 against 105 on the server downloads the update; 105 against 105 skips
    // it. ResVer was set by RefreshVersion above.
    if (Gpm() && Gpm()->ResVer < Gpm()->ServerResVer)
        if (auto* s = Ports::Get<StartupServices>()) co_await s->CheckUpdate();
    // After a failed version file the failure tip stays until the player's tap.
    if (checkState != kPaused) tipsText_->SetText("正在解压资源(此过程不消耗流量)...");
    SetShown("update", false);
    if (auto* s = Ports::Get<StartupServices>()) co_await s->UnzipRes();
    // Sent after a failed check too. The listener then finds kPaused, or kResourceCheck if the
    // player has already tapped, and leaves that state in place.
    QEventSystem::SendEvent(GameSystemEvents::OnResLoadingFinish);
    // The unpacking may have changed the local version, so the label and ResVer are brought up to
    // date.
    RefreshVersion();
    ShowLog("Check over");
}

void LoginPanel::OnResDownloading(std::int64_t total, std::int64_t downloaded) {
    SetShown("update", true);
    // A total of 0 gives a ratio of 0 instead of a division by zero. With 2621440 of 10485760
    // bytes the ratio is 0.25 and the label reads "25.00% 2.50m/10.00m".
    const double ratio = total > 0 ? static_cast<double>(downloaded) / static_cast<double>(total) : 0.0;
    // The running tween is stopped first, otherwise two tweens would pull the slider towards
    // different values. The new one starts from the slider's current value, so frequent progress
    // events still look smooth.
    downloadingTween_.Kill(false);
    Engine::Slider* slider = updateSlider_;
    downloadingTween_ = Engine::Tweens::To([slider] { return slider->value(); },
                                           [slider](float v) { slider->SetValue(v); }, static_cast<float>(ratio), 0.3f)
                            .SetTarget(slider);
    updateProgressText_->SetText(fmt::format("{:.2f}% {:.2f}m/{:.2f}m", ratio * 100.0,
                                             static_cast<double>(downloaded) / 1024.0 / 1024.0,
                                             static_cast<double>(total) / 1024.0 / 1024.0));
    updateTipsText_->SetText("下载更新文件...");
}

Engine::Routine LoginPanel::CheckNotice() {
    // The hot patch is loaded after the resource step, and the start-up goes on whether or not one
    // was loaded.
    if (auto* s = Ports::Get<StartupServices>()) {
        if (s->LoadHotPatch()) ShowLog("hot patch loaded");
        else ShowLog("no hot patch loaded");
    }
    SetShown("update", false);
    SetShown("switchAccountBtn", false);
    // Set before the early return below, so the agreement step follows when there is no
    // announcement to show.
    checkState = kAgreement;
    if (!Gpm() || !Gpm()->ShowAnnouncement || Gpm()->NoticeUrl.empty()) co_return;
    tipsText_->SetText("获取最新公告...");
    co_await Engine::WaitSeconds(0.5);
    // The system announcement: the checks go on once the player has closed its page. A ringing
    // alarm opened at start-up is heard out first.
    checkState = kIdle;
    for (auto* alarm = Ports::Get<AlarmRinging>(); alarm && alarm->Ringing(); alarm = Ports::Get<AlarmRinging>())
        co_await Engine::WaitSeconds(0.1);
    Engine::Ref<LoginPanel> self(this);
    // The close callback moves on only from kIdle, so a page closed late cannot pull the start-up
    // back from a state it has reached by other means.
    const bool opened = Ports::Call(OpenWebPage{"系统公告", Gpm() ? Gpm()->NoticeUrl : std::string(), [self] {
        if (LoginPanel* p = self.Get(); p && p->checkState == kIdle) p->checkState = kAgreement;
    }});
    // With no web page opened there is no close callback to wait for, so the state is moved on
    // here.
    if (!opened) {
        ShowLog("announcement: " + (Gpm() ? Gpm()->NoticeUrl : std::string()));
        checkState = kAgreement;
    }
}

// Passes straight to the login when the agreement is already stored; otherwise it opens the
// agreement panel and idles until its callback runs. Both answers lead to kLogin, and a refusal is
// dealt with at the start of Login.
Engine::Routine LoginPanel::CheckUserAgreenState() {
    tipsText_->SetText("");
    co_await Engine::WaitSeconds(0.5);
    checkState = kIdle;
    if (Engine::Preferences::GetInt("UserAgree", 0) != 0) {
        checkState = kLogin;
        co_return;
    }
    Engine::Ref<LoginPanel> self(this);
    auto data = std::make_shared<UserAgreementPanelData>();
    data->callback = [self](bool agreed) {
        Engine::Preferences::SetInt("UserAgree", agreed ? 1 : 0);
        if (auto* p = self.Get()) {
            // Set without notifying, because OnArgeenToggleChange would store the value a second
            // time and, on a refusal, could switch the account.
            p->agreemenToggle_->SetIsOnWithoutNotify(agreed);
            p->checkState = kLogin;
        }
    };
    UIMgr::OpenPanel<UserAgreementPanel>(UILevel::Level2, data);
}

Engine::Routine LoginPanel::Login() {
    // Without the agreement the stored login record is emptied before the state machine starts.
    if (Engine::Preferences::GetInt("UserAgree", 0) == 0) Engine::Preferences::SetString(LoginRecord::Key, "");
    auto& fsm = FSMLogin::Instance();
    fsm.Start();
    // The state machine is driven from here, and the 0.1 passed to it matches the wait between the
    // calls. The instance is looked up afresh on each round because it can disappear during the
    // wait.
    while (FSMLogin::Exists() && FSMLogin::Instance().IsRunning()) {
        FSMLogin::Instance().OnUpdate(0.1f);
        co_await Engine::WaitSeconds(0.1);
    }
    // If something else changed the state during the login, that choice stands.
    if (checkState == kLogin) checkState = kLoginDone;
}

Engine::Routine LoginPanel::ShowEnterLater() {
    // Waits in real time, so a changed game time scale does not delay the button.
    co_await Engine::WaitRealSeconds(0.5);
    SetShown("enterButton", true);
    SetShown("information", true);
    SetShown("switchAccountBtn", true);
    UpdateLoginTypeImg();
    checkState = kIdle;
}

// Gives the icon name for a login type, or an empty string for types without an icon, which
// UpdateLoginTypeImg takes as a sign to hide the image.
std::string LoginPanel::LoginTypeSprite(LoginType type) {
    switch (type) {
        case LoginType::WeChat: return "login-icon-weixin";
        case LoginType::QQ: return "login-icon-qq";
        case LoginType::Account: return "login-icon-Tourists";
        case LoginType::Apple: return "login-icon-iPhone";
        default: return {};
    }
}

void LoginPanel::UpdateLoginTypeImg() {
    const std::string sprite = LoginTypeSprite(Gpm() ? Gpm()->loginType : LoginType::None);
    if (!sprite.empty()) {
        auto* atlases = AtlasManager::Instance();
        auto found = atlases ? atlases->GetIconByName(sprite) : nullptr;
        if (loginTypeImage_) {
            // An icon found in the atlases brings its own name and size; otherwise the image is
            // given the bare name.
            if (found) loginTypeImage_->SetSprite(found->name, found->size);
            else loginTypeImage_->SetSprite(sprite);
        }
    }
    SetShown("loginTypeImage", !sprite.empty());
    if (auto* tables = Ports::Get<LoginTables>()) tables->ReloadConstants();
}

void LoginPanel::UpdateLastLoginType() {
    // -1 stands in when no last login type has been stored.
    const auto last = static_cast<LoginType>(Engine::Preferences::GetInt("lastlogintype", -1));
    for (auto& ref : LoginButtons)
        if (auto* b = ref.Get()) b->UpdateTypeTips(last);
}

void LoginPanel::OnLoginFailure(const std::string&) { tipsText_->SetText(""); }

void LoginPanel::OnSettingBtnClick() {
    UIMgr::OpenPanel<LoginSystemPanel>(UILevel::Level2);
}

// With true, the login starts as if otherBtn had been clicked, agreement check included. With
// false, otherBtn is the one login button shown and the player has to press it.
void LoginPanel::ShowAutoLogin(bool autoLogin) {
    if (autoLogin) {
        OnOtherBtnClick();
        return;
    }
    for (const char* n : {"information", "selectlogin", "loginBtns"}) SetShown(n, true);
    for (const char* n : {"enterButton", "update", "appleBtn", "loginTitle", "accountInputField", "passwordInputField",
                          "accountBtn", "weChatBtn", "qQBtn", "guestBtn"})
        SetShown(n, false);
    SetShown("otherBtn", true);
    tipsText_->SetText("");
}

void LoginPanel::ShowManualLogin() {
    for (const char* n : {"information", "selectlogin", "loginBtns", "loginTitle", "weChatBtn", "qQBtn"}) SetShown(n, true);
    for (const char* n : {"enterButton", "update", "appleBtn", "otherBtn"}) SetShown(n, false);
    // Stays empty when there is no game manager or its ServerData holds no server reply, since the
    // pointer form of any_cast gives null instead of throwing. An empty value hides the account
    // and guest logins unless this is a local test.
    std::string release;
    if (auto* gpm = Gpm())
        if (const auto* d = std::any_cast<HttpProtoco::server_data>(&gpm->ServerData)) release = d->settings.release;
    const bool local = Gpm() && Gpm()->IsLocalTest;
    for (const char* n : {"accountInputField", "passwordInputField", "accountBtn"}) SetShown(n, release == "0" || local);
    // A local test run has no server settings; it counts as a test server.
    SetShown("guestBtn", release == "0" || local);
    tipsText_->SetText("");
}

// Gives 0 once ClearUIComponents has dropped the slider.
float LoginPanel::updateSliderValue() const { return updateSlider_ ? updateSlider_->value() : 0.0f; }

void LoginPanel::AddLog(const std::string& str) { log_->SetText(log_->text() + str + "\n"); }

// Returns true when the agreement is still missing and its panel has been opened, so callers drop
// the click. Agreeing does not resume the login; the player presses the button again.
bool LoginPanel::CheckUserAgreen() {
    if (Engine::Preferences::GetInt("UserAgree", 0) != 0) return false;
    Engine::Ref<LoginPanel> self(this);
    auto data = std::make_shared<UserAgreementPanelData>();
    data->callback = [self](bool agreed) {
        Engine::Preferences::SetInt("UserAgree", agreed ? 1 : 0);
        if (auto* p = self.Get()) p->agreemenToggle_->SetIsOnWithoutNotify(agreed);
    };
    UIMgr::OpenPanel<UserAgreementPanel>(UILevel::Level2, data);
    return true;
}

void LoginPanel::OnWeChatBtnClick() {
    if (!CheckUserAgreen()) AndroidMgr::Login();
}
void LoginPanel::OnOtherBtnClick() {
    if (!CheckUserAgreen()) AndroidMgr::Login();
}
void LoginPanel::OnQQBtnClick() {
    if (!CheckUserAgreen()) AndroidMgr::LoginOther();
}
// Asks for the agreement if it is missing and starts no login.
void LoginPanel::OnAppleBtnClick() { CheckUserAgreen(); }
void LoginPanel::OnGuestBtnClick() {
    if (!CheckUserAgreen()) GuestLogin();
}
void LoginPanel::OnAccountBtnClick() {
    if (!CheckUserAgreen()) AccountLogin();
}

void LoginPanel::GuestLogin() {
    // The device id serves as both open id and code, so the same device logs in as the same guest.
    // It is empty without a game manager.
    const std::string id = Gpm() ? Gpm()->IMEI() : std::string();
    FSMLogin::Instance().OnSDKLoginSuccess(LoginJson(id, id));
}

void LoginPanel::AccountLogin() {
    const std::string account = account_->text();
    // Tested before anything is stored, so an empty entry does not overwrite the remembered
    // account.
    if (account.empty()) {
        if (auto* ui = Ports::Get<LoginUi>()) ui->Toast("账号不能为空");
        return;
    }
    const std::string password = password_->text();
    Engine::Preferences::SetString("loginAccount", account);
    Engine::ProtectedStorage::SetString(kPasswordKey, password);
    // An empty password is replaced by the device id. Account "tom" without a password is sent
    // with openid "tom" and the device id as code.
    const std::string code = password.empty() ? (Gpm() ? Gpm()->IMEI() : std::string()) : password;
    FSMLogin::Instance().OnSDKLoginSuccess(LoginJson(account, code));
}

void LoginPanel::OnArgeenToggleChange(bool on) {
    Engine::Preferences::SetInt("UserAgree", on ? 1 : 0);
    auto* sw = PanelParts::Find<Engine::GameObject>(gameObject(), "switchAccountBtn");
    // Withdrawing the agreement while the switch button is visible, that is after a login, also
    // logs the player out. At earlier steps just the stored value changes.
    if (!on && sw && sw->activeSelf()) OnSwitchAccountBtnClick();
}

void LoginPanel::OnPrivacyBtnClick() { UserAgreementPanel::OpenMakerPage("隐私政策", UserAgreementPanel::kPrivacyPath); }

void LoginPanel::OnUserAgreementBtnClick() {
    UserAgreementPanel::OpenMakerPage("用户协议", UserAgreementPanel::kAgreementPath);
}

void LoginPanel::OnSwitchAccountBtnClick() {
    // The state machine switches first, then the platform account is logged out, and the reload
    // comes last because it starts the game over.
    FSMLogin::Instance().SwitchAccount();
    SetShown("switchAccountBtn", false);
    AndroidMgr::Logout();
    if (auto* ui = Ports::Get<LoginUi>()) ui->Reload();
}

void LoginPanel::OnLogBtnClick() {
    auto* bg = PanelParts::Find<Engine::GameObject>(gameObject(), "log_bg");
    // A click while the log is open closes it and leaves the counter as it is.
    if (bg && bg->activeSelf()) {
        bg->SetActive(false);
        return;
    }
    // Counting from 0, the first five clicks raise the counter to 5 and the sixth opens the log
    // and resets it.
    if (logClickCount >= 5) {
        logClickCount = 0;
        if (bg) bg->SetActive(true);
        return;
    }
    ++logClickCount;
}

void LoginPanel::OnenterButtonClick() {
    checkState = kEnterGame;
    // Recorded by hand because the panel may close before CheckAllState makes another pass. If the
    // loop does run, it finds the same state last and adds no second entry.
    stateTrace.push_back(kEnterGame);
    EnterGame();
}

// Chooses between three ways in: the CG scene when the opening guide is pending and ShowCG is set,
// finishing the guide first when it is pending without the CG, or straight to the main scene. The
// top bar is requested in each case.
void LoginPanel::EnterGame() {
    auto* guide = Ports::Get<OpeningGuide>();
    const bool opening = guide && guide->Pending();
    if (opening && Gpm() && Gpm()->ShowCG) {
        Engine::SceneManager::LoadSceneAsync("CG", Engine::LoadSceneMode::Single);
        CloseSelf(false);
    } else if (opening) {
        Engine::Ref<LoginPanel> self(this);
        // The main scene is loaded from the reply, and only if finishing the guide succeeded.
        guide->Finish([self](bool ok) {
            if (auto* p = self.Get(); p && ok) p->LoadMain(true);
        });
    } else {
        LoadMain(false);
    }
    Ports::Call(OpenMessageTopBar{});
}

void LoginPanel::LoadMain(bool afterGuide) {
    auto data = std::make_shared<LoadingPanelData>();
    data->SceneName = "Scenes/Main";
    data->loadSceneMode = Engine::LoadSceneMode::Single;
    if (auto* tables = Ports::Get<LoginTables>()) data->loadingType = tables->EnteringRow();
    // The callback captures just the flag and not the panel, which is closed at the end of this
    // method while the loading goes on. Event "108" carries "0" after the guide and "1" otherwise.
    data->callback = [afterGuide] {
        NetSender::Send<Protocol::PClientLoaded>(nullptr);
        QEventSystem::SendEvent(GameSystemEvents::OnClientLoaded);
        Engine::Analytics::Current().UploadEvent("108", afterGuide ? "0" : "1");
    };
    // The loading screen is opened before this panel closes, so it already covers the view.
    UIMgr::OpenPanel<LoadingPanel>(UILevel::AlwayTop, data);
    CloseSelf(false);
}

}  // namespace Norvane
