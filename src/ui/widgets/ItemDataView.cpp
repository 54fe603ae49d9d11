/*
 * Implements the shared behaviour of list rows, lines of several rows and spacers. InitItem wires
 * the button once, SetItemData stores the index, and later taps hand that index to the owner's
 * callbacks. A line forwards wiring and refreshes to its views, while a spacer takes its height
 * from its entry.
 */
#include "ui/widgets/ItemDataView.h"

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoopListViewItem.h"
#include "engine/ui/RectTransform.h"
#include "ui/panels/UIPanel.h"
#include "ui/widgets/UIInput.h"

#include <memory>

namespace Norvane {

ENGINE_REGISTER_COMPONENT_AS(MultiDataItem, "Norvane.MultiDataItem")
ENGINE_REGISTER_COMPONENT_AS(EmptySpaceListItem, "Norvane.EmptySpaceListItem")

void ItemDataView::InitItem() {
    Engine::Button* b = itemBtn.Get();
    if (!b) return;
    // The handlers read itemIdx when the tap comes, so a recycled row reports its present entry
    // without being wired again.
    UIInput::AddOnClickUIEvent(b, this, [this] { OnClick(); });
    UIInput::AddOnLongPressEvent(b, this, [this] { OnLongPress(); });
}

void ItemDataView::SetItemData(const std::any&, int index, int) { itemIdx = index; }
void ItemDataView::SetPanel(UIPanel* uiPanel) { _uiPanel = uiPanel; }
void ItemDataView::RefreshItemData(int, const std::any&) {}

void ItemDataView::OnClick() {
    if (onItemClick) onItemClick(itemIdx, ClickData);
}

void ItemDataView::OnLongPress() {
    if (onItemLongPress) onItemLongPress(itemIdx, ClickData);
}

void MultiDataItem::InitItem() {
    // Empty references are skipped. The base InitItem is not called, so a line wires its views'
    // buttons and not an itemBtn of its own.
    for (auto& v : items)
        if (ItemDataView* view = v.Get()) view->InitItem();
}

void MultiDataItem::RefreshItemData(int curIdx, const std::any& data) {
    for (auto& v : items)
        if (ItemDataView* view = v.Get()) view->RefreshItemData(curIdx, data);
}

void MultiDataItem::GetChild() {
    // The row view is set explicitly, so the list entry uses this line even if another row view
    // sits on the same object.
    if (auto* entry = GetOrAddComponent<Engine::LoopListViewItem>()) entry->SetRowView(this);
    for (std::size_t i = 0; i < gameObject()->childCount(); ++i)
        if (auto* view = gameObject()->GetChild(i)->GetComponent<ItemDataView>()) items.emplace_back(view);
}

void EmptySpaceListItem::SetItemData(const std::any& data, int index, int curIdx) {
    ItemDataView::SetItemData(data, index, curIdx);
    const ICellHeight* cell = nullptr;
    // any_cast matches the exact type: a shared pointer to a derived class is not recognised and
    // must be stored as std::shared_ptr<ICellHeight>. A null pointer in either form ends in the
    // warning below, with the index already stored and the height unchanged.
    if (auto* p = std::any_cast<std::shared_ptr<ICellHeight>>(&data)) cell = p->get();
    else if (auto* raw = std::any_cast<ICellHeight*>(&data)) cell = *raw;
    if (!cell) {
        Engine::Log::Warn("EmptySpaceListItem: entry {} has no height", index);
        return;
    }
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(transform()))
        rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, cell->ItemHeight());
}

}  // namespace Norvane
