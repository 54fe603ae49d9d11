/*
 * Shifts the sorting orders of the renderers below a panel by the order of the canvas on the
 * panel's object.
 */
#include "shop/PanelSorting.h"

#include "engine/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteMask.h"
#include "engine/ui/Canvas.h"
#include "ui/panels/UIPanel.h"

namespace Norvane {

// The shift is added on each call, so a repeated call counts twice: below a canvas at 300, an
// order of 2 becomes 302, then 602.
void PanelSorting::AddPanelOrder(UIPanel* panel, bool activeOnly) {
    Engine::GameObject* go = panel ? panel->gameObject() : nullptr;
    Engine::Canvas* canvas = go ? go->GetComponent<Engine::Canvas>() : nullptr;
    if (!canvas) return;
    const int order = canvas->sortingOrder();
    // The argument true also collects inactive objects; the loop does its own filtering.
    for (Engine::Renderer* r : go->GetComponentsInChildren<Engine::Renderer>(true)) {
        if (r->gameObject() == go) continue;
        if (auto* mask = dynamic_cast<Engine::SpriteMask*>(r)) {
            mask->SetSortingOrder(mask->sortingOrder() + order);
            mask->SetFrontSortingOrder(mask->frontSortingOrder() + order);
            mask->SetBackSortingOrder(mask->backSortingOrder() + order);
            continue;
        }
        if (activeOnly && !r->gameObject()->activeInHierarchy()) continue;
        r->SetSortingOrder(r->sortingOrder() + order);
    }
}

}  // namespace Norvane
