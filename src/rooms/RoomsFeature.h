#pragma once
// The character rooms: the room service in its slot, the room screens and their pop-ups, the
// scene objects' component types, and the main screen's room entry (the feature entry
// "PlayerRoomPanel").
namespace Norvane {

class RoomsFeature {
public:
    static void Install();
};

}  // namespace Norvane
