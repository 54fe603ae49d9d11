#pragma once
// Plays the entry dialogue of a city-map place (the standing-picture dialogue, Level1).
// Provided by the story feature; used by CommonScenePanel.
#include "core/ports/Ports.h"

namespace Norvane {

struct PlayPlaceDialogue {
    static constexpr PortInfo port{"PlayPlaceDialogue", "story", PortNeed::Required, {}};
    int dialogueId = 0;
    int bgId = 0;  // the background id of the dialogue's report
};

}  // namespace Norvane
