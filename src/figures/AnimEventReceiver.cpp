/*
 * Turns animation events from the bus into parameter changes on the animator of the same object.
 * Awake finds the animator and subscribes, and OnDestroy ends the subscription. Events are not
 * filtered by sender or figure, so one post acts on every listening receiver.
 */
#include "figures/AnimEventReceiver.h"

#include "core/events/GameSystemEvents.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/media/Animator.h"

#include <cstdint>
#include <string>

namespace Norvane {

void AnimEventReceiver::RegisterType() {
    if (!Engine::ComponentTypes::Has(kTypeName)) Engine::ComponentTypes::Add<AnimEventReceiver>(kTypeName);
}

void AnimEventReceiver::Awake() {
    animator = GetComponent<Engine::Animator>();
    // The handler captures a Ref and checks it, so an event that finds the receiver gone does
    // nothing.
    Engine::Ref<AnimEventReceiver> self = this;
    subscriptions_.Listen(GameSystemEvents::OnAnimEventTrigger, [self](int, const EventArgs& args) {
        if (AnimEventReceiver* r = self.Get()) r->OnAnimEventTrigger(args);
    });
}

void AnimEventReceiver::OnDestroy() { subscriptions_.Clear(); }

void AnimEventReceiver::OnAnimEventTrigger(const EventArgs& args) {
    if (args.empty() || !args.front().has_value()) return;
    Engine::Animator* a = animator.Get();
    // The argument's stored type picks the branch, and without an animator the event is still
    // logged.
    if (const auto* name = EventArg::Get<std::string>(args, 0)) {
        if (a) a->SetTrigger(*name);
        Engine::Log::Info("OnAnimEventTrigger {}", *name);
    } else if (const auto* status = EventArg::Get<std::int32_t>(args, 0)) {
        if (a) {
            a->SetInteger("Status", *status);
            a->SetBool("ForceChange", true);
        }
        Engine::Log::Info("OnAnimEventTrigger {}", *status);
    }
}

}  // namespace Norvane
