/*
 * Draws one recharge row and sends its purchase or claim. Open passes the row's address in the
 * panel data, InitUI draws from it, and OnbuyClick reads it again to choose the request by price.
 * The answer goes to a free function that holds nothing of the panel, so it still works after the
 * pop-up has closed. That function decides when the pack list is asked again.
 */
#include "festivals/spring/SpringRechargeDetailPanel.h"

#include "ui/panels/PanelParts.h"
#include "core/services/ProxyManager.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "events/ActivityProxy.h"
#include "festivals/spring/SpringPackagePanel.h"
#include "items/rewards/RewardExtension.h"
#include "items/store/ItemExtension.h"
#include "shop/PurchaseProxy.h"
#include "shop/RechargeModel.h"
#include "ui/widgets/GroupRows.h"
#include "tables/ItemModel.h"
#include "tables/RewardModel.h"
#include "ui/atlas/AtlasManager.h"
#include "ui/dialogs/DialogTables.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/CommonItemView.h"
#include "ui/widgets/UIInput.h"
#include "ui/widgets/UIRows.h"

namespace Norvane {

NORVANE_REGISTER_PANEL(SpringRechargeDetailPanel)

namespace {

// The reward box of a purchase or claim; the pack list is asked again once it is dismissed, or
// at once when no reward item is shown (the box is then dropped and would never call back).
void ShowRewardThenRefresh(const sproto::RecordList<SprotoType::ItemData>& items) {
    // Visibility is checked on this list before it is moved into the box below.
    std::vector<DialogItem> shown = RewardExtension::ToDialogItems(items);
    if (!DialogTables::HasVisible(shown)) {
        SpringPackagePanel::RequestAndShow();
        return;
    }
    MessageBox::ShowReward(std::string(), std::string(), std::move(shown),
                           [](MsgBoxBtnType) { SpringPackagePanel::RequestAndShow(); });
}

}  // namespace

void SpringRechargeDetailPanel::Open(const Recharge& row) {
    auto data = std::make_shared<SpringRechargeDetailPanelData>();
    // Only the address is kept, so the caller must pass a row that outlives the pop-up, not a
    // local copy.
    data->data = &row;
    UIMgr::OpenPanel<SpringRechargeDetailPanel>(UILevel::Level3, data);
}

void SpringRechargeDetailPanel::ProcessMsg(int eventId, QMsg*) {
    Engine::Log::Error("[ {0}:]ProcessMsg {1} is not implemented", NAME, eventId);
}

void SpringRechargeDetailPanel::InitUI(const UIDataPtr& data) {
    // Missing data, or data of another type, becomes an empty record, so mData can be read below
    // and its null row takes the early return.
    mData = UIData::As<SpringRechargeDetailPanelData>(data);
    if (!mData) mData = std::make_shared<SpringRechargeDetailPanelData>();
    cover_ = PanelParts::Get<Engine::Button>(this, "cover");
    title_ = PanelParts::Get<Engine::Text>(this, "title");
    icon_ = PanelParts::Get<Engine::Image>(this, "icon");
    detail_ = PanelParts::Get<Engine::Text>(this, "detail");
    buy_ = PanelParts::Get<Engine::Button>(this, "buy");
    buy_text_ = PanelParts::Get<Engine::Text>(this, "buy_text");
    // Rows are cloned from the cell, which needs its view type known to the cloner.
    if (!Engine::ComponentTypes::Has("CommonItemView")) Engine::ComponentTypes::Add<CommonItemView>("CommonItemView");
    if (Engine::GameObject* cell = PanelParts::Get<Engine::GameObject>(this, "items/item_temple")) {
        // True when the cell has no item view yet; only then are the parts put together here.
        const bool made = !cell->GetComponent<CommonItemView>();
        if (made) {
            // A cell the template lacks gets the parts the item cell finds when it wakes.
            auto part = [cell](const char* path, bool shown = PanelParts::kShown) {
                return PanelParts::Get<Engine::GameObject>(cell, path, shown);
            };
            for (const char* image : {"bg", "icon", "role"}) part(image)->GetOrAddComponent<Engine::Image>();
            for (const char* text : {"num", "name"}) part(text)->GetOrAddComponent<Engine::Text>();
            part("sold_out", PanelParts::kHidden);
            part("button")->GetOrAddComponent<Engine::Button>();
        }
        // The view is added after the parts, because it looks for them when it wakes and would
        // miss those created later.
        item_temple_ = cell->GetOrAddComponent<CommonItemView>();
        // The cell is only the pattern for the rows, so it stays hidden itself.
        cell->SetActive(false);
    }

    // Without a row the texts and icon are left as they were, and the buy button then sends
    // nothing and just closes the pop-up.
    const Recharge* row = mData->data;
    if (!row) {
        ShowLog("opened without a pack");
        return;
    }
    PanelParts::SetText(title_.Get(), row->name);
    if (Engine::Image* icon = icon_.Get()) {
        AtlasManager* atlas = AtlasManager::Instance();
        // Without an atlas or a sprite for this id, the icon keeps its present picture.
        if (auto sprite = atlas ? atlas->GetIconById(row->icon) : nullptr) icon->SetSprite(sprite->name, sprite->size);
    }
    PanelParts::SetText(detail_.Get(), row->desc);
    // Stacks whose item has no table row are dropped before the cells are counted, so no blank
    // cell appears. Three of item 1 and one of item 5 give two cells, but only one if item 5 were
    // unknown.
    std::vector<std::pair<ItemStack, const Item*>> items;
    for (const ItemStack& stack : RewardModel::Instance().ConvertToItem(row->showReward))
        if (const Item* item = ItemExtension::FindRow(stack.item_id)) items.emplace_back(stack, item);
    UIRows::FillGroupView<CommonItemView>(item_temple_.Get(), static_cast<int>(items.size()), [&](int i, CommonItemView* cell) {
        const auto& [stack, item] = items[static_cast<std::size_t>(i)];
        ItemExtension::SetSprite(cell->bg.Get(), ItemExtension::GetItemBg(*item), false);
        ItemExtension::SetSprite(cell->icon.Get(), ItemExtension::GetItemIcon(*item), true);
        ItemExtension::SetSprite(cell->role.Get(), ItemExtension::GetItemCharacterIcon(*item), true);
        // A chr of 0 hides the badge and 2 shows it.
        if (cell->role) PanelParts::SetShown(cell->role->gameObject(), item->chr > 0);
        PanelParts::SetText(cell->num.Get(), std::to_string(stack.count));
        // A count of 0 or less hides the number instead of showing it.
        if (cell->num) PanelParts::SetShown(cell->num->gameObject(), stack.count > 0);
        PanelParts::SetText(cell->name.Get(), item->name);
    });
    // A price of 6 gives "￥6" and 0 the free-claim text. OnbuyClick tests the price the same way,
    // so the label and the request agree.
    PanelParts::SetText(buy_text_.Get(), row->price != 0 ? "￥" + std::to_string(row->price) : std::string("免费领取"));
}

void SpringRechargeDetailPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(cover_.Get(), this, [this] { CloseSelf(); });
    UIInput::AddOnClickEvent(buy_.Get(), this, [this] { OnbuyClick(); });
}

// Sends at most one request: a purchase for a price other than 0, a free claim otherwise. If the
// needed proxy is missing, nothing is sent.
void SpringRechargeDetailPanel::OnbuyClick() {
    const Recharge* row = mData ? mData->data : nullptr;
    if (row && row->price != 0) {
        if (PurchaseProxy* purchase = ProxyManager::GetProxy<PurchaseProxy>()) purchase->Purchase(row->id, ShowRewardThenRefresh);
    } else if (row) {
        if (ActivityProxy* events = ProxyManager::GetProxy<ActivityProxy>())
            events->RequestActivityFreeRecharge(row->id, ShowRewardThenRefresh);
    }
    // Runs on every path without waiting for the answer, which ShowRewardThenRefresh handles
    // alone.
    CloseSelf();
}

std::vector<CommonItemView*> SpringRechargeDetailPanel::Cells() const { return RowsBeside(item_temple_.Get()); }

// Releases the part references only; mData keeps its row until InitUI sets it again.
void SpringRechargeDetailPanel::ClearUIComponents() {
    cover_.Reset();
    buy_.Reset();
    title_.Reset();
    detail_.Reset();
    buy_text_.Reset();
    icon_.Reset();
    item_temple_.Reset();
}

}  // namespace Norvane
