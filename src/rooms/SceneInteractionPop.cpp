/*
 * Keeps a scene bubble turned to the camera and above its target, and turns a mouse press on the
 * player's bubble into a game event. Start looks up the camera and target once, and Update works
 * from those references on each frame, skipping whichever is empty.
 */
#include "rooms/SceneInteractionPop.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Properties.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "rooms/PlayerDlgPopInteraction.h"

#include <cmath>
#include <numbers>

namespace Norvane {

void SceneInteractionPop::VisitProperties(Engine::PropertyVisitor& v) {
    v.Field("target", targetPath_);
    v.Field("deltaHeight", deltaHeight);
}

void SceneInteractionPop::Start() {
    Camera = Engine::Camera::main();
    if (!target && !targetPath_.empty())
        if (Engine::Transform* t = transform()->root()->Find(targetPath_)) target = t;
}

void SceneInteractionPop::Update() {
    Engine::Transform* self = transform();
    if (Engine::Camera* camera = Camera.Get()) {
        // Facing the camera with the world's up, then only the turn about the vertical axis.
        const Engine::Vector3 to = camera->transform()->position() - self->position();
        // With x before z the angle runs from +z towards +x: a camera at offset (1, 5, 1) gives 45
        // degrees, and the height 5 plays no part.
        const float yaw = std::atan2(to.x, to.z) * 180.0f / std::numbers::pi_v<float>;
        self->SetRotation(Engine::Quaternion::Euler(0, yaw, 0));
    }
    if (Engine::Transform* t = target.Get()) {
        Engine::Vector3 at = t->position();
        // The offset is along the world's y, so a tilted target does not swing the bubble
        // sideways.
        at.y += deltaHeight;
        self->SetPosition(at);
    }
}

void PlayerDlgPopInteraction::Awake() {
    // Without a collider on the same object no listener is added, and presses send nothing.
    if (auto* collider = gameObject()->GetComponent<Engine::Collider>())
        collider->onMouseDown.AddListener([this] { OnMouseDown(); }, this);
}

void PlayerDlgPopInteraction::OnMouseDown() {
    Engine::Log::Debug("PlayerDlgPopInteraction OnMouseDown");
    QEventSystem::SendEvent(GameSystemEvents::OnPlayerHeadPopClick, {});
}

}  // namespace Norvane
