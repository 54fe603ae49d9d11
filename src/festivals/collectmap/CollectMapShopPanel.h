#pragma once
// The collect map's shop: the goods, highest `sort` first, items three to a line and story cards
// two to a line, with the diamonds and map fragments held. Tapping goods on sale opens the buy
// pop-up; sold-out goods and goods the server sent no state for open nothing. The balances follow
// 2000 and 2022, and the shown cells redraw on 2022, so a purchase's sold-out mark shows at once.
//
// Parts by path below the screen: money1Count, money2Count (texts), loopListView.
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/LoopListView.h"

#include "festivals/CollectMapEvent.h"
#include "festivals/collectmap/CMRewardListData.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <vector>

namespace Engine {
class LoopListView;
class Text;
}  // namespace Engine

namespace Norvane {

class GameActivityProxy;
struct ActivityDrawingGoods;

class CollectMapShopPanelData : public UIPanelData {
public:
    CollectMapEvent::Goods data;
};

class CollectMapShopPanel : public UIPanel {
public:
    static constexpr const char* NAME = "CollectMapShopPanel";

    void ProcessMsg(int eventId, QMsg* msg) override;
    void OnbackBtnClick();
    void OnItemClick(int index, const std::any& row);
    void OnPlayerDataUpdate(int key, const EventArgs& args);
    void OnDrawingMapDataUpdate(int key, const EventArgs& args);

    // The shop's goods in list order: highest `sort` first.
    static std::vector<ActivityDrawingGoods> SortedGoods();

    Engine::Text* money1Count() const { return money1Count_.Get(); }
    Engine::Text* money2Count() const { return money2Count_.Get(); }
    Engine::LoopListView* loopListView() const { return loopListView_.Get(); }
    const std::vector<CMRewardListData>& lines() const { return _listData; }

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void ClearUIComponents() override;

private:
    void RefreshMoney();

    std::shared_ptr<CollectMapShopPanelData> mData;
    GameActivityProxy* activityProxy = nullptr;
    CollectMapEvent::Record DrawingMapData;
    std::vector<CMRewardListData> _listData;
    Engine::Ref<Engine::Text> money1Count_, money2Count_;
    Engine::Ref<Engine::LoopListView> loopListView_;
};

}  // namespace Norvane
