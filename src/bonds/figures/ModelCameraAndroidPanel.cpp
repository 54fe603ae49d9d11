/*
 * Adds the tracked surface to the common figure camera: it finds the set's parts, lets the base
 * build the camera, and switches the surface's marker, the tap hint and the reset button as a
 * figure comes and goes. The base calls in through the overridden hooks.
 */
#include "bonds/figures/ModelCameraAndroidPanel.h"

#include "bonds/figures/ModelCameraPlaneTemple.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/platform/ArSession.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

NORVANE_REGISTER_PANEL(ModelCameraAndroidPanel)

ModelCameraPlaneTemple* ModelCameraAndroidPanel::arPanel() const { return ar_panel_.Get(); }

void ModelCameraAndroidPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<ModelCameraAndroidPanelData>(data);
    // Open data that is missing or of another type becomes an empty record, so openData() can
    // dereference mData once InitUI has run.
    if (!mData) mData = std::make_shared<ModelCameraAndroidPanelData>();
    Engine::GameObject* root = gameObject();
    // Found before the set leaves the screen's tree.
    aRSession_ = PanelParts::Get<Engine::ArSession>(root, "ar_set/aRSession");
    model_content_ = PanelParts::Find<Engine::GameObject>(root, "ar_set/model_content");
    ar_panel_ = PanelParts::Get<ModelCameraPlaneTemple>(root, "ar_set/ar_panel");
    BuildCamera(mData->state, mData->data);
    if (Engine::ArSession* session = aRSession_.Get()) {
        // The session works in pixels of the whole screen, and the camera it gets is the one in
        // place after BuildCamera.
        session->SetCameraSize({float(Engine::Screen::width()), float(Engine::Screen::height())});
        session->SetCamera(ar_camera_.Get());
    }
    // No figure stands yet: the hint asks for a tap and there is nothing to reset.
    SetShown(click_screen_.Get(), true);
    SetShown(reset_.Get(), false);
}

void ModelCameraAndroidPanel::ClearUIComponents() {
    ModelCameraPanelBase::ClearUIComponents();
    model_content_ = nullptr;
    aRSession_ = nullptr;
    ar_panel_ = nullptr;
}

void ModelCameraAndroidPanel::OnFigurePlaced() {
    if (ModelCameraPlaneTemple* plane = ar_panel_.Get()) SetShown(plane->display.Get(), false);
}

// Only the surface's own object counts, not its children; without a surface the answer is no.
bool ModelCameraAndroidPanel::IsDragSurface(const Engine::GameObject* object) const {
    return ar_panel_ && object == ar_panel_->gameObject();
}

void ModelCameraAndroidPanel::OnbackClick() {
    // The set has left the screen's tree, so it is reached through the camera's parent and must be
    // switched off separately.
    if (Engine::Camera* cam = ar_camera_.Get())
        if (Engine::Transform* set = cam->transform()->parent()) set->gameObject()->SetActive(false);
    CloseSelf(true);
}

// Returns to the state after opening; with no figure placed it only sets the marker, hint and
// button again.
void ModelCameraAndroidPanel::OnresetClick() {
    DestroyFigure();
    SetShown(reset_.Get(), false);
    if (ModelCameraPlaneTemple* plane = ar_panel_.Get()) SetShown(plane->display.Get(), true);
    SetShown(click_screen_.Get(), true);
}

}  // namespace Norvane
