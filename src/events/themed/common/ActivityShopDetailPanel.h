#pragma once
// The goods detail of an event shop: the goods' cell (item, story card or outfit), its
// description, the player's stock of an item, a count selector (1 to 99, never more than the
// balance affords), the total on the buy button and the remaining count. The buying itself is
// OnBuyClick, which each event's detail replaces; the backdrop closes the pop-up with fade.
// Opened at Level2 by a shop with the goods row and its server state.
//
// Parts by path below the screen: cover, buy, locked, number_setting_sub, number_setting_add,
// number_setting_subs, number_setting_adds (buttons); bg, infos, buttons, stock_content,
// number_setting, left_num_label (containers); title, stock, detail, number_setting_num, left_num
// (texts); item, card, fashion (StoreGoodsView cells); a PriceTagView below buy.
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <memory>

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace SprotoType {
class ActivityGoodsData;
}

namespace Norvane {

class PlayerInfoProxy;
class PriceTagView;
class StoreGoodsView;
struct ActivityGoods;

class ActivityShopDetailPanelData : public UIPanelData {
public:
    int activityId = 0;
    std::shared_ptr<SprotoType::ActivityGoodsData> info;
    const ActivityGoods* data = nullptr;
};

class ActivityShopDetailPanel : public UIPanel {
public:
    static constexpr int kMaxNumber = 99;
    // The festivals' goods details share one layout.
    static constexpr const char* kTemplate = "Resources/Blueprints/UI/ActivityShopDetailPanel";

    // Framework messages are not handled by the event shops: each is logged as an error.
    void ProcessMsg(int eventId, QMsg* msg) override;

    virtual void OnBuyClick() {}
    void OncoverClick();
    void SetNumber(int n);
    void Onnumber_setting_addClick() { SetNumber(number + 1); }
    void Onnumber_setting_subClick() { SetNumber(number - 1); }
    void Onnumber_setting_addsClick() { SetNumber(number + 10); }
    void Onnumber_setting_subsClick() { SetNumber(number - 10); }

    // The player's balance in a currency: 1 diamonds, 2 gold, 3 dust, else the event's coins.
    int Balance(int priceType) const;

    int number = 1;

    Engine::Button* buy() const;
    Engine::Button* locked() const;
    Engine::GameObject* number_setting() const;
    Engine::GameObject* stock_content() const;
    Engine::GameObject* left_num_label() const;
    Engine::Text* title() const;
    Engine::Text* stock() const;
    Engine::Text* detail() const;
    Engine::Text* number_setting_num() const;
    Engine::Text* left_num() const;
    StoreGoodsView* item() const;
    StoreGoodsView* card() const;
    StoreGoodsView* fashion() const;
    PriceTagView* priceTag() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void ClearUIComponents() override;

    std::shared_ptr<ActivityShopDetailPanelData> mData;
    std::shared_ptr<SprotoType::ActivityGoodsData> info;
    const ActivityGoods* data = nullptr;

private:
    PlayerInfoProxy* playerInfoProxy = nullptr;
    Engine::Ref<PriceTagView> priceTag_;
    Engine::Ref<Engine::Button> cover_, buy_, locked_, sub_, add_, subs_, adds_;
    Engine::Ref<Engine::GameObject> bg_, infos_, buttons_, stock_content_, number_setting_, left_num_label_;
    Engine::Ref<Engine::Text> title_, stock_, detail_, number_setting_num_, left_num_;
    Engine::Ref<StoreGoodsView> item_, card_, fashion_;
};

}  // namespace Norvane
