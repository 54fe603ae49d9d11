/*
 * Fills one ring row from a table row and the player's state. Init may run before or after Awake;
 * both call Bind, which looks the parts up once, so the references are ready either way. The owner
 * adds the click handler to `button` itself.
 */
#include "dating/clock/CharacterClockRingView.h"

#include "dating/DatingViews.h"
#include "dating/tables/ClockRingModel.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/RedPointModuleType.h"
#include "player/ServerRedPoints.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

void CharacterClockRingView::Bind() {
    if (bound_) return;
    bound_ = true;
    Engine::GameObject* go = gameObject();
    button = PanelParts::Get<Engine::Button>(go, "button");
    name = PanelParts::Get<Engine::Text>(go, "name");
    selected = PanelParts::Get<Engine::GameObject>(go, "selected");
    hint = PanelParts::Get<Engine::GameObject>(go, "hint");
}

void CharacterClockRingView::Init(const ClockRing& ring, bool isLover, bool isSelected) {
    Bind();
    ringId = ring.id;
    name->SetText(ring.name);
    DatingViews::SetShown(selected.Get(), isSelected);
    DatingViews::SetShown(hint.Get(), ServerRedPoints::CheckRedPoint(RedPointModuleType::Clock, ring.id));
    auto* image = button->gameObject()->GetOrAddComponent<Engine::Image>();
    bool usable = true;
    // An ordinary ring is usable whatever isLover says. For a lover-only ring isLover decides the
    // sprite, the name colour and whether the button reacts.
    if (ring.loveMode) {
        usable = isLover;
        DatingViews::SetAtlasSprite(image, isLover ? loverSprite : loverDisableSprite);
    } else {
        DatingViews::SetAtlasSprite(image, normalSprite);
    }
    button->SetInteractable(usable);
    name->SetColor(usable ? enableColor : disableColor);
}

}  // namespace Norvane
