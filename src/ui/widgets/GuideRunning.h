#pragma once
// Whether a guide holds the screen now: the top bars, the common info bar, the swipe back and the
// screens that react to taps or swipes keep still while it runs. Provided by the guide feature.
#include "core/ports/Ports.h"

namespace Norvane {

class GuideRunning {
public:
    static constexpr PortInfo port{"GuideRunning", "guide", PortNeed::Required, {}};
    virtual ~GuideRunning() = default;
    // Whether a guide runs now.
    virtual bool IsGuiding() = 0;

    // The provider's answer; false while none is provided (a required port: logged once).
    static bool Now() {
        auto* guide = Ports::Get<GuideRunning>();
        return guide && guide->IsGuiding();
    }
};

}  // namespace Norvane
