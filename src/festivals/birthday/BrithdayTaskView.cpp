/*
 * Finds the parts of a task row by path and keeps references to them, so that a screen can fill
 * the row without searching it. RegisterType makes the row and its item cell known to the engine
 * by name, and Bind fills the references and completes the item cell where the component is
 * missing.
 */
#include "festivals/birthday/BrithdayTaskView.h"

#include "ui/panels/PanelParts.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/CommonItemView.h"

namespace Norvane {

void BrithdayTaskView::RegisterType() {
    // Each name is looked up before it is added, so repeated calls do not register a type twice.
    if (!Engine::ComponentTypes::Has(NAME)) Engine::ComponentTypes::Add<BrithdayTaskView>(NAME);
    if (!Engine::ComponentTypes::Has("CommonItemView")) Engine::ComponentTypes::Add<CommonItemView>("CommonItemView");
}

void BrithdayTaskView::Bind() {
    bg = PanelParts::Get<Engine::Image>(this, "bg");
    tips = PanelParts::Get<Engine::Text>(this, "tips", PanelParts::kHidden);
    detail = PanelParts::Get<Engine::GameObject>(this, "detail");
    title = PanelParts::Get<Engine::Text>(this, "detail/title");
    item_tips = PanelParts::Get<Engine::Text>(this, "detail/item_tips");
    go_to = PanelParts::Get<Engine::Button>(this, "detail/go_to", PanelParts::kHidden);
    submit = PanelParts::Get<Engine::Button>(this, "detail/submit", PanelParts::kHidden);
    reward = PanelParts::Get<Engine::Button>(this, "detail/reward", PanelParts::kHidden);
    received = PanelParts::Get<Engine::Image>(this, "detail/received", PanelParts::kHidden);
    Engine::GameObject* cell = PanelParts::Get<Engine::GameObject>(this, "detail/items/item_temple");
    if (!cell) return;
    // Must be read before GetOrAddComponent below, after which the component is there in both
    // cases.
    const bool made = !cell->GetComponent<CommonItemView>();
    if (made) {
        // A cell the template lacks gets the parts the item cell finds when it wakes.
        auto part = [cell](const char* path, bool shown = PanelParts::kShown) {
            return PanelParts::Get<Engine::GameObject>(cell, path, shown);
        };
        for (const char* image : {"bg", "icon", "role"}) part(image)->GetOrAddComponent<Engine::Image>();
        for (const char* text : {"num", "name"}) part(text)->GetOrAddComponent<Engine::Text>();
        part("sold_out", PanelParts::kHidden);
        part("button")->GetOrAddComponent<Engine::Button>();
    }
    item_temple = cell->GetOrAddComponent<CommonItemView>();
    // Only a cell completed here is hidden; one that already had its CommonItemView keeps the
    // active state it came with.
    if (made) cell->SetActive(false);
}

}  // namespace Norvane
