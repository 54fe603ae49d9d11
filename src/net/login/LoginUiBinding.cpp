/*
 * Forwards each request of the login flow to the matching dialog, panel or manager, holding no
 * state of its own. Calls for the login panel go to whichever instance exists at that moment, and
 * the two boxes report back through the caller's callback. Install separately hooks the state
 * machine's UnInit into the manager registry.
 */
#include "net/login/LoginUiBinding.h"

#include "core/boot/GamePlayManager.h"
#include "core/boot/ManagerRegistry.h"
#include "net/login/FSMLogin.h"
#include "net/login/IdentificationPanel.h"
#include "net/login/LoginLoadingPanel.h"
#include "net/login/LoginPanel.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "engine/Runtime.h"

namespace Norvane {

void LoginScreens::MessageBox(const std::string& text, Done onClose) {
    // The qualified name is needed because inside this class MessageBox means the method itself.
    // The lambda holds its own copy of onClose, since the box may close after this call has
    // returned, and it accepts an empty one.
    Norvane::MessageBox::Show(text, [onClose](MsgBoxBtnType) { if (onClose) onClose(); });
}

void LoginScreens::ErrorBox(int code, Done onClose) {
    Norvane::MessageBox::ShowError(code, [onClose](MsgBoxBtnType) { if (onClose) onClose(); });
}

void LoginScreens::Toast(const std::string& text) { MessageTips::Show(text); }

void LoginScreens::OpenLoadingMask() { UIMgr::OpenPanel<LoginLoadingPanel>(UILevel::AlwayTop); }

void LoginScreens::CloseLoadingMask() { UIMgr::ClosePanel<LoginLoadingPanel>(); }

void LoginScreens::OpenIdentification() { UIMgr::OpenPanel<IdentificationPanel>(UILevel::Level2); }

void LoginScreens::ShowAutoLogin(bool hasRecord) {
    // With no login panel the call is dropped, not queued; ShowManualLogin and PanelLog act the
    // same way.
    if (auto* p = UIMgr::GetPanel<LoginPanel>()) p->ShowAutoLogin(hasRecord);
}

void LoginScreens::ShowManualLogin() {
    if (auto* p = UIMgr::GetPanel<LoginPanel>()) p->ShowManualLogin();
}

void LoginScreens::PanelLog(const std::string& line) {
    if (auto* p = UIMgr::GetPanel<LoginPanel>()) p->AddLog(line);
}

void LoginScreens::Reload() {
    if (auto* gpm = GamePlayManager::Instance()) gpm->Reload();
}

void LoginScreens::Quit() {
    if (auto* runtime = Engine::Runtime::Current()) runtime->RequestQuit();
}

void LoginUiBinding::Install() {
    NORVANE_LINK_PANEL(LoginLoadingPanel);
    ManagerRegistry::Register(ManagerId::FSMLogin, {}, [] { FSMLogin::UnInit(); });
}

}  // namespace Norvane
