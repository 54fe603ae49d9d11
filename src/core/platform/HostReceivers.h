#pragma once
// Where the host's callbacks go beyond the bridge (AndroidMgr, IOSMgr, NotificationMgr): one
// platform receiver per later feature that answers them. Each is required; a callback that comes
// while its receiver is missing is dropped (and the port named in the log).
#include "core/ports/Ports.h"

#include <string>

namespace Norvane {

// The account login of the host's SDK; the login state machine (FSMLogin).
class HostLoginReceiver {
public:
    static constexpr PortInfo port{"HostLoginReceiver", "net", PortNeed::Required, {}};
    virtual ~HostLoginReceiver() = default;
    // LoginSuccess: the SDK's login record as JSON text.
    virtual void Success(const std::string& json) = 0;
    // LoginFailure: the SDK's reason.
    virtual void Failure(const std::string& reason) = 0;
};

// The host's purchase results; the purchase service (PurchaseProxy).
class HostPurchaseReceiver {
public:
    static constexpr PortInfo port{"HostPurchaseReceiver", "shop", PortNeed::Required, {}};
    virtual ~HostPurchaseReceiver() = default;
    // PurchaseSuccess and PurchaseFailure with the host's text.
    virtual void Success(const std::string& text) = 0;
    virtual void Failure(const std::string& text) = 0;
    // PurchaseClose: the player closed the payment without paying.
    virtual void Close() = 0;
};

// The host's share results; the share manager (ShareManager).
class HostShareReceiver {
public:
    static constexpr PortInfo port{"HostShareReceiver", "bonds", PortNeed::Required, {}};
    virtual ~HostShareReceiver() = default;
    virtual void Success() = 0;
    virtual void Failure() = 0;
};

// A fired local notification; the alarm clock (ClockManager).
class HostNotificationReceiver {
public:
    static constexpr PortInfo port{"HostNotificationReceiver", "dating", PortNeed::Required, {}};
    virtual ~HostNotificationReceiver() = default;
    // OnNotification with the notification's id.
    virtual void Notification(const std::string& id) = 0;
};

}  // namespace Norvane
