#pragma once
// What the room screen is opened with.
#include "rooms/PlayerEnterRoomEvent.h"
#include "ui/panels/UIPanelData.h"

#include <functional>
#include <memory>
#include <string>

namespace SprotoType {
class CharacterData;
}

namespace Norvane {

class PlayerRoomPanelData : public UIPanelData {
public:
    std::shared_ptr<SprotoType::CharacterData> characterInfo;
    int WhereIsFrom = 0;                    // not read
    std::function<void()> exitRoomCallback;  // set: the back button runs it instead of leaving
    std::string sceneName;                  // the room scene unloaded on leaving
    PlayerEnterRoomEvent roomEvent;
    int mapSceneId = -1;
};

}  // namespace Norvane
