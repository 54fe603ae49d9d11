#pragma once
// Turns its object about its own vertical axis, rotationSpeed degrees a second.
#include "engine/Component.h"

namespace Norvane {

class SimpleCameraRotator : public Engine::Component {
public:
    static constexpr const char* TypeName = "SimpleCameraRotator";
    float rotationSpeed = -15;
    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    void Update() override;
};

}  // namespace Norvane
