/*
 * Connects the coffee-house scene to the rest of the game: it finds the two places and the fading
 * picture, hides them, and turns a tap on a place into an event that carries the place's name.
 * Awake does this wiring and publishes the controller through one file-local reference, which
 * Instance reads and OnDestroy empties. A part already assigned when Awake runs is kept, and the
 * template path is used just for a part that is still empty.
 */
#include "rooms/CoffeeHouseScene.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "navigation/CommonSceneButton.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {
namespace {

Engine::Ref<CoffeeHouseScene>& Current() {
    static Engine::Ref<CoffeeHouseScene> current;
    return current;
}

// The object at `path` below the controller, else below the scene's root.
Engine::GameObject* ScenePart(Engine::GameObject* self, const std::string& path) {
    // An unset path finds nothing, so the matching member stays empty and the code below passes
    // over it.
    if (path.empty()) return nullptr;
    if (Engine::GameObject* below = PanelParts::Find<Engine::GameObject>(self, path)) return below;
    return PanelParts::Find<Engine::GameObject>(self->transform()->root()->gameObject(), path);
}

}  // namespace

CoffeeHouseScene* CoffeeHouseScene::Instance() { return Current().Get(); }

void CoffeeHouseScene::VisitProperties(Engine::PropertyVisitor& visitor) {
    visitor.Field("coffeeMusicBtn", musicPath_);
    visitor.Field("drinkCoffeeBtn", drinkPath_);
    visitor.Field("blackFadeOut", fadePath_);
}

void CoffeeHouseScene::Awake() {
    Current() = Engine::Ref<CoffeeHouseScene>(this);
    Engine::GameObject* root = gameObject();
    if (!CoffeeMusicBtn)
        if (Engine::GameObject* go = ScenePart(root, musicPath_)) CoffeeMusicBtn = go->GetComponent<CommonSceneButton>();
    if (!DrinkCoffeeBtn)
        if (Engine::GameObject* go = ScenePart(root, drinkPath_)) DrinkCoffeeBtn = go->GetComponent<CommonSceneButton>();
    if (!BlackFadeOut)
        if (Engine::GameObject* go = ScenePart(root, fadePath_)) BlackFadeOut = go->GetComponent<Engine::Image>();

    for (CommonSceneButton* place : {CoffeeMusicBtn.Get(), DrinkCoffeeBtn.Get()}) {
        if (!place) continue;
        // Hidden before the button is looked up, so a place without a button is switched off too.
        place->gameObject()->SetActive(false);
        Engine::Button* button = place->itemBtn();
        if (!button) continue;
        button->SetInteractable(true);
        // Copied into the handler by value: a later change of itemEvent does not alter the name
        // that is posted.
        const std::string name = place->itemEvent;
        UIInput::AddOnClickEvent(button, this, [name] {
            QEventSystem::SendEvent(GameSystemEvents::OnSceneButtonClick, EventArgs{name});
        });
    }
    if (Engine::Image* fade = BlackFadeOut.Get()) {
        if (auto* canvas = fade->gameObject()->GetComponent<Engine::Canvas>()) {
            canvas->SetOverrideSorting(true);
            canvas->SetSortingOrder(kFadeSortingOrder);
        }
        fade->gameObject()->SetActive(false);
    }
}

void CoffeeHouseScene::OnDestroy() {
    for (CommonSceneButton* place : {CoffeeMusicBtn.Get(), DrinkCoffeeBtn.Get()})
        if (place && place->itemBtn()) place->itemBtn()->onClick.RemoveAllListeners();
    // Cleared only by the controller that is registered, so one that woke later keeps its entry
    // when an older one goes.
    if (Current().Get() == this) Current() = nullptr;
}

}  // namespace Norvane
