/*
 * Calls back once on pointer down, then from Update each time the held time exceeds `interval`.
 */
#include "cards/collection/CardsDetailClickControl.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "ui/widgets/EventTriggerListener.h"

namespace Norvane {

void CardsDetailClickControl::Init(float seconds, std::function<void()> callback) {
    interval = seconds;
    callback_ = std::move(callback);
    auto* listener = gameObject()->GetOrAddComponent<EventTriggerListener>();
    listener->onPointerDown.AddListener([this](Engine::GameObject*) { OnPress(); });
    listener->onPointerUp.AddListener([this](Engine::GameObject*) { OnRelease(); });
}

void CardsDetailClickControl::OnPress() {
    count = 0;
    timer = 0;
    ++pressed;
    if (callback_) callback_();
}

void CardsDetailClickControl::OnRelease() {
    // Stops at zero, so a stray release can't upset the count of later presses.
    if (pressed > 0) --pressed;
}

void CardsDetailClickControl::Update() {
    // A second simultaneous press pauses the repeats until one of the two is released.
    if (pressed != 1) return;
    timer += Engine::Time::deltaTime();
    if (timer > interval) {
        ++count;
        timer = 0;
        if (callback_) callback_();
    }
}

}  // namespace Norvane
