#pragma once
// A scene collider: a box of its size centred on its object, turned and scaled with the
// object's world transform. It takes pointer presses (the engine's stand-in for a mouse-down on
// a physics collider): Press() is a press that hit it and runs onMouseDown, only while the
// collider is enabled and its object active. Rays meet solid colliders (Physics).
//
// A trigger collider is a volume that reports what passes through it rather than a surface:
// in the physics step of every frame (TriggerContacts) each pair of enabled colliders on active
// objects whose boxes overlap, at least one of them a trigger, is compared with the step
// before. A new pair runs onTriggerEnter on both colliders, a pair that is gone (moved apart,
// disabled, deactivated or destroyed: one passed to Destroy counts as gone at once) runs
// onTriggerExit on each of the two that still exists; the argument is the other collider, null
// when it has been freed already (destroyed after the step of its last frame). Two solid
// colliders never report anything. Template values: "size" ([x, y, z]), "isTrigger" (false).
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/UiEvent.h"

#include <vector>

namespace Engine {

class Collider final : public Component {
public:
    UiEvent<> onMouseDown;
    UiEvent<Collider*> onTriggerEnter;
    UiEvent<Collider*> onTriggerExit;
    ~Collider() override;

    // False (nothing runs) while the collider cannot be hit.
    bool Press();

    const Vector3& size() const { return size_; }
    void SetSize(Vector3 size) { size_ = size; }
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger) { isTrigger_ = trigger; }
    void VisitProperties(PropertyVisitor& visitor) override;

    // Enabled colliders, in the order they were enabled.
    static const std::vector<Collider*>& Enabled();

protected:
    bool WantsFrameUpdates() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector3 size_{1, 1, 1};
    bool isTrigger_ = false;
};

}  // namespace Engine
