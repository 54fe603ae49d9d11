#pragma once
// A ray cast for scene objects, which lie on no canvas (a room's objects seen by its camera).
// The event system asks every enabled caster after the canvases, and scene hits rank below every
// canvas hit: the screens are drawn over the scene, so a canvas graphic at the point takes the
// tap. Among casters the higher priority comes first (a camera's depth: the camera drawn last is
// on top); each caster gives its own hits nearest first.
#include "engine/ui/EventData.h"

#include <vector>

namespace Engine {

class SceneRaycaster {
public:
    virtual ~SceneRaycaster();

    // Appends the hits under the screen point, nearest first.
    virtual void RaycastScene(Vector2 screenPosition, std::vector<RaycastResult>& hits) const = 0;
    virtual float priority() const = 0;

    // The casters taking part, in the order they started.
    static const std::vector<SceneRaycaster*>& Enabled();

protected:
    void StartCasting();
    void StopCasting();
};

}  // namespace Engine
