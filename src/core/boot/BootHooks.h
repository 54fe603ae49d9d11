#pragma once
// Questions the start-up object asks of later layers, filled by them at start-up:
//   isPanelOnTop   the UI layer: whether the panel of that short class name is open and on top
//                  (the feedback badge is polled only under "MainPanel", "LoginPanel", "SystemPanel")
//   playerSummary  the player layer: the logged-in player's id and nickname for the device
//                  report; nothing when there is no player record
// Unset hooks answer false / nothing.
#include "core/util/Singleton.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Norvane {

struct PlayerSummary {
    std::int64_t uid = 0;
    std::string nickname;
};

class BootHooks : public Singleton<BootHooks> {
    NORVANE_SINGLETON(BootHooks);

public:
    std::function<bool(std::string_view panelName)> isPanelOnTop;
    std::function<std::optional<PlayerSummary>()> playerSummary;

    static bool IsPanelOnTop(std::string_view panelName);
    static std::optional<PlayerSummary> Player();

private:
    BootHooks() = default;
};

}  // namespace Norvane
