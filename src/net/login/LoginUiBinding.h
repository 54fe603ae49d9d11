#pragma once
// Points the login flow's hooks at the screens: the message box, toasts, the login mask, the
// identification screen and the login panel's callbacks, and the account-login answers of the
// platform bridge at the login state machine.
namespace Norvane {

class LoginUiBinding {
public:
    static void Install();
};

}  // namespace Norvane
