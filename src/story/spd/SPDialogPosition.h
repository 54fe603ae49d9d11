#pragma once
// The stage slot of a ROLE speaker (a block node's `Position`).
namespace Norvane {

enum class SPDialogPosition : int {
    LEFT = 0,    // a character on the right stays, behind and greyed; middle and front are cleared
    MIDDLE = 1,  // left, right and front are cleared (the editor's default)
    RIGHT = 2,   // the mirror of LEFT
    FRONT = 3,   // the close-up; left, right and middle are cleared
    NONE = 4,    // the neutral anchor behind the other slots; nothing is cleared
};

}  // namespace Norvane
