#include "festivals/spring/SpringPackageView.h"

#include "ui/panels/PanelParts.h"
#include "engine/ComponentTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Norvane {

void SpringPackageView::RegisterType() {
    if (!Engine::ComponentTypes::Has(NAME)) Engine::ComponentTypes::Add<SpringPackageView>(NAME);
}

void SpringPackageView::Bind() {
    icon = PanelParts::GetOrAdd<Engine::Image>(this, "icon");
    name = PanelParts::GetOrAdd<Engine::Text>(this, "name");
    tag_label_1 = PanelParts::GetOrAdd<Engine::Text>(this, "tag_label_1");
    tag_label_2 = PanelParts::GetOrAdd<Engine::Text>(this, "tag_label_2");
    limit_num = PanelParts::GetOrAdd<Engine::Text>(this, "limit_num");
    price_bg = PanelParts::GetOrAdd<Engine::Image>(this, "price_bg");
    price = PanelParts::GetOrAdd<Engine::Text>(this, "price");
    button = PanelParts::GetOrAdd<Engine::Button>(this, "button");
}

}  // namespace Norvane
