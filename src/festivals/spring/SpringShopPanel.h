#pragma once
// The spring festival's exchange shop: the festival's goods in five groups by kind (items, story
// cards, outfit sets, single outfits, limited items), each sorted by the row's sort; the two
// outfit groups show only when they hold goods. A cell opens the spring goods detail; the shop
// redraws on player data and on every change of the festival's goods. Opened at Level2 by the hub
// once it has fetched the goods; closing tells the hub.
//
// Parts by path below the screen, besides the event shop's frame: diamond, gold, cracker (balance
// buttons without action), pages/activity_tag (rectangle), pages/activity_tag/limits/activity_temple
// (StoreGoodsView template), fashion_content (the layout root rebuilt once after opening).
#include "events/themed/common/ActivityShopPanel.h"

#include "sproto/Types.h"

#include <vector>

namespace Engine {
class GameObject;
}
namespace SprotoType {
class ActivityGoodsData;
}

namespace Norvane {

class ActivityProxy;
class StoreGoodsView;

// `activityGoods` (goods id to goods state) replaces the festival's held goods when given.
class SpringShopPanelData : public ActivityShopPanelData {
public:
    sproto::RecordMap<SprotoType::ActivityGoodsData> activityGoods;
};

class SpringShopPanel : public ActivityShopPanel {
public:
    static constexpr const char* NAME = "SpringShopPanel";

    void UpdateInfo() override;
    void OncoverClick() override;
    void OnBack();
    void OnTableClick(int index);

    // The cells on screen of a group template, in order.
    StoreGoodsView* itemTemplate() const;
    StoreGoodsView* cardTemplate() const;
    StoreGoodsView* suitTemplate() const;
    StoreGoodsView* otherTemplate() const;
    StoreGoodsView* limitTemplate() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnClose() override;
    void ClearUIComponents() override;

private:
    void OnDataUpdate(int key, const EventArgs& args);

    ActivityProxy* proxy = nullptr;
    int activityId = 17001;
    Engine::Ref<Engine::Button> diamond, gold, cracker;
    Engine::Ref<Engine::Text> gold_num, cracker_num;
    Engine::Ref<Engine::RectTransform> activity_tag;
    Engine::Ref<StoreGoodsView> activity_temple;
    Engine::Ref<Engine::GameObject> fashion_content;
};

}  // namespace Norvane
