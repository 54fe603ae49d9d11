#pragma once
// The server's new-item marks (red-point module Item) the item catalogue sorts owned items by.
// Provided by the player feature, which holds the server red points.
#include "core/ports/Ports.h"

#include <cstdint>

namespace Norvane {

class ItemBadges {
public:
    static constexpr PortInfo port{"ItemBadges", "player", PortNeed::Required, {}};
    virtual ~ItemBadges() = default;
    // Whether the new-item mark is set for an owned item.
    virtual bool HasBadge(std::int64_t itemUid) = 0;
};

}  // namespace Norvane
