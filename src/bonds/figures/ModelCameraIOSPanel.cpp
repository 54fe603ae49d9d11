/*
 * Runs the plane-detecting figure camera: it connects the AR session's reports to the list of
 * known planes, the hints and the plane markers. InitUI looks up the parts, builds the camera and
 * registers the session callbacks; from then on OnPlaneAdded and OnPlaneRemoved keep planes_ and
 * the hints in step. Whether a figure stands, as told by spawnObj, decides if a new plane shows
 * its marker. ClearUIComponents takes the callbacks off again, and OnShow and OnClose switch the
 * shelf's content off and on.
 */
#include "bonds/figures/ModelCameraIOSPanel.h"

#include "bonds/figures/ModelCameraPlaneTemple.h"
#include "bonds/figures/ModelView.h"
#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/Transform.h"
#include "engine/platform/ArSession.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/PanelParts.h"

#include <algorithm>

namespace Norvane {

NORVANE_REGISTER_PANEL(ModelCameraIOSPanel)

void ModelCameraIOSPanel::VisitProperties(Engine::PropertyVisitor& visitor) {
    visitor.Field("planePrefab", planePrefab_);
}

Engine::ArSession* ModelCameraIOSPanel::arSession() const { return arSession_.Get(); }

// Entries whose object is gone are skipped, so the result can be shorter than planes_. It is a
// separate list, so callers may change planes_ while looping over it.
std::vector<Engine::GameObject*> ModelCameraIOSPanel::planes() const {
    std::vector<Engine::GameObject*> out;
    for (const auto& p : planes_)
        if (Engine::GameObject* g = p.Get()) out.push_back(g);
    return out;
}

void ModelCameraIOSPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<ModelCameraIOSPanelData>(data);
    // Without usable open data a default object stands in, with state 0 and no catalogue row, so
    // that openData can dereference mData.
    if (!mData) mData = std::make_shared<ModelCameraIOSPanelData>();
    Engine::GameObject* root = gameObject();
    // Found before the set leaves the screen's tree.
    searching_tips_ = PanelParts::Find<Engine::GameObject>(root, "searching_tips");
    arSession_ = PanelParts::Get<Engine::ArSession>(root, "ar_set/ar_session");
    ar_session_origin_ = PanelParts::Find<Engine::GameObject>(root, "ar_set/ar_session_origin");
    BuildCamera(mData->state, mData->data);
    if (!arSession_) ShowLog("no session on ar_session");

    Engine::ArSession* session = arSession_.Get();
    // The session's own camera and plane template take precedence; the screen's are handed over
    // only where the session has none.
    if (session && !session->camera()) session->SetCamera(ar_camera_.Get());
    if (session && session->planeTemplate().empty()) session->SetPlaneTemplate(planePrefab_);

    SetShown(searching_tips_.Get(), true);
    SetShown(reset_.Get(), false);
    SetShown(click_screen_.Get(), false);

    planeCount_ = 0;
    planes_.clear();
    // The callbacks capture a bare `this`, so they must not outlive the screen's use of the
    // session; ClearUIComponents removes them.
    if (session) {
        session->SetOnPlaneAdded([this](Engine::GameObject* plane) { OnPlaneAdded(plane); });
        session->SetOnPlaneRemoved([this](Engine::GameObject* plane) { OnPlaneRemoved(plane); });
        session->SetOnStateChanged([this](Engine::ArSessionState state) { OnSystemStateChanged(state); });
    }
}

void ModelCameraIOSPanel::ClearUIComponents() {
    // This has to come before arSession_ is emptied below, as the session could no longer be
    // reached to drop its callbacks.
    if (Engine::ArSession* session = arSession_.Get()) {
        session->SetOnPlaneAdded(nullptr);
        session->SetOnPlaneRemoved(nullptr);
        session->SetOnStateChanged(nullptr);
    }
    ModelCameraPanelBase::ClearUIComponents();
    arSession_ = nullptr;
    searching_tips_ = ar_session_origin_ = nullptr;
    planes_.clear();
}

void ModelCameraIOSPanel::OnPlaneAdded(Engine::GameObject* plane) {
    auto* surface = plane ? plane->GetComponent<ModelCameraPlaneTemple>() : nullptr;
    if (!surface) return;
    // A plane found after placing still joins the list and takes a number, but its marker stays
    // hidden and the tap hint is left alone.
    const bool placing = spawnObj() == nullptr;
    // The name is the count before the increment, so the first plane is "0".
    plane->SetName(std::to_string(planeCount_));
    SetShown(surface->display.Get(), placing);
    planes_.emplace_back(plane);
    ++planeCount_;
    SetShown(searching_tips_.Get(), false);
    if (placing) SetShown(click_screen_.Get(), true);
}

void ModelCameraIOSPanel::OnPlaneRemoved(Engine::GameObject* plane) {
    if (!plane || !plane->GetComponent<ModelCameraPlaneTemple>()) return;
    auto it = std::find(planes_.begin(), planes_.end(), Engine::Ref<Engine::GameObject>(plane));
    // A plane that is not in the list, such as one reported as removed twice, changes nothing.
    if (it == planes_.end()) return;
    planes_.erase(it);
    // The test uses planes() and not planes_, so entries whose objects are already gone do not
    // count as known planes.
    if (planes().empty()) {
        SetShown(searching_tips_.Get(), true);
        SetShown(click_screen_.Get(), false);
    }
}

void ModelCameraIOSPanel::OnSystemStateChanged(Engine::ArSessionState /*state*/) {}

void ModelCameraIOSPanel::OnFigurePlaced() {
    for (Engine::GameObject* plane : planes())
        if (auto* surface = plane->GetComponent<ModelCameraPlaneTemple>()) SetShown(surface->display.Get(), false);
}

// Compares by identity with the known planes, so a surface that OnPlaneAdded ignored is no drag
// surface either.
bool ModelCameraIOSPanel::IsDragSurface(const Engine::GameObject* object) const {
    return std::any_of(planes_.begin(), planes_.end(), [object](const auto& p) { return p.Get() == object; });
}

void ModelCameraIOSPanel::OnbackClick() { CloseSelf(true); }

void ModelCameraIOSPanel::OnresetClick() {
    DestroyFigure();
    for (Engine::GameObject* plane : planes()) {
        // Switching the plane off first takes it out of the scene even if the object itself lasts
        // until later in the frame.
        plane->SetActive(false);
        Engine::Destroy(plane);
    }
    // The list is emptied before the session resets, so a removal reported during Reset finds no
    // entry and returns early. planeCount_ is deliberately untouched here, which keeps later names
    // distinct from earlier ones.
    planes_.clear();
    if (Engine::ArSession* session = arSession_.Get()) session->Reset();
    SetShown(searching_tips_.Get(), true);
    SetShown(click_screen_.Get(), false);
    SetShown(reset_.Get(), false);
}

void ModelCameraIOSPanel::OnShow(const UIDataPtr& data) {
    ModelCameraPanelBase::OnShow(data);
    ShowShelf(false);
}

void ModelCameraIOSPanel::OnClose() {
    ModelCameraPanelBase::OnClose();
    ShowShelf(true);
}

void ModelCameraIOSPanel::ShowShelf(bool shown) {
    ModelView* shelf = ModelView::FindInLoadedScenes();
    if (!shelf) return;
    Engine::GameObject* content = shelf->gameObject();
    // The children are switched and not the shelf object, which stays active itself. With no shelf
    // in the loaded scenes the call does nothing.
    for (std::size_t i = 0; i < content->childCount(); ++i) content->GetChild(i)->SetActive(shown);
}

}  // namespace Norvane
