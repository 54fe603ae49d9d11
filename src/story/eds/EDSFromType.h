#pragma once
// Where the dream-scene player was opened from, which decides how a finished scene ends.
namespace Norvane {

enum class EDSFromType : int {
    Goal = 0,        // the caller's FinishDialogCallback gets the result
    Room = 1,        // PFinishEDS is sent and the room screen opens again
    Video = 2,       // a replay: recorded answers drive the options; nothing is reported
    SweetDream = 3,  // PFinishDream is sent for a sweet dream not finished yet
};

}  // namespace Norvane
