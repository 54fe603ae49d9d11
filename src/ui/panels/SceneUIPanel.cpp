/*
 * Waking may build the UI root, but destruction uses only a live one.
 */
#include "ui/panels/SceneUIPanel.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "ui/panels/QUIManager.h"

namespace Norvane {

Engine::Canvas* SceneUIPanel::RootCanvas() { return ParentCanvas.Get(); }
Engine::Camera* SceneUIPanel::RootCamera() { return ParentCamera.Get(); }

void SceneUIPanel::Awake() {
    UIPanel::Awake();
    registeredName_ = name();
    if (QUIManager* ui = QUIManager::Instance()) ui->RegisterPanel(registeredName_, this);
}

void SceneUIPanel::OnBeforeDestroy() {
    UIPanel::OnBeforeDestroy();
    QUIManager* ui = QUIManager::TryInstance();
    // The registry may hold another panel under this name by now; only the panel's own entry is
    // taken out.
    if (ui && ui->GetUI(registeredName_) == this) ui->UnregisterPanel(registeredName_);
}

}  // namespace Norvane
