/*
 * Draws one history line: it turns the dialogue id it is given into the dialogue's name. InitItem
 * and SetItemData both bind the parts first, so either may be called first.
 */
#include "festivals/collectmap/MapHistoryInfoItem.h"

#include "ui/panels/PanelParts.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tables/SPDialogueModel.h"

namespace Norvane {

ENGINE_REGISTER_COMPONENT_AS(MapHistoryInfoItem, "MapHistoryInfoItem")

void MapHistoryInfoItem::Bind() {
    // desc_ doubles as the mark that binding is done; later calls return here.
    if (desc_) return;
    itemBtn = gameObject()->GetOrAddComponent<Engine::Button>();
    PanelParts::ImageOf(itemBtn.Get());  // the line's picture takes its taps
    desc_ = PanelParts::Get<Engine::Text>(this, "desc");
    // The line's name fills its line and lies over no other line.
    if (auto* rect = desc_ ? dynamic_cast<Engine::RectTransform*>(desc_->transform()) : nullptr) {
        // Anchors on the parent's corners with a zero size delta make the text as large as its
        // line: 600 by 100 in a 600 by 100 line.
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
        rect->SetAnchoredPosition({0, 0});
    }
}

void MapHistoryInfoItem::InitItem() {
    Bind();
    ItemDataView::InitItem();
}

void MapHistoryInfoItem::SetItemData(const std::any& data, int index, int curIdx) {
    ItemDataView::SetItemData(data, index, curIdx);
    Bind();
    // The pointer form of any_cast gives null instead of throwing when the data is no int; the
    // name is then empty.
    const int* id = std::any_cast<int>(&data);
    const SPDialogue* row = id ? SPDialogueModel::Instance().GetSPDialogueById(*id) : nullptr;
    PanelParts::SetText(desc_.Get(), row ? row->name : std::string());
}

void MapHistoryInfoItem::Clear() { desc_.Reset(); }

}  // namespace Norvane
