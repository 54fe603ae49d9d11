#pragma once
// What the shooting test scene needs of a physics engine, which this engine does not have: ray
// casts and collisions as recorded calls. Every ray cast is recorded and answered by the hit rule
// that a test (or a developer) sets; without one nothing is hit. A collision is reported by whoever
// knows of it (a test) and handed to the collision handlers of the first object.
#include "engine/Math.h"
#include "engine/render/Camera.h"

#include <functional>
#include <optional>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Norvane {

class ICollisionHandler {
public:
    virtual ~ICollisionHandler() = default;
    virtual void OnCollisionEnter(Engine::GameObject* other) = 0;
};

class TestPhysics {
public:
    // The point where a ray hits a collider, or nothing.
    using HitRule = std::function<std::optional<Engine::Vector3>(const Engine::Ray& ray)>;

    static void SetHitRule(HitRule rule);
    // Records the ray; true with the hit point when the rule says it hits.
    static bool Raycast(const Engine::Ray& ray, Engine::Vector3& hitPoint);
    static const std::vector<Engine::Ray>& Rays();

    // `self` starts touching `other`: every collision handler of `self` is told.
    static void ReportCollision(Engine::GameObject* self, Engine::GameObject* other);
};

}  // namespace Norvane
