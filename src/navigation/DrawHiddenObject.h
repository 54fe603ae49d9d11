#pragma once
// Draws a hidden object of a map scene from its row and makes a touch claim it (the hide-and-seek
// event's item behaviour). Provided by the events feature.
#include "core/ports/Ports.h"

namespace Engine {
class GameObject;
}

namespace Norvane {

struct HideAndSeek;

struct DrawHiddenObject {
    static constexpr PortInfo port{"DrawHiddenObject", "events", PortNeed::Required, {}};
    Engine::GameObject* item = nullptr;  // the object copied from the scene's template
    const HideAndSeek* row = nullptr;    // its row; both are the caller's for the call only
};

}  // namespace Norvane
