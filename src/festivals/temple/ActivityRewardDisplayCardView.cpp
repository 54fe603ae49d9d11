#include "festivals/temple/ActivityRewardDisplayCardView.h"

#include "ui/panels/PanelParts.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Norvane {

void ActivityRewardDisplayCardView::RegisterType() {
    if (!Engine::ComponentTypes::Has(NAME)) Engine::ComponentTypes::Add<ActivityRewardDisplayCardView>(NAME);
}

void ActivityRewardDisplayCardView::Bind() {
    card_reference = PanelParts::Get<Engine::RectTransform>(this, "card_reference");
    name = PanelParts::Get<Engine::Text>(this, "name");
    role = PanelParts::Get<Engine::Image>(this, "role");
    button = PanelParts::Get<Engine::Button>(this, "button");
}

}  // namespace Norvane
