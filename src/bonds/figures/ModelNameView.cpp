/*
 * Opens and closes a shelf name plate by running a float of its material when a trigger enters or
 * leaves its collider. Awake connects the collider's events to TweenOpen, and OnDestroy undoes
 * both the listeners and the tweens, which share one id.
 */
#include "bonds/figures/ModelNameView.h"

#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/render/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace Norvane {

std::string ModelNameView::tweenId() const {
    return std::string(TypeName) + "#" + std::to_string(gameObject() ? gameObject()->instanceId() : 0);
}

void ModelNameView::Awake() {
    renderer = gameObject()->GetComponent<Engine::MeshRenderer>();
    collider_ = gameObject()->GetComponent<Engine::Collider>();
    if (Engine::Collider* c = collider_.Get()) {
        c->onTriggerEnter.AddListener([this](Engine::Collider*) { TweenOpen(0); }, this);
        c->onTriggerExit.AddListener([this](Engine::Collider*) { TweenOpen(1); }, this);
    }
}

// The listeners capture this, so they must be gone before the plate is.
void ModelNameView::OnDestroy() {
    if (Engine::Collider* c = collider_.Get()) {
        c->onTriggerEnter.RemoveListeners(this);
        c->onTriggerExit.RemoveListeners(this);
    }
    Engine::Tweens::Kill(tweenId());
}

void ModelNameView::TweenOpen(float end) {
    if (!renderer) return;
    // The renderer is looked up on every step: it may go before the plate does.
    const Engine::Ref<Engine::MeshRenderer> plate = renderer;
    // The start value is read from the material, so a plate turned back at 0.5 runs from 0.5 to 1,
    // not from an end.
    Engine::Tweens::To(
        [plate] { return plate ? plate->material()->GetFloat(kOpenProperty) : 0.0f; },
        [plate](float v) {
            if (plate) plate->material()->SetFloat(kOpenProperty, v);
        },
        end, kDuration)
        .SetId(tweenId())
        .SetTarget(gameObject());
}

}  // namespace Norvane
