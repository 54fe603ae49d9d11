/*
 * Looks up the side bar's parts once and can put its cover into the closed state. Awake binds
 * them, and ResetCover binds again on its own, so it also works when called before Awake.
 */
#include "articles/reader/DreamSideView.h"

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

void DreamSideView::RegisterType() {
    if (!Engine::ComponentTypes::Has(kTypeName)) Engine::ComponentTypes::Add<DreamSideView>(kTypeName);
}

void DreamSideView::Bind() {
    // rectTransform marks the binding as done. It is set only if "bar" has a RectTransform;
    // otherwise the lookup runs again on the next call.
    if (rectTransform) return;
    Engine::GameObject* root = gameObject();
    rectTransform = dynamic_cast<Engine::RectTransform*>(PanelParts::Get<Engine::GameObject>(root, "bar")->transform());
    cover = PanelParts::Get<Engine::Button>(root, "cover");
    coverCanvasGroup = PanelParts::Get<Engine::CanvasGroup>(root, "cover");
    not_find = PanelParts::Get<Engine::GameObject>(root, "bar/not_find");
    total_text = PanelParts::Get<Engine::Text>(root, "bar/total_text");
    side_bar_group_temple = PanelParts::Get<Engine::GameObject>(root, "bar/groups/side_bar_group_temple");
    handle = PanelParts::Get<Engine::Button>(root, "bar/handle");
    VerticalLayout = dynamic_cast<Engine::RectTransform*>(PanelParts::Get<Engine::GameObject>(root, "bar/groups")->transform());
}

void DreamSideView::ResetCover() {
    Bind();
    if (cover) {
        // Whoever shows the cover again has to undo all three settings: active, interactable and
        // alpha.
        cover->gameObject()->SetActive(false);
        cover->SetInteractable(false);
    }
    if (coverCanvasGroup) coverCanvasGroup->SetAlpha(0);
}

}  // namespace Norvane
