/*
 * Awake copies the camera's colour once, so later changes to the camera don't reach cameraColor;
 * without a camera the default stays.
 */
#include "articles/reader/DreamBgView.h"

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"

namespace Norvane {

void DreamBgView::RegisterType() { Engine::ComponentTypes::AddIfMissing<DreamBgView>(TypeName); }

void DreamBgView::Awake() {
    if (const Engine::Camera* camera = gameObject()->GetComponent<Engine::Camera>()) cameraColor = camera->backgroundColor();
}

}  // namespace Norvane
