#pragma once
// A flower pot of a room (nothing of its own).
#include "rooms/RoomInteractionItem.h"

namespace Norvane {

class FlowerPot : public RoomInteractionItem {
public:
    static constexpr const char* TypeName = "Norvane.FlowerPot";
};

}  // namespace Norvane
