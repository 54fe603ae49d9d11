#include "figures/CharacterCard.h"

#include "engine/ComponentTypes.h"
#include "engine/Finder.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"

namespace Norvane {

void CharacterCard::RegisterType() {
    if (!Engine::ComponentTypes::Has(kTypeName)) Engine::ComponentTypes::Add<CharacterCard>(kTypeName);
}

void CharacterCard::Awake() {
    auto bind = [this](const char* path) -> Engine::Image* {
        Engine::GameObject* child = Engine::FindChild(gameObject(), path);
        return child ? child->GetComponent<Engine::Image>() : nullptr;
    };
    charIcon = bind("charIcon");
    redPoint = bind("redPoint");
    eventTips = bind("eventTips");
}

void CharacterCard::Clear() {
    charIcon = nullptr;
    redPoint = nullptr;
    eventTips = nullptr;
}

}  // namespace Norvane
