/*
 * Looks up the card's three pictures among its children on Awake; a child that is missing or has
 * no Image leaves its reference null.
 */
#include "figures/CharacterCard.h"

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

void CharacterCard::RegisterType() {
    if (!Engine::ComponentTypes::Has(kTypeName)) Engine::ComponentTypes::Add<CharacterCard>(kTypeName);
}

void CharacterCard::Awake() {
    auto bind = [this](const char* path) -> Engine::Image* {
        Engine::GameObject* child = PanelParts::Find<Engine::GameObject>(gameObject(), path);
        return child ? child->GetComponent<Engine::Image>() : nullptr;
    };
    charIcon = bind("charIcon");
    redPoint = bind("redPoint");
    eventTips = bind("eventTips");
}

// Only the references are dropped: the child objects stay as they are, and nothing here looks them
// up again.
void CharacterCard::Clear() {
    charIcon = nullptr;
    redPoint = nullptr;
    eventTips = nullptr;
}

}  // namespace Norvane
