#pragma once
// The door of room 3's scenes: the room door's set-up and nothing more.
#include "rooms/PlayerDoor.h"

namespace Norvane {

class Indoor_03 : public PlayerDoor {
public:
    static constexpr const char* TypeName = "Norvane.Indoor_03";
};

}  // namespace Norvane
