#pragma once
// The frame of an event goods shop: the backdrop, the balances, the tabs and the goods cell
// templates an event's shop fills. UpdateInfo (the filling) is the event shop's; OncoverClick
// closes the shop with fade and may be replaced.
//
// Parts by path below the screen: cover (button), diamond_num, activity_money_num (texts), tags
// (TableGroup), fashion_tag, card_tag, item_tag (rectangles), suit_temple, other_temple,
// card_temple, item_temple (StoreGoodsView templates).
#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {
class Button;
class RectTransform;
class Text;
}  // namespace Engine

namespace SprotoType {
class ActivityGoodsData;
}

namespace Norvane {

struct ActivityGoods;
class StoreGoodsView;
class TableGroup;

class ActivityShopPanelData : public UIPanelData {};

class ActivityShopPanel : public UIPanel {
public:
    // Framework messages are not handled by the event shops: each is logged as an error.
    void ProcessMsg(int eventId, QMsg* msg) override;

    virtual void UpdateInfo() {}
    virtual void OncoverClick();

    // The goods cells made from a template: its siblings, the template left out.
    std::vector<StoreGoodsView*> Cells(StoreGoodsView* templ) const;

protected:
    // A goods record with its table row.
    using GoodsEntry = std::pair<std::shared_ptr<SprotoType::ActivityGoodsData>, const ActivityGoods*>;
    // Fills the template's group with one cell per entry, drawn as `type` (card, suit and outfit
    // cells as such, anything else as an item; a card's price in `cardPriceColor`); a tapped
    // cell calls `open` with its entry.
    void FillGoods(StoreGoodsView* templ, const std::vector<GoodsEntry>& group, int type, int eventId,
                   Engine::Color cardPriceColor, const std::function<void(const GoodsEntry&)>& open);

    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void ClearUIComponents() override;

    std::shared_ptr<ActivityShopPanelData> mData;
    Engine::Ref<Engine::Button> cover;
    Engine::Ref<Engine::Text> diamond_num, activity_money_num;
    Engine::Ref<TableGroup> tags;
    Engine::Ref<Engine::RectTransform> fashion_tag, card_tag, item_tag;
    Engine::Ref<StoreGoodsView> suit_temple, other_temple, card_temple, item_temple;
};

}  // namespace Norvane
