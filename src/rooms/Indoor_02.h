#pragma once
// The door of room 2's scenes: the room door's set-up, then its graphics settings.
#include "rooms/PlayerDoor.h"

namespace Norvane {

class Indoor_02 : public PlayerDoor {
public:
    static constexpr const char* TypeName = "Norvane.Indoor_02";

protected:
    void Setup() override {
        PlayerDoor::Setup();
        InitGraphicsSetting();
    }
};

}  // namespace Norvane
