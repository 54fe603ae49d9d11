/*
 * Turns a tap on a button into a posted event: Awake runs Bind, which hooks the click, and the
 * click sends the eventTrigger number read from the template's properties.
 */
#include "ui/widgets/SceneEventTrigger.h"

#include "core/events/QEventSystem.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/ui/Button.h"
#include "ui/widgets/UIInput.h"

namespace Norvane {

void SceneEventTrigger::RegisterType() { Engine::ComponentTypes::AddIfMissing<SceneEventTrigger>("SceneEventTrigger"); }

void SceneEventTrigger::Bind() {
    // A button set beforehand wins; otherwise the one on this object is taken.
    if (!button) button = GetComponent<Engine::Button>();
    UIInput::AddOnClickEvent(button.Get(), this, [this] { OnButtonClick(); });
}

void SceneEventTrigger::OnButtonClick() { QEventSystem::SendEvent(eventTrigger); }

void SceneEventTrigger::VisitProperties(Engine::PropertyVisitor& visitor) { visitor.Field("eventTrigger", eventTrigger); }

}  // namespace Norvane
