#pragma once
// The property-change tips, a family of the shared CommonProxy: every OnPlayerPropUpdate (2003)
// that the player service posts for a character whose values rose queues one banner
// (PlayerPropTipsPanel, pop-up type 1 on the topmost layer) on the pop-up queue, which shows
// them one after the other, each replacing the one before after about 0.1 s.
#include "core/events/EventArgs.h"

namespace Norvane {

class CommonProxy;

class PlayerPropTips {
public:
    static constexpr int kPopType = 1;

    // Answers the CommonProxy's listener of 2003 (the port PropChangeTips).
    static void Install();
    // Queues the banner of the change in args[0] (a std::shared_ptr<PlayerPropChangeData>);
    // anything else is ignored.
    static void OnPlayerPropUpdate(CommonProxy& proxy, const EventArgs& args);
};

}  // namespace Norvane
