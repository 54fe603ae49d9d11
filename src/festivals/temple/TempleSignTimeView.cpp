/*
 * Registers the draw slot as a component type and finds its parts, asking for the stick and both
 * dialogue marks as hidden because they depend on the draw.
 */
#include "festivals/temple/TempleSignTimeView.h"

#include "ui/panels/PanelParts.h"
#include "engine/ComponentTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Norvane {

void TempleSignTimeView::RegisterType() {
    // The signature panel calls this each time it is set up, and the check keeps the type from
    // being added twice.
    if (!Engine::ComponentTypes::Has(NAME)) Engine::ComponentTypes::Add<TempleSignTimeView>(NAME);
}

void TempleSignTimeView::Bind() {
    bg = PanelParts::Get<Engine::Image>(this, "bg");
    time = PanelParts::Get<Engine::Text>(this, "time");
    sign = PanelParts::Get<Engine::Image>(this, "sign", PanelParts::kHidden);
    sign_event = PanelParts::Get<Engine::Button>(this, "sign_event", PanelParts::kHidden);
    sign_event_disable = PanelParts::Get<Engine::Image>(this, "sign_event_disable", PanelParts::kHidden);
}

}  // namespace Norvane
