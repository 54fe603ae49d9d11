/*
 * Wires a selectable button that reports its two type values. InitUI must come first, since it
 * finds the parts that SetSelectedState switches.
 */
#include "cards/collection/CardPanelCardBtnItem.h"

#include "ui/panels/PanelParts.h"
#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/ui/Button.h"
#include "ui/widgets/UIInput.h"

namespace Norvane {

void CardPanelCardBtnItem::VisitProperties(Engine::PropertyVisitor& v) {
    UIElement::VisitProperties(v);
    v.Field("m_DreamType", m_DreamType);
    v.Field("m_DreamChapterType", m_DreamChapterType);
}

void CardPanelCardBtnItem::InitUI(std::function<void(int dreamType, int dreamChapterType)> callback) {
    unChooseImage = PanelParts::Get<Engine::GameObject>(this, "unChooseImage");
    chooseImage = PanelParts::Get<Engine::GameObject>(this, "chooseImage", PanelParts::kHidden);
    btn = PanelParts::Get<Engine::Button>(this, "btn");
    // The values are read through this at click time, so changes made after InitUI reach the
    // callback.
    UIInput::AddOnClickEvent(btn, this, [this, callback] {
        if (callback) callback(m_DreamType, m_DreamChapterType);
    }, true);
}

void CardPanelCardBtnItem::SetSelectedState(bool selected) {
    PanelParts::SetShown(chooseImage, selected);
    // Follows the chosen image's actual state: without that image, the unchosen one stays shown
    // even when selected.
    PanelParts::SetShown(unChooseImage, !(chooseImage && chooseImage->activeSelf()));
}

void CardPanelCardBtnItem::Clear() {
    unChooseImage = chooseImage = nullptr;
    btn = nullptr;
}

}  // namespace Norvane
