/*
 * Calls the hooks kept in the singleton, testing each first because calling an empty std::function
 * throws.
 */
#include "core/boot/BootHooks.h"

namespace Norvane {

bool BootHooks::IsPanelOnTop(std::string_view panelName) {
    auto& hook = Instance().isPanelOnTop;
    return hook && hook(panelName);
}

std::optional<PlayerSummary> BootHooks::Player() {
    auto& hook = Instance().playerSummary;
    if (!hook) return std::nullopt;
    return hook();
}

}  // namespace Norvane
