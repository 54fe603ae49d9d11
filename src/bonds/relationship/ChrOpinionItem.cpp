/*
 * InitItem looks up both sides of the bubble once, and SetItemData then shows one side by the
 * parity of the index, hides the other and adjusts the row's height. It has to run after InitItem,
 * which fills the part pointers.
 */
#include "bonds/relationship/ChrOpinionItem.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

void ChrOpinionItem::InitItem() {
    ItemDataView::InitItem();
    Engine::GameObject* root = gameObject();
    leftbg = PanelParts::Find<Engine::GameObject>(root, "leftbg");
    rightbg = PanelParts::Find<Engine::GameObject>(root, "rightbg");
    leftdesc = PanelParts::Get<Engine::Text>(root, "leftbg/leftdesc");
    rightdesc = PanelParts::Get<Engine::Text>(root, "rightbg/rightdesc");
}

void ChrOpinionItem::SetItemData(const std::any& data, int index, int curIdx) {
    ItemDataView::SetItemData(data, index, curIdx);
    // The pointer form of any_cast yields null for another type instead of throwing, so such data
    // shows as an empty bubble.
    const std::string* text = std::any_cast<std::string>(&data);
    const std::string shown = text ? *text : std::string();
    const bool left = index % 2 == 1;
    if (leftbg) leftbg->SetActive(left);
    if (rightbg) rightbg->SetActive(!left);
    // Both texts are written each time, so a view filled again for the other side keeps no old
    // words.
    if (leftdesc) leftdesc->SetText(left ? shown : std::string());
    if (rightdesc) rightdesc->SetText(left ? std::string() : shown);
    if (auto* rect = gameObject()->GetComponent<Engine::RectTransform>()) {
        Engine::Vector2 size = rect->sizeDelta();
        size.y = left ? kLeftHeight : kRightHeight;
        rect->SetSizeDelta(size);
    }
}

}  // namespace Norvane
