#pragma once
// Lets the scene objects a camera sees take taps. On the object of a Camera it answers the event
// system's scene ray cast (SceneRaycaster) with the solid colliders that the camera's ray through
// the screen point meets within its clip planes, on the layers the camera draws, nearest first; its
// priority is the camera's depth. A disabled camera, one that draws into a texture, and a point
// outside the camera's rectangle meet nothing. A hit object gets the pointer's events like a
// graphic does (a Button on it is clicked by a tap), below every canvas hit.
// Template type "PhysicsRaycaster", no values.
#include "engine/Component.h"
#include "engine/ui/SceneRaycaster.h"

namespace Engine {

class Camera;
class Collider;

class PhysicsRaycaster final : public Component, public SceneRaycaster {
public:
    void RaycastScene(Vector2 screenPosition, std::vector<RaycastResult>& hits) const override;
    float priority() const override;

    // Where on the screen a tap meets the centre of the collider's box: through the first casting
    // camera (highest priority first) that has the centre in front of it, within its clip planes
    // and its rectangle. False when no casting camera shows it.
    static bool ScreenPointOf(const Collider& collider, Vector2& point);

protected:
    bool WantsFrameUpdates() const override { return false; }
    void OnEnable() override { StartCasting(); }
    void OnDisable() override { StopCasting(); }

private:
    // The camera on the same object while it can cast; null otherwise.
    Camera* CastingCamera() const;
};

}  // namespace Engine
