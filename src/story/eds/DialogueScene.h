#pragma once
// What a dream scene's content names of itself: the character's object, its animator and the
// scene's camera. The dream-scene player plays a line's action on the animator. Template values
// (paths below this object, else below the root of its tree): "character", "animator" (the
// object that carries it), "sceneCamera".
#include "engine/Component.h"
#include "engine/Ref.h"

#include <string>

namespace Engine {
class Animator;
class Camera;
class GameObject;
}  // namespace Engine

namespace Norvane {

class DialogueScene : public Engine::Component {
public:
    static constexpr const char* TypeName = "Norvane.DialogueScene";

    Engine::Ref<Engine::GameObject> character;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Camera> sceneCamera;

    void VisitProperties(Engine::PropertyVisitor& v) override;

protected:
    void Awake() override;
    bool WantsFrameUpdates() const override { return false; }

private:
    std::string characterPath_, animatorPath_, cameraPath_;
};

}  // namespace Norvane
