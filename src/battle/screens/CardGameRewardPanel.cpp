/*
 * Shows the reward tasks as a list that is rebuilt from the stored record. Refresh is the single
 * path for new data, run by OnShow and by the data update event: it sorts the tasks, filters them
 * into shownTasks and sets the row count. OnGetItemByIndex then binds rows by their index in
 * shownTasks, so that list and the count must change together.
 */
#include "battle/screens/CardGameRewardPanel.h"

#include "ui/panels/PanelParts.h"
#include "battle/data/CardGameProxy.h"
#include "battle/screens/CardGameRewardPanelData.h"
#include "battle/views/CardGameRewardItem.h"
#include "core/events/GameSystemEvents.h"
#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "protocol/SprotoType/DeepHypnosisData.h"
#include "protocol/SprotoType/TaskData.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/CommonTopBarInfo.h"
#include "ui/widgets/UIInput.h"

#include <algorithm>
#include <fmt/format.h>

namespace Norvane {

NORVANE_REGISTER_PANEL(CardGameRewardPanel)

void CardGameRewardPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<CardGameRewardPanelData>(data);
    topRoot = PanelParts::Get<CommonTopBarInfo>(gameObject(), "topRoot");
    PanelParts::Get<Engine::GameObject>(this, "bg");
    loopListView = PanelParts::List(this, "loopListView", {700, 1000});
    PanelParts::RowTemplate<CardGameRewardItem>(loopListView.Get(), CardGameRewardItem::kTypeName, {690, 200},
                                                [](CardGameRewardItem& row) { CardGameRewardItem::BuildParts(row.gameObject()); });
    Engine::Ref<CardGameRewardPanel> self(this);
    if (Engine::LoopListView* list = loopListView.Get())
        list->InitListView(0, [self](Engine::LoopListView* view, int index) -> Engine::LoopListViewItem* {
            CardGameRewardPanel* panel = self.Get();
            return panel ? panel->OnGetItemByIndex(view, index) : nullptr;
        });
}

void CardGameRewardPanel::RegisterUIEvent() {
    if (CommonTopBarInfo* bar = topRoot.Get())
        UIInput::AddOnClickEvent(bar->backBtn(), this, [this] { CloseSelf(false); });
    subscriptions_.Listen<&CardGameRewardPanel::OnCardGameDataUpdate>(GameSystemEvents::OnCardGameDataUpdate, this);
}

void CardGameRewardPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    Refresh();
}

void CardGameRewardPanel::Refresh() {
    const CardGameProxy* proxy = ProxyManager::GetProxy<CardGameProxy>();
    // The conditional yields a temporary, and binding it to a const reference keeps it alive to
    // the end of the function.
    const auto& record = proxy ? proxy->GetCardGameInfo() : nullptr;
    // Shares the record's list instead of copying it; without a record it is null, and the list
    // below is set to zero rows.
    rewardTask = record ? record->task_data() : nullptr;
    shownTasks.clear();
    if (rewardTask) {
        // Null entries count as id 0, so the comparison never dereferences them, and equal ids
        // keep their order. Ids 7, null, 3 become null, 3, 7, and the filter below then drops the
        // null.
        std::stable_sort(rewardTask->begin(), rewardTask->end(), [](const auto& a, const auto& b) {
            return (a ? a->id() : 0) < (b ? b->id() : 0);
        });
        // Only non-null tasks get through, which is why OnGetItemByIndex can read task->id()
        // without a check.
        for (const auto& task : *rewardTask)
            if (task && CardGameRewardItem::CanShow(*task)) shownTasks.push_back(task);
    }
    if (Engine::LoopListView* list = loopListView.Get()) {
        list->SetListItemCount(static_cast<int>(shownTasks.size()), true);
        list->RefreshAllShownItem();
    }
}

Engine::LoopListViewItem* CardGameRewardPanel::OnGetItemByIndex(Engine::LoopListView* list, int index) {
    if (!list || index < 0 || index >= static_cast<int>(shownTasks.size())) return nullptr;
    Engine::LoopListViewItem* item = list->NewListViewItem(CardGameRewardItem::kTypeName);
    auto* row = item ? item->GetOrAddComponent<CardGameRewardItem>() : nullptr;
    // Without a row component the item goes back unbound, or as null when the list gave none.
    if (!row) return item;
    const auto& task = shownTasks[static_cast<std::size_t>(index)];
    // The name is set on every bind because a reused row still carries the id of its previous
    // task; task 12 gives "CardGameRewardItem12".
    item->gameObject()->SetName(fmt::format("{}{}", CardGameRewardItem::kTypeName, task->id()));
    // InitItem runs once per row object, while the data is bound on each request.
    if (!item->isInitHandlerCalled()) {
        item->SetInitHandlerCalled(true);
        row->InitItem();
    }
    row->SetPanel(this);
    // The std::any holds a shared_ptr copy, so a task stays alive for its row even after Refresh
    // clears shownTasks.
    row->SetItemData(std::any(task), index, -1);
    return item;
}

void CardGameRewardPanel::ClearUIComponents() {
    topRoot = nullptr;
    loopListView = nullptr;
}

void CardGameRewardPanel::ProcessMsg(int eventId, QMsg*) {
    Engine::Log::Error("[ CardGameRewardPanel:] framework messages are not supported ({})", eventId);
}

Engine::LoopListView* CardGameRewardPanel::list() const { return loopListView.Get(); }

}  // namespace Norvane
