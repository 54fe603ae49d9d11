#pragma once
// Taking the player into a character's room: the server is asked (RoomProxy::RequestEnterRoom),
// the room scene of the time of day loads additively behind the loading screen, the entry
// dialogue plays when the server asks for one (ending -2 unloads the scene; any other ending is
// reported and the room opens), then PlayerRoomPanel opens at Level1. A refused entry shows
// "房间信息获取失败" and loads nothing. The main screen reaches it through the feature entry
// "PlayerRoomPanel" (chrId, mapId).
namespace Norvane {

struct PlayerEnterRoomEvent;

class RoomEntry {
public:
    static void HandleEnterRoom(int chrId, int mapSceneId);
    // Opens the room screen over the loaded scene.
    static void OpenRoom(int chrId, int mapSceneId, const PlayerEnterRoomEvent& event, const char* sceneName);
};

}  // namespace Norvane
