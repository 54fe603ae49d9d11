/*
 * Labels a rarity group's title row and stretches its background over the cards below, reducing
 * the two accepted data types to one type and child count.
 */
#include "battle/views/CardGameListTitle.h"

#include "battle/screens/CGHealingListData.h"
#include "battle/screens/CGLibraryListData.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

// Null, rather than an empty string, lets the caller keep the present text for an unknown type.
const char* CardGameListTitle::TitleOf(int type) {
    switch (type) {
        case 0: return "现代篇";
        case 1: return "SSR";
        case 2: return "SR";
        case 3: return "R";
        default: return nullptr;
    }
}

void CardGameListTitle::Clear() {
    bg = nullptr;
    title = nullptr;
}

void CardGameListTitle::SetItemData(const std::any& data, int index, int curIdx) {
    ItemDataView::SetItemData(data, index, curIdx);
    int type = 0, childCount = 0;
    // The cast yields a pointer to the shared pointer, which may itself be null, hence the second
    // test. A null record of either type ends in the last branch and changes nothing.
    if (auto* library = std::any_cast<std::shared_ptr<CGLibraryListData>>(&data); library && *library) {
        type = (*library)->type;
        childCount = (*library)->childCount;
    } else if (auto* healing = std::any_cast<std::shared_ptr<CGHealingListData>>(&data); healing && *healing) {
        type = (*healing)->type;
        childCount = (*healing)->childCount;
    } else {
        return;
    }
    if (!bg) bg = PanelParts::Get<Engine::Image>(gameObject(), "bg");
    if (!title) title = PanelParts::Get<Engine::Text>(gameObject(), "title");
    // Only the height changes. Three children give 3 x 323 + 88 = 1057, and an empty group gives
    // 88, the title alone.
    if (auto* rect = bg ? dynamic_cast<Engine::RectTransform*>(bg->transform()) : nullptr)
        rect->SetSizeDelta({rect->sizeDelta().x, static_cast<float>(childCount) * kRowHeight + kTitleHeight});
    if (const char* text = TitleOf(type); text && title) title->SetText(text);
}

}  // namespace Norvane
