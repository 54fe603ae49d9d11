/*
 * Shows a list of goods beside two balances and opens a purchase panel when a row is clicked.
 * InitUI binds the widgets and starts the list with zero rows; OnShow then builds _listData and
 * gives the list its row count. Row callbacks look up _listData by index, so the data and the
 * count have to change together. Player and map events re-read the balances, and a map event also
 * refreshes the rows on screen without rebuilding _listData.
 */
#include "festivals/collectmap/CollectMapShopPanel.h"

#include "ui/panels/PanelParts.h"
#include "core/events/GameSystemEvents.h"
#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/Text.h"
#include "festivals/ActivityDrawingGoodsModel.h"
#include "festivals/collectmap/ActivityBuyItemPanel.h"
#include "navigation/GameActivityProxy.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/ActivityDrawingData.h"
#include "protocol/SprotoType/ActivityDrawingGoodsData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/CommonInfoView.h"
#include "ui/widgets/UIEffects.h"

#include <algorithm>

namespace Norvane {

NORVANE_REGISTER_PANEL(CollectMapShopPanel)

void CollectMapShopPanel::ProcessMsg(int eventId, QMsg*) {
    Engine::Log::Error("[ {0}:]ProcessMsg {1} is not implemented", NAME, eventId);
}

// Sorts a copy, leaving the model's own order alone. Higher sort values come first and ties keep
// model order: 1, 3, 3 becomes 3, 3, 1, with the two 3s in their original sequence.
std::vector<ActivityDrawingGoods> CollectMapShopPanel::SortedGoods() {
    auto goods = ActivityDrawingGoodsModel::Instance().GetAll();
    std::stable_sort(goods.begin(), goods.end(),
                     [](const ActivityDrawingGoods& a, const ActivityDrawingGoods& b) { return a.sort > b.sort; });
    return goods;
}

void CollectMapShopPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<CollectMapShopPanelData>(data);
    // Covers missing data as well as a failed conversion, so mData is non-null from here on.
    if (!mData) mData = std::make_shared<CollectMapShopPanelData>();
    CommonInfoView::CreateCommonInfo(CommonInfoConfig(CommonInfoConfig::BackOnly, [this] { OnbackBtnClick(); }), transform());
    UIEffects::InitPanelEffect(transform(), LayerSortIndex());
    money1Count_ = PanelParts::Get<Engine::Text>(this, "money1Count");
    money2Count_ = PanelParts::Get<Engine::Text>(this, "money2Count");
    loopListView_ = PanelParts::List(this, "loopListView", {600, 900});
    CMRewardListData::EnsureTemplates(loopListView_.Get());
    if (loopListView_)
        loopListView_->InitListView(0, [this](Engine::LoopListView* view, int index) {
            return CMRewardListData::NewLine(view, _listData, index,
                                             [this](int i, const std::any& row) { OnItemClick(i, row); });
        });
    activityProxy = ProxyManager::GetProxy<GameActivityProxy>();
}

void CollectMapShopPanel::RegisterUIEvent() {
    subscriptions_.Listen<&CollectMapShopPanel::OnPlayerDataUpdate>(GameSystemEvents::OnPlayerDataUpdate, this);
    subscriptions_.Listen<&CollectMapShopPanel::OnDrawingMapDataUpdate>(GameSystemEvents::OnDrawingMapDataUpdate, this);
}

void CollectMapShopPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    RefreshMoney();
    _listData = CMRewardListData::Build(SortedGoods());
    if (loopListView_) {
        loopListView_->SetListItemCount(static_cast<int>(_listData.size()));
        loopListView_->RefreshAllShownItem();
    }
}

void CollectMapShopPanel::ClearUIComponents() {
    money1Count_.Reset();
    money2Count_.Reset();
    loopListView_.Reset();
}

// Fetches the map data anew on each call, so DrawingMapData becomes null once there is no current
// event. A balance whose source is null is skipped and its label keeps the previous text.
void CollectMapShopPanel::RefreshMoney() {
    CollectMapEvent* family = CollectMapEvent::Current();
    DrawingMapData = family ? family->GetDrawingMapData() : nullptr;
    const PlayerInfoProxy* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    if (player && player->playerInfo) PanelParts::SetText(money1Count_.Get(), std::to_string(player->playerInfo->diamond()));
    if (DrawingMapData) PanelParts::SetText(money2Count_.Get(), std::to_string(DrawingMapData->map_fragment_count()));
}

void CollectMapShopPanel::OnPlayerDataUpdate(int, const EventArgs&) { RefreshMoney(); }

void CollectMapShopPanel::OnDrawingMapDataUpdate(int, const EventArgs&) {
    Engine::Log::Error("OnDrawingMapDataUpdate");
    RefreshMoney();
    if (loopListView_) loopListView_->RefreshAllShownItemViews(-1);
}

void CollectMapShopPanel::OnbackBtnClick() { CloseSelf(); }

void CollectMapShopPanel::OnItemClick(int, const std::any& row) {
    // The pointer form of any_cast returns null for a row of another type instead of throwing.
    const auto* goods = std::any_cast<ActivityDrawingGoods>(&row);
    if (!goods) return;
    ShowLog(std::to_string(goods->showId));
    CollectMapEvent* family = CollectMapEvent::Current();
    auto state = family ? family->GetDrawingMapShopData(goods->id) : nullptr;
    // Goods without a state entry, or with state 2, do not open the purchase panel; a state of 1,
    // for example, does.
    if (!state || state->state() == 2) return;
    auto data = std::make_shared<ActivityBuyItemPanelData>();
    // Copied by value, so the purchase panel's data stays valid if _listData is rebuilt.
    data->goods = *goods;
    UIMgr::OpenPanel<ActivityBuyItemPanel>(UILevel::Level2, data);
}

}  // namespace Norvane
