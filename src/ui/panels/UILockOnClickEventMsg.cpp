/*
 * Supplies the default Validate predicate, a fresh shared function for each message.
 */
#include "ui/panels/UILockOnClickEventMsg.h"

namespace Norvane {

std::shared_ptr<const std::function<bool()>> UILockOnClickEventMsg::AlwaysTrue() {
    return std::make_shared<const std::function<bool()>>([] { return true; });
}

}  // namespace Norvane
