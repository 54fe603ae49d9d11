#pragma once
// Asks the click lock to hold taps for LockTime seconds (DelayLock).
#include "ui/panels/QMgrBehaviour.h"
#include "ui/panels/UIFilterEvent.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Norvane {

class UILockOnClickEventMsg : public QMsg {
public:
    explicit UILockOnClickEventMsg(float lockTime)
        : QMsg(static_cast<int>(UIFilterEvent::DelayLock)), LockTime(lockTime) {}
    std::uint16_t DstEventId = 0;
    float LockTime = 0;
    std::shared_ptr<const std::function<bool()>> Validate = AlwaysTrue();

private:
    static std::shared_ptr<const std::function<bool()>> AlwaysTrue();
};

}  // namespace Norvane
