/*
 * Answers screen-point queries with scene colliders, and the reverse query from a collider to a
 * screen point. Both directions pass through CastingCamera, so a caster whose camera cannot cast
 * neither reports hits nor supplies a point. The forward path turns the point into a ray, takes
 * the sorted hits from Physics and appends those on drawn layers to the caller's list.
 */
#include "engine/render/PhysicsRaycaster.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "engine/render/Physics.h"

#include <algorithm>

namespace Engine {

Camera* PhysicsRaycaster::CastingCamera() const {
    if (!isActiveAndEnabled()) return nullptr;
    Camera* camera = gameObject()->GetComponent<Camera>();
    if (!camera || !camera->isActiveAndEnabled() || camera->targetTexture()) return nullptr;
    return camera;
}

float PhysicsRaycaster::priority() const {
    const Camera* camera = gameObject() ? gameObject()->GetComponent<Camera>() : nullptr;
    return camera ? camera->depth() : 0.0f;
}

void PhysicsRaycaster::RaycastScene(Vector2 screen, std::vector<RaycastResult>& out) const {
    Camera* camera = CastingCamera();
    if (!camera || !camera->pixelRect().Contains(screen)) return;
    const Ray ray = camera->ScreenPointToRay({screen.x, screen.y, 0});
    // The ray may travel only the depth between the clip planes: planes at 2 and 12 would give a
    // reach of 10.
    const float reach = camera->farClipPlane() - camera->nearClipPlane();
    if (reach <= 0) return;
    for (const RaycastHit& hit : Physics::RaycastAll(ray, reach)) {
        GameObject* go = hit.gameObject();
        // Filtered after the cast, so a box on an undrawn layer does not hide a drawn one behind
        // it.
        if (!go || !camera->DrawsLayer(go->layer())) continue;
        RaycastResult r;
        r.gameObject = go;
        r.distance = hit.distance;
        r.screenPosition = screen;
        r.worldPosition = hit.point;
        out.push_back(r);
    }
}

bool PhysicsRaycaster::ScreenPointOf(const Collider& collider, Vector2& point) {
    const GameObject* go = collider.gameObject();
    if (!go) return false;
    std::vector<const PhysicsRaycaster*> casters;
    for (SceneRaycaster* c : SceneRaycaster::Enabled())
        if (auto* p = dynamic_cast<const PhysicsRaycaster*>(c)) casters.push_back(p);
    // Casters of equal priority keep their order in the enabled list.
    std::stable_sort(casters.begin(), casters.end(),
                     [](const PhysicsRaycaster* a, const PhysicsRaycaster* b) { return a->priority() > b->priority(); });
    const Vector3 centre = collider.transform()->position();
    for (const PhysicsRaycaster* caster : casters) {
        const Camera* camera = caster->CastingCamera();
        if (!camera || !camera->DrawsLayer(go->layer())) continue;
        const Vector3 onScreen = camera->WorldToScreenPoint(centre);
        // Depth is tested separately because x and y alone do not tell whether the centre lies
        // between the clip planes.
        if (onScreen.z < camera->nearClipPlane() || onScreen.z > camera->farClipPlane()) continue;
        const Vector2 at{onScreen.x, onScreen.y};
        if (!camera->pixelRect().Contains(at)) continue;
        point = at;
        return true;
    }
    return false;
}

}  // namespace Engine
