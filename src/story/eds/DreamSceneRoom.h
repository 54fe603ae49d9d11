#pragma once
// What the dream-scene player needs of the rooms: the room's door object (the scene's character and
// its outfit, the interaction pop-ups) and the room screen it returns to. Provided by the rooms.
#include "core/ports/Ports.h"

#include <memory>
#include <vector>

namespace SprotoType {
class CharacterData;
}

namespace Norvane {

class DreamSceneRoom {
public:
    static constexpr PortInfo port{"DreamSceneRoom", "rooms", PortNeed::Required, {}};
    virtual ~DreamSceneRoom() = default;
    // The room door's avatar: the scene's character and its outfit parts (nothing without a door).
    virtual void InitAvatar(int chrId, const std::vector<int>& parts) = 0;
    // Hides the pop-ups of the room's interaction objects (nothing without a door).
    virtual void ClearPops() = 0;
    // Opens the room screen (Level1) with the character's record and where it was opened from.
    virtual void Open(std::shared_ptr<SprotoType::CharacterData> characterInfo, int whereIsFrom) = 0;
};

}  // namespace Norvane
