/*
 * Shows one Recharge row as a pop-up with its picture, description, price and contents, and starts
 * its purchase. Open puts the row into the panel data, InitUI binds the parts and fills them from
 * it, and RegisterUIEvent connects the cover and the buy button. Buying passes only the product id
 * to PurchaseProxy and closes the panel, so the payment goes on without it.
 */
#include "shop/RechargeDetailPanel.h"

#include "ui/panels/PanelParts.h"
#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/rewards/RewardItemView.h"
#include "protocol/SprotoType/ItemData.h"
#include "shop/PurchaseProxy.h"
#include "shop/RechargeModel.h"
#include "shop/RechargeRewards.h"
#include "ui/widgets/GroupRows.h"
#include "tables/RewardModel.h"
#include "ui/atlas/AtlasManager.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/UIInput.h"
#include "ui/widgets/UIRows.h"

namespace Norvane {

NORVANE_REGISTER_PANEL(RechargeDetailPanel)

void RechargeDetailPanel::Open(const Recharge& row) {
    auto data = std::make_shared<RechargeDetailPanelData>();
    // Only the address is kept, so the row must outlive the panel: pass a row of the loaded table,
    // not a local copy.
    data->data = &row;
    UIMgr::OpenPanel<RechargeDetailPanel>(UILevel::Level3, data);
}

void RechargeDetailPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<RechargeDetailPanelData>(data);
    // Missing data, or data of another kind, becomes an empty set, so mData is never null below
    // and the case ends at the check for a row.
    if (!mData) mData = std::make_shared<RechargeDetailPanelData>();
    Engine::GameObject* go = gameObject();
    cover_ = PanelParts::Get<Engine::Button>(go, "cover");
    title_ = PanelParts::Get<Engine::Text>(go, "title");
    package_icon = PanelParts::Get<Engine::Image>(go, "package_icon");
    package_detail = PanelParts::Get<Engine::Text>(go, "package_detail");
    item_temple = PanelParts::Get<RewardItemView>(go, "items/item_temple");
    buy_ = PanelParts::Get<Engine::Button>(go, "buy");
    price_ = PanelParts::Get<Engine::Text>(go, "price");
    // Hidden before the early return, so the bare template does not show when there is no product.
    if (item_temple) item_temple->gameObject()->SetActive(false);

    const Recharge* row = mData->data;
    if (!row) {
        ShowLog("opened without a product");
        return;
    }
    PanelParts::SetText(title_.Get(), row->name);
    if (Engine::Image* icon = package_icon.Get()) {
        AtlasManager* atlas = AtlasManager::Instance();
        // Without an atlas or a sprite for this id the image is left as it was. The native size is
        // applied last because it depends on the sprite just set.
        if (auto sprite = atlas ? atlas->GetIconById(row->icon) : nullptr) {
            icon->SetSprite(sprite->name, sprite->size);
            icon->SetNativeSize();
        }
    }
    PanelParts::SetText(package_detail.Get(), row->desc);
    PanelParts::SetText(price_.Get(), "￥" + std::to_string(row->price));
    const std::vector<ItemStack> items = RewardModel::Instance().ConvertToItem(row->showReward);
    // The lambda refers to the local item list, so the cells must be filled before InitUI returns;
    // a fill spread over later frames would read a destroyed vector.
    UIRows::FillGroupView<RewardItemView>(item_temple.Get(), static_cast<int>(items.size()),
                                              [&](int i, RewardItemView* cell) {
                                                  auto item = std::make_shared<SprotoType::ItemData>();
                                                  item->set_item_id(items[i].item_id);
                                                  item->set_count(items[i].count);
                                                  cell->Init(item);
                                              });
}

void RechargeDetailPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(cover_.Get(), this, [this] { CloseSelf(true); });
    UIInput::AddOnClickEvent(buy_.Get(), this, [this] { OnbuyClick(); });
}

void RechargeDetailPanel::OnbuyClick() {
    // Taken before the panel closes. Without a product or the service nothing is bought, yet the
    // panel still closes.
    const Recharge* bought = row();
    if (bought)
        if (PurchaseProxy* purchase = ProxyManager::GetProxy<PurchaseProxy>()) purchase->Purchase(bought->id);
    CloseSelf();
}

void RechargeDetailPanel::OnReceivedRecharge(const std::shared_ptr<sproto::Record>& reply) {
    // The callback may run after the panel is gone. The reference then yields null and the call is
    // skipped, where a captured this would dangle.
    Engine::Ref<RechargeDetailPanel> self(this);
    RechargeRewards::ShowRechargeReply(reply, [self] {
        if (RechargeDetailPanel* panel = self.Get()) panel->CloseSelf(true);
    });
}

std::vector<RewardItemView*> RechargeDetailPanel::Cells() const { return RowsBeside(item_temple.Get()); }

void RechargeDetailPanel::ClearUIComponents() {
    cover_.Reset();
    title_.Reset();
    package_icon.Reset();
    package_detail.Reset();
    item_temple.Reset();
    buy_.Reset();
    price_.Reset();
}

Engine::Button* RechargeDetailPanel::cover() const { return cover_.Get(); }
Engine::Button* RechargeDetailPanel::buy() const { return buy_.Get(); }
Engine::Text* RechargeDetailPanel::title() const { return title_.Get(); }
Engine::Text* RechargeDetailPanel::packageDetail() const { return package_detail.Get(); }
Engine::Text* RechargeDetailPanel::price() const { return price_.Get(); }

}  // namespace Norvane
