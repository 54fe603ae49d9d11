#pragma once
// A scene collider that takes pointer presses (the engine's stand-in for a mouse-down on a
// physics collider): Press() is a press that hit it and runs onMouseDown, only while the
// collider is enabled and its object active. Template values: "size" ([x, y, z]).
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/UiEvent.h"

namespace Engine {

class Collider final : public Component {
public:
    UiEvent<> onMouseDown;

    // False (nothing runs) while the collider cannot be hit.
    bool Press();

    const Vector3& size() const { return size_; }
    void VisitProperties(PropertyVisitor& visitor) override;

protected:
    bool WantsFrameUpdates() const override { return false; }

private:
    Vector3 size_{1, 1, 1};
};

}  // namespace Engine
