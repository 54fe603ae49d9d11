#pragma once
// The login flow's view of the client (LoginUi) as the screens answer it: the message box, toasts,
// the login mask, the identification screen and the login panel's callbacks (provided by
// NetLayer::Install). LoginUiBinding::Install keeps the login mask linked and registers the login
// state machine's teardown.
#include "net/login/LoginUi.h"

namespace Norvane {

// LoginUi as the program answers it. Tests that watch one effect derive from it.
class LoginScreens : public LoginUi {
public:
    void MessageBox(const std::string& text, Done onClose) override;
    void ErrorBox(int code, Done onClose) override;
    void Toast(const std::string& text) override;
    void OpenLoadingMask() override;
    void CloseLoadingMask() override;
    void OpenIdentification() override;
    void ShowAutoLogin(bool hasRecord) override;
    void ShowManualLogin() override;
    void PanelLog(const std::string& line) override;
    void Reload() override;
    void Quit() override;
};

class LoginUiBinding {
public:
    static void Install();
};

}  // namespace Norvane
