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

// A collider's box in world space: centre, unit axes and half extents along them.
struct WorldBox {
    Vector3 centre;
    Vector3 axis[3];
    float half[3];
};

bool ToWorld(const Collider& c, WorldBox& box) {
    const Transform* t = c.transform();
    const Vector3 scale = t->lossyScale();
    const Quaternion turn = t->rotation();
    const float s[3] = {scale.x, scale.y, scale.z};
    const float size[3] = {c.size().x, c.size().y, c.size().z};
    const Vector3 unit[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    box.centre = t->position();
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(s[i]) < 1e-12f) return false;
        box.axis[i] = turn * unit[i];
        box.half[i] = std::fabs(size[i] * s[i]) * 0.5f;
    }
    return true;
}

// Separating-axis test of two oriented boxes: the three face normals of each and the nine
// cross products of an edge of one with an edge of the other. The small term added to the
// absolute rotation keeps near-parallel edges (whose cross product is almost zero) from
// reporting a separation that is only rounding.
bool BoxesOverlap(const WorldBox& a, const WorldBox& b) {
    constexpr float kEpsilon = 1e-6f;
    float r[3][3], absR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            r[i][j] = Vector3::Dot(a.axis[i], b.axis[j]);
            absR[i][j] = std::fabs(r[i][j]) + kEpsilon;
        }
    const Vector3 d = b.centre - a.centre;
    const float t[3] = {Vector3::Dot(d, a.axis[0]), Vector3::Dot(d, a.axis[1]), Vector3::Dot(d, a.axis[2])};
    for (int i = 0; i < 3; ++i) {
        const float rb = b.half[0] * absR[i][0] + b.half[1] * absR[i][1] + b.half[2] * absR[i][2];
        if (std::fabs(t[i]) > a.half[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = a.half[0] * absR[0][j] + a.half[1] * absR[1][j] + a.half[2] * absR[2][j];
        if (std::fabs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]) > ra + b.half[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const float ra = a.half[i1] * absR[i2][j] + a.half[i2] * absR[i1][j];
            const float rb = b.half[j1] * absR[i][j2] + b.half[j2] * absR[i][j1];
            if (std::fabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > ra + rb) return false;
        }
    }
    return true;
}

}  // namespace

GameObject* RaycastHit::gameObject() const {
    Collider* c = collider.Get();
    return c ? c->gameObject() : nullptr;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, TriggerHits triggers) {
    std::vector<RaycastHit> hits;
    for (Collider* c : Collider::Enabled()) {
        if (!c->isActiveAndEnabled()) continue;
        if (c->isTrigger() && triggers == TriggerHits::Ignore) continue;
        RaycastHit hit;
        if (HitBox(*c, ray, maxDistance, hit)) hits.push_back(hit);
    }
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, TriggerHits triggers) {
    std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, triggers);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

bool Physics::Overlap(const Collider& a, const Collider& b) {
    WorldBox boxA, boxB;
    return ToWorld(a, boxA) && ToWorld(b, boxB) && BoxesOverlap(boxA, boxB);
}

}  // namespace Engine
