#pragma once
// Ray casts against the scene's box colliders (the engine's physics stand-in). A collider is a
// box of its "size" centred on its object, turned and scaled with the object's world
// transform; only enabled colliders on active objects are met. A ray that starts inside a box
// meets it at distance 0.
#include "engine/Math.h"
#include "engine/Ref.h"

#include <limits>
#include <vector>

namespace Engine {

class Collider;
class GameObject;
struct Ray;

struct RaycastHit {
    Vector3 point;
    float distance = 0;  // along the ray
    Ref<Collider> collider;
    GameObject* gameObject() const;
};

class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // The nearest collider the ray meets within maxDistance; false when none.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity);
    // Every collider the ray meets within maxDistance, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity);
};

}  // namespace Engine
