/*
 * Feeds a list view with the history days of one character. Bind connects the view, Rebuild loads
 * the days and sets the row count, and ItemAt fills a row when the view asks for one.
 */
#include "dating/DateHistoryList.h"

#include "dating/EventLogItem.h"

#include "engine/GameObject.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"

#include <fmt/format.h>

namespace Norvane {

void DateHistoryList::Bind(Engine::LoopListView* view) {
    view_ = view;
    if (!view) return;
    // The list lives inside its screen; the screen drops it (Clear) before it goes.
    view->InitListView(0, [this](Engine::LoopListView* v, int index) { return ItemAt(v, index); });
}

void DateHistoryList::Rebuild(int chrId) {
    days_ = DateMarkHelp::BuildHistory(chrId);
    // The days are replaced before the count is set, because ItemAt reads them. Without a view
    // they are just kept.
    if (Engine::LoopListView* view = view_.Get()) {
        view->SetListItemCount(static_cast<int>(days_.size()), true);
        view->RefreshAllShownItem();
    }
}

void DateHistoryList::Clear() {
    view_ = nullptr;
    days_.clear();
}

Engine::LoopListViewItem* DateHistoryList::ItemAt(Engine::LoopListView* view, int index) {
    if (index < 0 || index >= static_cast<int>(days_.size()) || days_[static_cast<std::size_t>(index)].empty())
        return nullptr;
    Engine::LoopListViewItem* item = view->NewListViewItem(EventLogItem::kName);
    if (!item) return nullptr;
    item->gameObject()->SetName(fmt::format("{}{}", EventLogItem::kName, index + 1));
    auto* row = item->GetOrAddComponent<EventLogItem>();
    // The flag makes InitItem run once per item, while the data is set on each request.
    if (!item->isInitHandlerCalled()) {
        item->SetInitHandlerCalled(true);
        row->InitItem();
    }
    row->SetItemData(std::any(days_[static_cast<std::size_t>(index)]), index, -1);
    return item;
}

}  // namespace Norvane
