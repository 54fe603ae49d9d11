/*
 * Registers the gift-pack entry as a component type and looks up its parts by name below the
 * entry. Bind has to run before the parts are used.
 */
#include "festivals/spring/SpringPackageView.h"

#include "ui/panels/PanelParts.h"
#include "engine/ComponentTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Norvane {

void SpringPackageView::RegisterType() {
    // The check allows repeated calls, since the name is added only when it is not yet known.
    if (!Engine::ComponentTypes::Has(NAME)) Engine::ComponentTypes::Add<SpringPackageView>(NAME);
}

// Leaves soldOut alone, as its value comes from the list.
void SpringPackageView::Bind() {
    icon = PanelParts::Get<Engine::Image>(this, "icon");
    name = PanelParts::Get<Engine::Text>(this, "name");
    tag_label_1 = PanelParts::Get<Engine::Text>(this, "tag_label_1");
    tag_label_2 = PanelParts::Get<Engine::Text>(this, "tag_label_2");
    limit_num = PanelParts::Get<Engine::Text>(this, "limit_num");
    price_bg = PanelParts::Get<Engine::Image>(this, "price_bg");
    price = PanelParts::Get<Engine::Text>(this, "price");
    button = PanelParts::Get<Engine::Button>(this, "button");
}

}  // namespace Norvane
