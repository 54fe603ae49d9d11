/*
 * Rewrites the sorting orders of the renderers, sprite masks and canvases below an effect's
 * object. The Init overloads and InitDirect pass one shared walk, ForEachOrder, a function from
 * old order to new, so they touch the same objects and differ just in the arithmetic.
 */
#include "ui/screen/UIEffect.h"

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteMask.h"
#include "engine/ui/Canvas.h"
#include "ui/panels/UIPanel.h"

namespace Norvane {

ENGINE_REGISTER_COMPONENT_AS(UIEffect, "Norvane.UIEffect")

template <class F>
void UIEffect::ForEachOrder(F&& apply) {
    Engine::GameObject* go = gameObject();
    if (!go) return;
    for (Engine::Renderer* r : go->GetComponentsInChildren<Engine::Renderer>(true)) {
        if (auto* mask = dynamic_cast<Engine::SpriteMask*>(r)) {
            mask->SetFrontSortingOrder(apply(mask->frontSortingOrder()));
            mask->SetBackSortingOrder(apply(mask->backSortingOrder()));
        }
        r->SetSortingOrder(apply(r->sortingOrder()));
    }
    for (Engine::Canvas* c : go->GetComponentsInChildren<Engine::Canvas>(true)) c->SetSortingOrder(apply(c->sortingOrder()));
}

void UIEffect::Init(UIPanel* owner) {
    panel = owner;
    // Stays 0 when there is no owner or its object has no canvas; an order of 47 then becomes 7,
    // while a base of 40 keeps it at 47.
    int base = 0;
    if (owner)
        if (Engine::Canvas* c = owner->gameObject()->GetComponent<Engine::Canvas>()) base = c->sortingOrder();
    Init(base);
}

void UIEffect::Init(int addSortingOrder) {
    ForEachOrder([addSortingOrder](int old) { return CalcSortOrder(old, addSortingOrder); });
}

void UIEffect::InitDirect(int SortingOrder) {
    ForEachOrder([SortingOrder](int) { return SortingOrder; });
}

}  // namespace Norvane
