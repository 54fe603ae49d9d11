#pragma once
// The door of room 4's scenes: the room door's set-up and nothing more.
#include "rooms/PlayerDoor.h"

namespace Norvane {

class Indoor_04 : public PlayerDoor {
public:
    static constexpr const char* TypeName = "Norvane.Indoor_04";
};

}  // namespace Norvane
