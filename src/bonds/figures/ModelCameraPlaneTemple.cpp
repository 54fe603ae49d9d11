#include "bonds/figures/ModelCameraPlaneTemple.h"

#include "engine/Finder.h"
#include "engine/GameObject.h"

namespace Norvane {

void ModelCameraPlaneTemple::Awake() {
    if (!display) display = Engine::FindChild(gameObject(), "display");
}

}  // namespace Norvane
