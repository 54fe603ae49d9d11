#pragma once
// The character placements of a dream scene (LoadCharacters), set by the scene's content; the
// dream-scene screen holds one and nothing reads it.
#include "engine/Component.h"
#include "figures/LoadCharacters.h"

#include <vector>

namespace Norvane {

class DialogueModelLoad : public Engine::Component {
public:
    std::vector<LoadCharacters> loadcharacter;

protected:
    bool WantsFrameUpdates() const override { return false; }
};

}  // namespace Norvane
