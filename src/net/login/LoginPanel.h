#pragma once
// The login screen. It drives the whole start-up as one routine (CheckAllState): managers,
// server list, hot update, hot patch, announcements, user agreement, the login state machine
// (stepped every 0.1 s) and the enter button; and it offers the login choices that the state
// machine asks for. Its widgets are children named after their fields; a template that lacks
// one gets a plain one made by the panel.
#include "core/events/QEventSystem.h"
#include "core/platform/LoginType.h"
#include "engine/Ref.h"
#include "engine/Tween.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class Image;
class InputField;
class Slider;
class Text;
class Toggle;
}  // namespace Engine

namespace Norvane {

class LoginButton;

class LoginPanelData : public UIPanelData {};

class LoginPanel : public UIPanel {
public:
    static constexpr const char* NAME = "LoginPanel";
    bool ShowsFeedbackBadge() const override { return true; }

    // The start-up sound, a row of the sound table.
    static constexpr int kStartSound = 1006;

    // Start-up states.
    static constexpr int kSystemStart = 1, kResourceCheck = 2, kHotPatch = 3, kAgreement = 33, kLogin = 4,
                         kLoginDone = 5, kEnterGame = 6, kIdle = 0, kPaused = -1;

    int checkState = 0;
    int nextCheckState = 0;
    int logClickCount = 0;
    // The states the routine passed, in order, idle included (repeats of one state are kept once;
    // a pause after a failed version file is not recorded).
    std::vector<int> stateTrace;
    // The login-type buttons that mark the last login (every LoginButton below the panel).
    std::vector<Engine::Ref<LoginButton>> LoginButtons;

    // Called by the login state machine.
    void ShowAutoLogin(bool autoLogin);
    void ShowManualLogin();
    void AddLog(const std::string& str);
    bool CheckUserAgreen();
    void UpdateLoginTypeImg();
    void UpdateLastLoginType();
    void OnLoginFailure(const std::string& reason);
    // The sprite of the login-type icon; empty for a type without one.
    static std::string LoginTypeSprite(LoginType type);

    // Button handlers (public so the console and tests can reach them like a tap).
    void OnenterButtonClick();
    void OnGuestBtnClick();
    void OnAccountBtnClick();
    void OnWeChatBtnClick();
    void OnQQBtnClick();
    void OnOtherBtnClick();
    void OnAppleBtnClick();
    void OnSwitchAccountBtnClick();
    void OnLogBtnClick();
    void OnSettingBtnClick();
    void OnArgeenToggleChange(bool on);
    void OnPrivacyBtnClick();
    void OnUserAgreementBtnClick();

    void RequestServerList();
    void OnServerListGetFailed();
    void OnResDownloading(std::int64_t total, std::int64_t downloaded);

    Engine::Text* tipsText() const { return tipsText_; }
    Engine::Text* updateProgressText() const { return updateProgressText_; }
    // The download bar's value (the bar moves to the progress over 0.3 s).
    float updateSliderValue() const;
    Engine::InputField* accountInputField() const { return account_; }
    Engine::InputField* passwordInputField() const { return password_; }

    void OnShow(const UIDataPtr& data) override;

    // The hand-over text of the guest and account logins.
    static std::string LoginJson(const std::string& openId, const std::string& code);

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void ClearUIComponents() override;

private:
    Engine::Routine CheckAllState();
    Engine::Routine CheckSystenInit();
    Engine::Routine CheckResources();
    Engine::Routine CheckNotice();
    Engine::Routine CheckUserAgreenState();
    Engine::Routine Login();
    Engine::Routine ShowEnterLater();
    Engine::Routine WaitForTapToResume();
    void RefreshVersion();
    void SetShown(const std::string& name, bool shown);
    void Gate(void (LoginPanel::*choice)());
    void GuestLogin();
    void AccountLogin();
    void EnterGame();
    void LoadMain(bool afterGuide);

    Engine::Text* tipsText_ = nullptr;
    Engine::Text* version_ = nullptr;
    Engine::Text* info_ = nullptr;
    Engine::Text* log_ = nullptr;
    Engine::Text* updateTipsText_ = nullptr;
    Engine::Text* updateProgressText_ = nullptr;
    Engine::InputField* account_ = nullptr;
    Engine::InputField* password_ = nullptr;
    Engine::Toggle* agreemenToggle_ = nullptr;
    Engine::Slider* updateSlider_ = nullptr;
    Engine::Image* loginTypeImage_ = nullptr;
    bool tapWatch_ = false;
    Engine::TweenRef downloadingTween_;
};

}  // namespace Norvane
