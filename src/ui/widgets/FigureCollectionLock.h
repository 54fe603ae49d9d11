#pragma once
// Whether the player's figure collection is open: the figure entry opens the shelf only when it
// is. Provided by the player feature.
#include "core/ports/Ports.h"

namespace Norvane {

class FigureCollectionLock {
public:
    static constexpr PortInfo port{"FigureCollectionLock", "player", PortNeed::Required, {}};
    virtual ~FigureCollectionLock() = default;
    // The collection's state: below 0 locked (also without a player record), else open.
    virtual int State() = 0;
};

}  // namespace Norvane
