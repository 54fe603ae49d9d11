#pragma once
// The request that names a standing-picture dialogue to play; every opener passes one in the
// panel data of the player it opens.
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace Norvane {

struct SPDialogMsgBody {
    int Id = 0;  // the document number and the dialogue's SPDialogue row
    Engine::Ref<Engine::GameObject> Target;  // left empty by every opener; nothing reads it
};

}  // namespace Norvane
