#pragma once
// The speaker kind of a dialogue block node (its `CharacterType`). A value outside the list is
// played as INTERACTIVE.
namespace Norvane {

enum class SPDialogCharType : int {
    PLAYER = 0,       // the player's side: a choice, or the player's own line ("我")
    ROLE = 1,         // a character with a standing picture; the only kind in a scene's cast
    INTERACTIVE = 2,  // no line is typed; a tap follows the first link
    ASIDE = 3,        // narration, without a name
    OTHER = 4,        // a speaker without a skeleton (name and picture from the node)
};

}  // namespace Norvane
