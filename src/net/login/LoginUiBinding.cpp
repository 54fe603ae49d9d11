#include "net/login/LoginUiBinding.h"

#include "core/boot/ManagerRegistry.h"
#include "core/platform/BridgeHooks.h"
#include "net/login/AlarmRinging.h"
#include "net/login/ChannelRealName.h"
#include "net/login/FSMLogin.h"
#include "net/login/IdentificationPanel.h"
#include "net/login/LoginHooks.h"
#include "net/login/LoginLoadingPanel.h"
#include "net/login/LoginPanel.h"
#include "net/login/StartupServices.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"

namespace Norvane {

void LoginUiBinding::Install() {
    NORVANE_LINK_PANEL(LoginLoadingPanel);
    Ports::Use<AlarmRinging>("net");
    Ports::Use<ChannelRealName>("net");
    auto& h = LoginHooks::Instance();
    h.messageBox = [](const std::string& text, LoginHooks::Done done) {
        MessageBox::Show(text, [done](MsgBoxBtnType) { if (done) done(); });
    };
    h.errorBox = [](int code, LoginHooks::Done done) {
        MessageBox::ShowError(code, [done](MsgBoxBtnType) { if (done) done(); });
    };
    h.toast = [](const std::string& text) { MessageTips::Show(text); };
    h.openLoadingMask = [] { UIMgr::OpenPanel<LoginLoadingPanel>(UILevel::AlwayTop); };
    h.closeLoadingMask = [] { UIMgr::ClosePanel<LoginLoadingPanel>(); };
    h.openIdentification = [] { UIMgr::OpenPanel<IdentificationPanel>(UILevel::Level2); };
    h.showAutoLogin = [](bool record) {
        if (auto* p = UIMgr::GetPanel<LoginPanel>()) p->ShowAutoLogin(record);
    };
    h.showManualLogin = [] {
        if (auto* p = UIMgr::GetPanel<LoginPanel>()) p->ShowManualLogin();
    };
    h.panelLog = [](const std::string& line) {
        if (auto* p = UIMgr::GetPanel<LoginPanel>()) p->AddLog(line);
    };
    auto& b = BridgeHooks::Instance();
    b.onSDKLoginSuccess = [](const std::string& json) { FSMLogin::Instance().OnSDKLoginSuccess(json); };
    b.onSDKLoginFailure = [](const std::string& reason) { FSMLogin::Instance().OnSDKLoginFailure(reason); };
    StartupServices::InstallDefaults();
    ManagerRegistry::Register(ManagerId::FSMLogin, {}, [] { FSMLogin::UnInit(); });
}

}  // namespace Norvane
