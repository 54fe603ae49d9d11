/*
 * Sends the configured status over the event bus, where animation event receivers pick it up as an
 * integer.
 */
#include "figures/AnimEventSenderHelp.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "engine/ComponentTypes.h"
#include "engine/Properties.h"

#include <cstdint>

namespace Norvane {

void AnimEventSenderHelp::RegisterType() {
    if (!Engine::ComponentTypes::Has(kTypeName)) Engine::ComponentTypes::Add<AnimEventSenderHelp>(kTypeName);
}

void AnimEventSenderHelp::Send() {
    // The explicit 32-bit type matters: AnimEventReceiver asks for exactly std::int32_t when it
    // reads the argument.
    QEventSystem::SendEvent(GameSystemEvents::OnAnimEventTrigger, {static_cast<std::int32_t>(status)});
}

void AnimEventSenderHelp::VisitProperties(Engine::PropertyVisitor& v) {
    v.Field("status", status);
    v.Field("btn", btn);
}

}  // namespace Norvane
