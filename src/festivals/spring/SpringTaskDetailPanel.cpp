/*
 * Shows the items inside one task reward, as a small panel over the task screen. InitUI turns the
 * reward id from the panel data into item stacks and fills one cell for each, once, since nothing
 * here redraws them. After that the panel only waits to be closed, by a click on the cover or by
 * an activity update that finds the festival gone.
 */
#include "festivals/spring/SpringTaskDetailPanel.h"

#include "ui/panels/PanelParts.h"
#include "core/events/GameSystemEvents.h"
#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "events/ActivityProxy.h"
#include "festivals/spring/SpringTaskView.h"
#include "items/store/ItemExtension.h"
#include "tables/ItemModel.h"
#include "tables/RewardModel.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/CommonItemView.h"
#include "ui/widgets/UIInput.h"
#include "ui/widgets/UIRows.h"
#include "ui/widgets/GroupRows.h"

#include <string>

namespace Norvane {

NORVANE_REGISTER_PANEL(SpringTaskDetailPanel)

namespace {
constexpr int kEndedDoc = 344;
}

void SpringTaskDetailPanel::ProcessMsg(int eventId, QMsg*) {
    Engine::Log::Error("[ SpringTaskDetailPanel:]ProcessMsg {0} is not implemented", eventId);
}

void SpringTaskDetailPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<SpringTaskDetailPanelData>(data);
    // Without fitting data a default with reward 0 stands in, so the code below can read mData
    // without a check.
    if (!mData) mData = std::make_shared<SpringTaskDetailPanelData>();
    SpringTaskView::RegisterTypes();
    cover = PanelParts::Get<Engine::Button>(this, "cover");
    item_temple = SpringTaskView::ItemCell(gameObject(), "items/item_temple", PanelParts::kHidden);
    const std::vector<ItemStack> items = RewardModel::Instance().ConvertToItem(mData->reward);
    // The callback borrows items by reference, which holds because the list lives until InitUI
    // returns.
    UIRows::FillGroupView<CommonItemView>(item_temple.Get(), static_cast<int>(items.size()), [&](int i, CommonItemView* cell) {
        const ItemStack& stack = items[static_cast<std::size_t>(i)];
        const Item* row = ItemModel::Instance().GetItemById(stack.item_id);
        // A stack without an item row still takes a cell, so indexes stay in step with items, but
        // the cell is hidden and its name is empty.
        cell->gameObject()->SetActive(row && row->visible);
        if (row) ItemExtension::SetSprite(cell->icon.Get(), ItemExtension::GetItemIcon(*row), false);
        PanelParts::SetText(cell->num.Get(), std::to_string(stack.count));
        PanelParts::SetText(cell->name.Get(), row ? row->name : std::string());
    });
}

void SpringTaskDetailPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(cover.Get(), this, [this] { OncoverClick(); });
    subscriptions_.Listen<&SpringTaskDetailPanel::OnActivitiesUpdate>(GameSystemEvents::OnActivitiesUpdate, this);
}

void SpringTaskDetailPanel::OnActivitiesUpdate(int, const EventArgs&) {
    ActivityProxy* events = ProxyManager::GetProxy<ActivityProxy>();
    // A state of 0 or more means the festival is still listed. A missing proxy counts as ended
    // too.
    if (events && events->GetActivityState(ActivityProxy::kSpringFestival) >= 0) return;
    MessageTips::Show(kEndedDoc);
    CloseSelf(false);
}

std::vector<CommonItemView*> SpringTaskDetailPanel::Cells() const {
    return RowsBeside(item_temple.Get(), true);
}

void SpringTaskDetailPanel::ClearUIComponents() {
    cover.Reset();
    item_temple.Reset();
}

}  // namespace Norvane
