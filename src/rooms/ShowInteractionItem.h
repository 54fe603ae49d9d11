#pragma once
// A room object that only shows its state (nothing of its own).
#include "rooms/RoomInteractionItem.h"

namespace Norvane {

class ShowInteractionItem : public RoomInteractionItem {
public:
    static constexpr const char* TypeName = "Norvane.ShowInteractionItem";
};

}  // namespace Norvane
