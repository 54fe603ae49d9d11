#pragma once
// The door of room 1's scenes: the room door's set-up and nothing more.
#include "rooms/PlayerDoor.h"

namespace Norvane {

class Indoor_01 : public PlayerDoor {
public:
    static constexpr const char* TypeName = "Norvane.Indoor_01";
};

}  // namespace Norvane
