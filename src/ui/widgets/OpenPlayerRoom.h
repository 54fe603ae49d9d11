#pragma once
// Enters the room of a character (1-based), coming from a map scene. Provided by the rooms
// feature; used by UGUIHelper::HandleEnterRoom.
#include "core/ports/Ports.h"

namespace Norvane {

struct OpenPlayerRoom {
    static constexpr PortInfo port{"OpenPlayerRoom", "rooms", PortNeed::Required, {}};
    int chrId = 1;
    int mapSceneId = 0;
};

}  // namespace Norvane
