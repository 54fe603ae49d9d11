#pragma once
// The figure shelf of the scene "Lead", on its object "ModelContent": the shelf camera (child
// "camera"), the four points of the character sections in tab order (the children of
// "cameraPositions"; their local x is where the camera stands for that section) and the slots
// (every ModelItemView under "models", in scene order).
#include "engine/Component.h"
#include "engine/Ref.h"

#include <vector>

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

namespace Norvane {

class ModelItemView;

class ModelView : public Engine::Component {
public:
    static constexpr const char* TypeName = "ModelView";
    // The scene object that carries the shelf.
    static constexpr const char* kObjectName = "ModelContent";

    // The shelf of the first loaded scene that has one as a root, or nullptr.
    static ModelView* FindInLoadedScenes();

    Engine::Ref<Engine::Camera> camera;
    std::vector<Engine::Ref<Engine::Transform>> cameraPositions;
    std::vector<Engine::Ref<ModelItemView>> models;

    // Takes the parts from the scene tree (once; later calls keep what was found).
    void Bind();

protected:
    bool WantsFrameUpdates() const override { return false; }
};

}  // namespace Norvane
