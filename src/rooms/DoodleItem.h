#pragma once
// A doodle of a room (nothing of its own beyond CommonRoomItem).
#include "rooms/CommonRoomItem.h"

namespace Norvane {

class DoodleItem : public CommonRoomItem {
public:
    static constexpr const char* TypeName = "Norvane.DoodleItem";
};

}  // namespace Norvane
