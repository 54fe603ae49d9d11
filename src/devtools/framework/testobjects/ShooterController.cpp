/*
 * Turns mouse input into shots and a smooth turn. Update fires with the rotation left by the
 * previous frame, then refreshes mouseWorldPosition, then blends towards LookRotation of the
 * direction to it by way of Slerp. The template comes from the path property or is assigned
 * directly.
 */
#include "devtools/framework/testobjects/ShooterController.h"

#include "devtools/framework/testobjects/TestPhysics.h"
#include "engine/Input.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Properties.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"

#include <cmath>

namespace Norvane {

void ShooterController::VisitProperties(Engine::PropertyVisitor& v) {
    v.Field("projectile", projectilePath_);
    v.Field("rotationSpeed", rotationSpeed);
}

void ShooterController::OnPropertiesChanged() {
    // An empty path leaves a directly assigned projectile alone. A path that fails to load leaves
    // it null, and clicks then fire nothing.
    if (projectilePath_.empty()) return;
    projectile = Engine::Resources::LoadTemplate(projectilePath_);
    if (!projectile) Engine::Log::Warn("ShooterController: no projectile template \"{}\"", projectilePath_);
}

Engine::Quaternion ShooterController::LookRotation(Engine::Vector3 forward) {
    if (forward.magnitude() < 1e-6f) return Engine::Quaternion::identity();
    const Engine::Vector3 f = forward.normalized();
    Engine::Vector3 up = Engine::Vector3::up();
    // Looking nearly straight up or down, the cross product with +y would be close to zero and
    // could not be normalised, so an axis along z stands in for up.
    if (std::fabs(Engine::Vector3::Dot(f, up)) > 0.9999f) up = Engine::Vector3{0, 0, -1} * (f.y > 0 ? -1.0f : 1.0f);
    const Engine::Vector3 r = Engine::Vector3::Cross(up, f).normalized();
    const Engine::Vector3 u = Engine::Vector3::Cross(f, r);
    // The rotation matrix with columns r, u, f, as a quaternion.
    const float m00 = r.x, m01 = u.x, m02 = f.x;
    const float m10 = r.y, m11 = u.y, m12 = f.y;
    const float m20 = r.z, m21 = u.z, m22 = f.z;
    const float trace = m00 + m11 + m22;
    Engine::Quaternion q;
    // Each branch divides by the largest component, which keeps s away from zero. Forward (1, 0,
    // 0) has trace 1 and gives about (0, 0.707, 0, 0.707); forward (0, 0, -1) has trace -1, takes
    // the m11 branch with s = 4 and gives (0, 1, 0, 0).
    if (trace > 0) {
        const float s = std::sqrt(trace + 1.0f) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q;
}

Engine::Quaternion ShooterController::Slerp(Engine::Quaternion a, Engine::Quaternion b, float t) {
    t = Engine::Mathf::Clamp01(t);
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    if (dot < 0) {  // the shorter way round
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    float wa = 1 - t, wb = t;
    // For nearly equal rotations sin(theta) goes to zero, so the plain linear weights stay and the
    // result is normalised below. For a 90 degree difference, dot is 0.707 and t = 0.5 makes both
    // weights about 0.541.
    if (dot < 0.9995f) {
        const float theta = std::acos(dot);
        const float s = std::sin(theta);
        wa = std::sin((1 - t) * theta) / s;
        wb = std::sin(t * theta) / s;
    }
    Engine::Quaternion q{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
    const float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    if (n > 0) q = {q.x / n, q.y / n, q.z / n, q.w / n};
    return q;
}

void ShooterController::Update() {
    Engine::Transform* self = transform();
    if (Engine::Input::GetMouseButtonDown(0) && projectile) {
        if (Engine::GameObject* shot = Engine::Instantiate(*projectile)) {
            shot->transform()->SetPosition(self->position());
            shot->transform()->SetRotation(self->rotation());
        }
    }
    if (Engine::Camera* camera = Engine::Camera::main()) {
        const Engine::Vector2 mouse = Engine::Input::mousePosition();
        Engine::Vector3 hit;
        if (TestPhysics::Raycast(camera->ScreenPointToRay({mouse.x, mouse.y, 0}), hit)) mouseWorldPosition = hit;
    }
    const Engine::Quaternion target = LookRotation(mouseWorldPosition - self->position());
    // At speed 15 a frame of 1/60 s closes a quarter of the remaining angle; a frame of 0.1 s
    // gives 1.5, which Slerp cuts to 1, so the turn never overshoots.
    self->SetRotation(Slerp(self->rotation(), target, rotationSpeed * Engine::Time::deltaTime()));
}

}  // namespace Norvane
