#pragma once
// Points the login flow's hooks at the screens: the message box, toasts, the login mask, the
// identification screen and the login panel's callbacks, and the account-login answers of the
// platform bridge at the login state machine; installs the hot update and the hot-patch load of
// the start-up (StartupServices::InstallDefaults).
namespace Norvane {

class LoginUiBinding {
public:
    static void Install();
};

}  // namespace Norvane
