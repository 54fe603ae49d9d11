/*
 * Keeps a list of reported plane objects and intersects screen rays with them. ReportPlaneAdded
 * and ReportPlaneRemoved edit the list and notify; Raycast reads it, and PlaceAt moves an object
 * to the first hit that Raycast returns. The planes are held as Ref, and an object that has gone
 * is skipped when the list is read. Handlers are copied before they are called, so one may replace
 * itself while it runs.
 */
#include "engine/platform/ArSession.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Properties.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace Engine {

const char* ArSessionStateName(ArSessionState state) {
    switch (state) {
        case ArSessionState::None: return "None";
        case ArSessionState::Unsupported: return "Unsupported";
        case ArSessionState::CheckingAvailability: return "CheckingAvailability";
        case ArSessionState::NeedsInstall: return "NeedsInstall";
        case ArSessionState::Installing: return "Installing";
        case ArSessionState::Ready: return "Ready";
        case ArSessionState::SessionInitializing: return "SessionInitializing";
        case ArSessionState::SessionTracking: return "SessionTracking";
    }
    return "None";
}

void ArSession::OnEnable() {
    // The state is still None at the first enabling, so the message is logged then and not at
    // later ones.
    if (state_ != ArSessionState::Unsupported) Log::Info("augmented reality is not supported on this platform");
    SetState(Availability());
}

void ArSession::SetState(ArSessionState state) {
    if (state_ == state) return;
    state_ = state;
    // state_ is stored first, so a handler that reads state() gets the new value.
    auto handler = onStateChanged_;
    if (handler) handler(state);
}

Camera* ArSession::camera() const { return camera_.Get(); }
void ArSession::SetCamera(Camera* camera) { camera_ = camera; }

void ArSession::Reset() {
    ++resetCount_;
    planes_.clear();
}

std::vector<GameObject*> ArSession::planes() const {
    std::vector<GameObject*> out;
    for (const auto& p : planes_)
        if (GameObject* g = p.Get()) out.push_back(g);
    return out;
}

void ArSession::ReportPlaneAdded(GameObject* plane) {
    if (!plane) return;
    Ref<GameObject> ref = plane;
    // A second entry for one object would give two hits for each ray that meets it.
    if (std::find(planes_.begin(), planes_.end(), ref) != planes_.end()) return;
    planes_.push_back(ref);
    auto handler = onPlaneAdded_;
    if (handler) handler(plane);
}

void ArSession::ReportPlaneRemoved(GameObject* plane) {
    if (!plane) return;
    auto it = std::find(planes_.begin(), planes_.end(), Ref<GameObject>(plane));
    if (it == planes_.end()) return;
    // Erased before the handler runs, so planes() no longer lists the object by then.
    planes_.erase(it);
    auto handler = onPlaneRemoved_;
    if (handler) handler(plane);
}

bool ArSession::Raycast(Vector2 screenPoint, std::vector<ArRaycastHit>& hits) const {
    hits.clear();
    Camera* cam = camera();
    if (!cam) cam = Camera::main();
    if (!cam) return false;
    Ray ray = cam->ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
    for (const auto& ref : planes_) {
        GameObject* plane = ref.Get();
        if (!plane || !plane->activeInHierarchy()) continue;
        const Transform* t = plane->transform();
        Vector3 normal = t->rotation() * Vector3::up();
        float facing = Vector3::Dot(ray.direction, normal);
        if (std::fabs(facing) < 1e-6f) continue;  // the ray runs along the plane
        // Example: origin (0, 1.5, -2), direction (0, -0.5, 0.866), plane at y = 0: facing is -0.5
        // and the distance is -1.5 / -0.5 = 3.
        float distance = Vector3::Dot(t->position() - ray.origin, normal) / facing;
        // Drops planes behind the origin; written as a negation so that NaN is dropped too.
        if (!(distance >= 0)) continue;
        hits.push_back({ray.GetPoint(distance), distance, ref});
    }
    // Planes at equal distance keep the order in which they were reported.
    std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.distance < b.distance; });
    return !hits.empty();
}

ArPlacement ArSession::PlaceAt(Vector2 screenPoint, GameObject* object) const {
    if (!object) return {false, "no object"};
    // Checked here because Raycast answers false both for no camera and for no plane.
    if (!camera() && !Camera::main()) return {false, "no camera"};
    std::vector<ArRaycastHit> hits;
    if (!Raycast(screenPoint, hits)) return {false, std::string(kNoPlane)};
    object->transform()->SetPosition(hits.front().position);
    return {true, {}};
}

void ArSession::VisitProperties(PropertyVisitor& v) {
    v.Field("cameraSize", cameraSize_);
    v.Field("planeTemplate", planeTemplate_);
}

}  // namespace Engine
