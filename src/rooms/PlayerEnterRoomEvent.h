#pragma once
// The server's answer to entering a room: what happens before or as the room opens.
//   2  a standing-picture dialogue (event_id) plays before the room opens, and its end is reported
//   4  the character is away: the room opens without the figure and without interactions
// Every other type opens the room directly.
namespace Norvane {

struct PlayerEnterRoomEvent {
    static constexpr int kDialogueFirst = 2;
    static constexpr int kCharacterAway = 4;

    int event_type = 0;
    int event_id = 0;
};

}  // namespace Norvane
