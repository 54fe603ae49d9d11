#pragma once
// A scene collider that takes pointer presses (the engine's stand-in for a mouse-down on a
// physics collider): Press() is a press that hit it and runs onMouseDown, only while the
// collider is enabled and its object active. Rays meet it as a box of its size centred on its
// object (Physics). Template values: "size" ([x, y, z]).
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/UiEvent.h"

#include <vector>

namespace Engine {

class Collider final : public Component {
public:
    UiEvent<> onMouseDown;
    ~Collider() override;

    // False (nothing runs) while the collider cannot be hit.
    bool Press();

    const Vector3& size() const { return size_; }
    void SetSize(Vector3 size) { size_ = size; }
    void VisitProperties(PropertyVisitor& visitor) override;

    // Enabled colliders, in the order they were enabled.
    static const std::vector<Collider*>& Enabled();

protected:
    bool WantsFrameUpdates() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector3 size_{1, 1, 1};
};

}  // namespace Engine
