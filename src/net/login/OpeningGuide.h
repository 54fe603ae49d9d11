#pragma once
// The opening guide group (100) as the login screen reads it when the player enters the game.
// Provided by the guide feature.
#include "core/ports/Ports.h"

#include <functional>

namespace Norvane {

class OpeningGuide {
public:
    static constexpr PortInfo port{"OpeningGuide", "guide", PortNeed::Required, {}};
    virtual ~OpeningGuide() = default;
    // Whether the guide records hold the opening group.
    virtual bool Pending() = 0;
    // Reports the opening group finished; done gets whether the server's reply succeeded.
    virtual void Finish(std::function<void(bool ok)> done) = 0;
};

}  // namespace Norvane
