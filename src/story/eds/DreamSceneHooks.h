#pragma once
// What the dream-scene player needs of the features above the story: the rooms (the room
// screen it returns to, the room's door object) and the story modes (the outfit row a sweet
// dream is played in). Each feature fills its entries when it installs; an unset entry does nothing and
// answers "none" (no outfit parts), so the player runs before those features have landed. Kept
// in a singleton, so every test world starts without them.
#include "core/util/Singleton.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace SprotoType {
class CharacterData;
}

namespace Norvane {

class DreamSceneHooks : public Singleton<DreamSceneHooks> {
    NORVANE_SINGLETON(DreamSceneHooks);

public:
    // ---- story modes ----
    // DreamModel.GetDreamById(dreamId).fashion: the outfit row of a sweet dream; none without a row.
    std::function<std::optional<int>(int dreamId)> sweetDreamFashion;
    // ---- rooms ----
    // PlayerDoor.InitAvatarSystem: the scene's character and its outfit parts.
    std::function<void(int chrId, const std::vector<int>& parts)> initAvatarSystem;
    // PlayerDoor.ClearRoomPop: hides the pop-ups of the room's interaction objects.
    std::function<void()> clearRoomPop;
    // Opens PlayerRoomPanel on Level1 with the character's record and where it was opened from.
    std::function<void(std::shared_ptr<SprotoType::CharacterData> characterInfo, int whereIsFrom)> openRoom;

    // The outfit parts a sweet dream is played in: its outfit row's `res` read as ids (-1 left
    // out); none without a dream row or an outfit row.
    static std::vector<int> SweetDreamParts(int dreamId);
    static void InitAvatarSystem(int chrId, const std::vector<int>& parts);
    static void ClearRoomPop();
    // False (logged) when the rooms have not installed the room screen.
    static bool OpenRoom(std::shared_ptr<SprotoType::CharacterData> characterInfo, int whereIsFrom);
};

}  // namespace Norvane
