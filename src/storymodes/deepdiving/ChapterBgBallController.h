#pragma once
// One sphere of the deep diving chapter map: the point it is viewed from (the transform of its
// child "forceCamera", whose camera is dropped once the sphere is first active: only the point
// stays) and its mesh renderer, whose material becomes its own so that tinting one sphere leaves
// the others as they are.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Engine {
class MeshRenderer;
class Transform;
}  // namespace Engine

namespace Norvane {

class ChapterBgBallController : public Engine::Component {
public:
    static constexpr const char* kTypeName = "ChapterBgBallController";

    Engine::Ref<Engine::Transform> cameraTransform;
    Engine::Ref<Engine::MeshRenderer> renderer;

    // Takes the viewing point and the renderer; runs once (also on first activation).
    void Bind();

protected:
    void Awake() override { Bind(); }
    bool WantsFrameUpdates() const override { return false; }

private:
    bool bound_ = false;
};

}  // namespace Norvane
