/*
 * Fills one recycled list line with its share of the entries and works out how many lines a list
 * needs.
 */
#include "items/store/BagGridLine.h"

#include "engine/GameObject.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "protocol/SprotoType/ItemData.h"

#include <string>

namespace Norvane::BagGridLine {

Engine::LoopListViewItem* Show(Engine::LoopListView* view, int index, int first,
                               const std::vector<std::shared_ptr<SprotoType::ItemData>>& entries, int perRow,
                               int curIdx, const ItemDataView::OnItemClick& onClick) {
    Engine::LoopListViewItem* item = view->NewListViewItem(kTemplate);
    auto* line = item ? item->GetComponent<MultiDataItem>() : nullptr;
    if (!line) return item;
    item->gameObject()->SetName(std::string(kTemplate) + std::to_string(index));
    // The flag stays with the list item, so a line that comes back from recycling is not wired
    // again. GetChild must come before InitItem, which needs the cells.
    if (!item->isInitHandlerCalled()) {
        item->SetInitHandlerCalled(true);
        if (line->items.empty()) line->GetChild();
        line->InitItem();
    }
    const int count = static_cast<int>(entries.size());
    for (int c = 0; c < static_cast<int>(line->items.size()) && c < perRow; ++c) {
        ItemDataView* cell = line->items[static_cast<std::size_t>(c)].Get();
        if (!cell) continue;
        const int k = first + c;
        if (k >= 0 && k < count) {
            // Set on every pass, since a recycled cell may still carry another entry and handler.
            cell->onItemClick = onClick;
            cell->gameObject()->SetActive(true);
            cell->SetItemData(entries[static_cast<std::size_t>(k)], k, curIdx);
        } else {
            // Without this a short last line would keep showing cells from its earlier use.
            cell->gameObject()->SetActive(false);
        }
    }
    return item;
}

// Rounds up: 9 entries at 4 a line give (9 + 3) / 4 = 3. perRow must be above 0.
int Lines(int entries, int perRow) { return entries <= 0 ? 0 : (entries + perRow - 1) / perRow; }

}  // namespace Norvane::BagGridLine
