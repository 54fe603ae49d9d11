/*
 * Shows one ingredient and keeps its row; Awake binds the parts, and Init can then be called again
 * for each new ingredient.
 */
#include "rooms/DIYHouseFoodSlot.h"

#include "ui/panels/PanelParts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Norvane {

DIYHouseFoodSlot::DIYHouseFoodSlot() = default;
DIYHouseFoodSlot::~DIYHouseFoodSlot() = default;

Engine::Image* DIYHouseFoodSlot::foodicon() const { return foodicon_.Get(); }
Engine::Text* DIYHouseFoodSlot::foodname() const { return foodname_.Get(); }
Engine::Button* DIYHouseFoodSlot::slotBtn() const { return slotBtn_.Get(); }

void DIYHouseFoodSlot::Awake() {
    UIElement::Awake();
    Bind();
}

void DIYHouseFoodSlot::Bind() {
    // Looks up just the parts not held yet, so a repeated call keeps those already found.
    if (!foodicon_) foodicon_ = PanelParts::Get<Engine::Image>(this, "foodicon");
    if (!foodname_) foodname_ = PanelParts::Get<Engine::Text>(this, "foodname");
    if (!slotBtn_) slotBtn_ = PanelParts::Get<Engine::Button>(this, "slotBtn");
}

void DIYHouseFoodSlot::Init(const DonutMaking& donutMaking) {
    // The row is kept even when the icon is gone, so info() always matches the last Init.
    info_ = donutMaking;
    if (Engine::Image* icon = foodicon_.Get()) {
        PanelParts::SetAtlasSprite(icon, donutMaking.icon);
        // The native size comes from the sprite, so the sprite has to be set first.
        icon->SetNativeSize();
        icon->gameObject()->SetActive(true);
    }
    PanelParts::SetText(foodname_.Get(), donutMaking.name);
}

void DIYHouseFoodSlot::Clear() {
    foodicon_ = nullptr;
    foodname_ = nullptr;
    slotBtn_ = nullptr;
}

}  // namespace Norvane
