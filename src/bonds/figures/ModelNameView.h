#pragma once
// A name plate on the figure shelf. Its object carries a box collider and the plate's mesh
// renderer (taken when the component wakes), whose material has the float "_Open": 1 shows the
// plate closed, 0 open. When a trigger collider (the shelf camera carries one) enters the
// plate's collider, "_Open" runs from where it is to 0 in a quarter of a second; when it leaves,
// back to 1. The tweens carry the plate's object as their id and target, and destroying the
// plate kills them. A plate without a renderer does nothing.
#include "engine/Component.h"
#include "engine/Ref.h"

#include <string>

namespace Engine {
class Collider;
class MeshRenderer;
}  // namespace Engine

namespace Norvane {

class ModelNameView : public Engine::Component {
public:
    static constexpr const char* TypeName = "ModelNameView";
    static constexpr const char* kOpenProperty = "_Open";
    static constexpr float kDuration = 0.25f;

    Engine::Ref<Engine::MeshRenderer> renderer;

    // The id of the plate's tweens (one per plate object).
    std::string tweenId() const;

protected:
    void Awake() override;
    void OnDestroy() override;
    bool WantsFrameUpdates() const override { return false; }

private:
    void TweenOpen(float end);

    Engine::Ref<Engine::Collider> collider_;
};

}  // namespace Norvane
