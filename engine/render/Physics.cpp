#include "engine/render/Physics.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Slab test in the box's own space; the distance found there is the world distance because the
// local direction keeps the world step (it is not renormalised).
bool HitBox(const Collider& box, const Ray& ray, float maxDistance, RaycastHit& out) {
    const Transform* t = box.transform();
    const Vector3 scale = t->lossyScale();
    const Quaternion toLocal = Quaternion::Inverse(t->rotation());
    Vector3 origin = toLocal * (ray.origin - t->position());
    Vector3 direction = toLocal * ray.direction;
    const float s[3] = {scale.x, scale.y, scale.z};
    float o[3] = {origin.x, origin.y, origin.z};
    float d[3] = {direction.x, direction.y, direction.z};
    const float half[3] = {box.size().x * 0.5f, box.size().y * 0.5f, box.size().z * 0.5f};
    float nearT = 0, farT = maxDistance;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(s[i]) < 1e-12f) return false;  // a flattened box is met by nothing
        o[i] /= s[i];
        d[i] /= s[i];
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < -half[i] || o[i] > half[i]) return false;
            continue;
        }
        float a = (-half[i] - o[i]) / d[i], b = (half[i] - o[i]) / d[i];
        if (a > b) std::swap(a, b);
        nearT = std::max(nearT, a);
        farT = std::min(farT, b);
        if (nearT > farT) return false;
    }
    out.point = ray.GetPoint(nearT);
    out.distance = nearT;
    out.collider = const_cast<Collider*>(&box);
    return true;
}

}  // namespace

GameObject* RaycastHit::gameObject() const {
    Collider* c = collider.Get();
    return c ? c->gameObject() : nullptr;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance) {
    std::vector<RaycastHit> hits;
    for (Collider* c : Collider::Enabled()) {
        if (!c->isActiveAndEnabled()) continue;
        RaycastHit hit;
        if (HitBox(*c, ray, maxDistance, hit)) hits.push_back(hit);
    }
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
    std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

}  // namespace Engine
