#pragma once
// What the login flow shows and asks of the running client: the message box and toasts, the
// login mask, the identification screen, the login panel's state, the restart and the quit.
// The connection layer provides it with the screens (NetLayer::Install, with LoginScreens); tests
// of the state machine stand in for it.
#include "core/ports/Ports.h"

#include <functional>
#include <string>

namespace Norvane {

class LoginUi {
public:
    static constexpr PortInfo port{"LoginUi", "net", PortNeed::Required, {}};
    using Done = std::function<void()>;
    virtual ~LoginUi() = default;
    // A message box without title and with one button; onClose runs once when it closes.
    virtual void MessageBox(const std::string& text, Done onClose) = 0;
    // The error box of an error code.
    virtual void ErrorBox(int code, Done onClose) = 0;
    virtual void Toast(const std::string& text) = 0;
    // LoginLoadingPanel on AlwayTop.
    virtual void OpenLoadingMask() = 0;
    virtual void CloseLoadingMask() = 0;
    // IdentificationPanel on Level2.
    virtual void OpenIdentification() = 0;
    // The login panel, when it exists: its automatic or manual login view, and one line of its log.
    virtual void ShowAutoLogin(bool hasRecord) = 0;
    virtual void ShowManualLogin() = 0;
    virtual void PanelLog(const std::string& line) = 0;
    // GamePlayManager.Reload: the client starts again at the start scene.
    virtual void Reload() = 0;
    // Asks the running engine loop to end.
    virtual void Quit() = 0;
};

}  // namespace Norvane
