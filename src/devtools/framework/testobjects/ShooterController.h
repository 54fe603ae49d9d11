#pragma once
// The gun of the shooting test scene. Every frame: a left mouse press fires a copy of the
// projectile template at this object's position and rotation; a ray from the main camera through
// the mouse finds the point under it (TestPhysics; when nothing is hit the last point stays); and
// the object turns towards that point, blending its rotation by rotationSpeed x the frame's time.
#include "engine/Component.h"
#include "engine/Math.h"

#include <memory>
#include <string>

namespace Engine {
class Template;
}

namespace Norvane {

class ShooterController : public Engine::Component {
public:
    // The template fired; "projectile" in a template names its resource path.
    std::shared_ptr<const Engine::Template> projectile;
    float rotationSpeed = 15;
    Engine::Vector3 mouseWorldPosition;

    void VisitProperties(Engine::PropertyVisitor& visitor) override;
    void OnPropertiesChanged() override;

    // A rotation whose forward axis looks along `forward` (with +y up); the identity for a zero
    // direction.
    static Engine::Quaternion LookRotation(Engine::Vector3 forward);
    // The spherical blend of two rotations, t kept within 0..1.
    static Engine::Quaternion Slerp(Engine::Quaternion a, Engine::Quaternion b, float t);

protected:
    void Update() override;

private:
    std::string projectilePath_;
};

}  // namespace Norvane
