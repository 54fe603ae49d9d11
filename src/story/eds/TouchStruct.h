#pragma once
// One button of a touch quick-time event: its local position in the event layer and its size.
#include "engine/Math.h"

namespace Norvane {

struct TouchStruct {
    Engine::Vector3 position;
    Engine::Vector2 size;
};

}  // namespace Norvane
