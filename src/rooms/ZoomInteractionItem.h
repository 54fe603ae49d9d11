#pragma once
// A room object the camera zooms onto (nothing of its own beyond CommonRoomItem).
#include "rooms/CommonRoomItem.h"

namespace Norvane {

class ZoomInteractionItem : public CommonRoomItem {
public:
    static constexpr const char* TypeName = "Norvane.ZoomInteractionItem";
};

}  // namespace Norvane
