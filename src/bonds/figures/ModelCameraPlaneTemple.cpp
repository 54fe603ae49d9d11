/*
 * Looks up the surface's placement marker on waking unless one is already assigned.
 */
#include "bonds/figures/ModelCameraPlaneTemple.h"

#include "engine/GameObject.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

void ModelCameraPlaneTemple::Awake() {
    if (!display) display = PanelParts::Find<Engine::GameObject>(gameObject(), "display");
}

}  // namespace Norvane
