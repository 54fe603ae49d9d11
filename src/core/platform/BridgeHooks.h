#pragma once
// Where the host's callbacks go beyond the bridge: the login state machine, the purchase service,
// the share manager and the alarm clock belong to later layers, which fill these at start-up.
// An unset receiver drops the callback (logged at debug level).
#include "core/util/Singleton.h"

#include <functional>
#include <string>

namespace Norvane {

class BridgeHooks : public Singleton<BridgeHooks> {
    NORVANE_SINGLETON(BridgeHooks);

public:
    using TextCall = std::function<void(const std::string& text)>;
    TextCall onSDKLoginSuccess;   // FSMLogin.OnSDKLoginSuccess
    TextCall onSDKLoginFailure;   // FSMLogin.OnSDKLoginFailure
    TextCall purchaseSuccess;     // PurchaseProxy.PurchaseSuccess
    TextCall purchaseFailure;     // PurchaseProxy.PurchaseFailure
    std::function<void()> purchaseClose;  // PurchaseProxy.PurchaseClose
    std::function<void()> shareSuccess;   // ShareManager.ShareSuccess
    std::function<void()> shareFailure;   // ShareManager.ShareFailure
    TextCall onNotification;      // ClockManager.OnNotification

private:
    BridgeHooks() = default;
};

}  // namespace Norvane
