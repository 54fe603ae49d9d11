#pragma once
// A second character display of the deep diving section page's template: its camera, main
// node, one sprite renderer per romanceable character and a selection node. The page neither
// reads nor sets it.
//
// Parts below the view: camera (Camera), main, role1 .. role4 (SpriteRenderer), select.
#include "engine/Component.h"
#include "engine/Ref.h"

#include <array>

namespace Engine {
class Camera;
class GameObject;
class SpriteRenderer;
}  // namespace Engine

namespace Norvane {

class DeepDrivingRolesView : public Engine::Component {
public:
    static constexpr const char* kTypeName = "DeepDrivingRolesView";
    static constexpr int kRoles = 4;

    Engine::Ref<Engine::Camera> camera;
    Engine::Ref<Engine::GameObject> main;
    std::array<Engine::Ref<Engine::SpriteRenderer>, kRoles> roles;
    Engine::Ref<Engine::GameObject> select;

protected:
    void Awake() override;
    bool WantsFrameUpdates() const override { return false; }
};

}  // namespace Norvane
