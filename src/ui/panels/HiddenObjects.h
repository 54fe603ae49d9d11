#pragma once
// The hide-and-seek event's items on the place-scene screens (a panel whose mainmapSceneId is
// not -1): state 1 shows the items, 0 hides them, any other value rebuilds them. Provided by the
// navigation feature, whose scene screens carry them.
#include "core/ports/Ports.h"

namespace Norvane {

class UIPanel;

class HiddenObjects {
public:
    static constexpr PortInfo port{"HiddenObjects", "navigation", PortNeed::Required, {}};
    virtual ~HiddenObjects() = default;
    // Shows, hides or rebuilds the items on the place-scene screen `panel`.
    virtual void Place(UIPanel& panel, int state) = 0;
};

}  // namespace Norvane
