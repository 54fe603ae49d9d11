#pragma once
// A room object whose tap target is the button on its own scene object.
#include "rooms/RoomInteractionItem.h"

namespace Norvane {

class CommonRoomItem : public RoomInteractionItem {
public:
    static constexpr const char* TypeName = "Norvane.CommonRoomItem";

protected:
    void Setup() override;
};

}  // namespace Norvane
