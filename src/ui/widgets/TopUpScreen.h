#pragma once
// The top-up screen the bars' diamond buttons lead to. Provided by the shop feature.
#include "core/ports/Ports.h"

namespace Norvane {

class TopUpScreen {
public:
    static constexpr PortInfo port{"TopUpScreen", "shop", PortNeed::Required, {}};
    virtual ~TopUpScreen() = default;
    // Opens the top-up screen (Level1, faded in).
    virtual void Open() = 0;
    // Whether the top-up screen is open and shown.
    virtual bool IsShown() = 0;
};

}  // namespace Norvane
