#pragma once
// A scene bubble that faces the camera (turning about the vertical axis only) and, when it has a
// target, follows it at deltaHeight above it. Template values: "target" (a path from the scene
// root), "deltaHeight".
#include "engine/Component.h"
#include "engine/Ref.h"

#include <string>

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

namespace Norvane {

class SceneInteractionPop : public Engine::Component {
public:
    static constexpr const char* TypeName = "Norvane.SceneInteractionPop";

    Engine::Ref<Engine::Camera> Camera;
    Engine::Ref<Engine::Transform> target;
    float deltaHeight = 0;

    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    void Start() override;
    void Update() override;

private:
    std::string targetPath_;
};

}  // namespace Norvane
