/*
 * Connects a button to the jump hub: SetData stores the row id, label and callback, and a tap
 * sends the stored id through the port.
 */
#include "ui/widgets/JumpHelp.h"

#include "core/ports/Ports.h"
#include "engine/ComponentTypes.h"
#include "engine/Properties.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/widgets/JumpNames.h"
#include "ui/widgets/OpenCommonJump.h"
#include "ui/widgets/UIInput.h"

namespace Norvane {

void JumpHelp::RegisterType() { Engine::ComponentTypes::AddIfMissing<JumpHelp>("JumpHelp"); }

void JumpHelp::Bind() { UIInput::AddOnClickEvent(button.Get(), this, [this] { OnClick(); }); }

void JumpHelp::SetData(int id, std::function<void()> callback) {
    jumpId = id;
    std::optional<std::string> tip = JumpNames::Of(id);
    // A row without a tip leaves the old label in place, while the id and callback still change.
    if (Engine::Text* l = btnlbl.Get(); l && tip) l->SetText(*tip);
    _callback = std::move(callback);
}

void JumpHelp::OnClick() {
    // The jump request goes out before the owner's callback runs.
    Ports::Call(OpenCommonJump{jumpId});
    if (_callback) _callback();
}

void JumpHelp::VisitProperties(Engine::PropertyVisitor& visitor) { visitor.Field("jumpId", jumpId); }

}  // namespace Norvane
