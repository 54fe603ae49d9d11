#pragma once
// An idle camera's breathing state, for animation events and scene bindings: StartBreath and
// StopBreath record whether the scene's timeline player runs and stop the breathing tweens (id
// "CameraIdle_StartIdle" and the one kept in tweener). The component itself never moves the
// camera.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Tween.h"

#include <optional>

namespace Engine {
class Animator;
class PlayableDirector;
class Transform;
}  // namespace Engine

namespace Norvane {

class CameraIdle : public Engine::Component {
public:
    static constexpr const char* TypeName = "CameraIdle";
    static constexpr const char* kTweenId = "CameraIdle_StartIdle";

    Engine::Ref<Engine::Transform> _transform;
    Engine::Ref<Engine::Animator> _Animator;
    Engine::Ref<Engine::PlayableDirector> _PlayableDirector;
    Engine::Vector3 RandomRange;
    float range = 0;
    float Time = 0;
    bool lastEnabled = false;
    Engine::Vector3 originPosition;
    int nosieMaxRange = 1;
    float nosieMaxSpeed = 0.1f;
    std::optional<Engine::TweenRef> tweener;

    void CameraStartIdle() {}
    void StartBreath();
    void StopBreath();
    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    bool WantsFrameUpdates() const override { return false; }

private:
    bool DirectorEnabled() const;
};

}  // namespace Norvane
