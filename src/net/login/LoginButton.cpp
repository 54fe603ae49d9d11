/*
 * Shows the tip when the last login type equals this button's own.
 */
#include "net/login/LoginButton.h"

#include "engine/GameObject.h"

namespace Norvane {

void LoginButton::UpdateTypeTips(LoginType last) {
    if (auto* tips = lastLoginTips.Get()) tips->SetActive(last == loginType);
}

}  // namespace Norvane
