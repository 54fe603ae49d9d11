#pragma once
// Queries against the scene's box colliders (the engine's physics stand-in). A collider is a
// box of its "size" centred on its object, turned and scaled with the object's world
// transform; only enabled colliders on active objects are met.
//
// Rays meet solid colliders only unless asked to meet triggers too: a trigger is a detection
// volume (a camera may carry one around itself), and a ray that starts inside a box meets it at
// distance 0, so a trigger met by default would hide every surface behind it.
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

// Whether a query meets trigger colliders.
enum class TriggerHits { Ignore, Meet };

class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // The nearest collider the ray meets within maxDistance; false when none.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        TriggerHits triggers = TriggerHits::Ignore);
    // Every collider the ray meets within maxDistance, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              TriggerHits triggers = TriggerHits::Ignore);
    // Whether the two colliders' world boxes overlap (boxes that only touch do), whatever their
    // state; a box flattened to nothing by a zero scale overlaps nothing.
    static bool Overlap(const Collider& a, const Collider& b);
};

}  // namespace Engine
