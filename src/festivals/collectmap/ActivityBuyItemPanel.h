#pragma once
// The buy pop-up of the collect map's shop: one goods row (an item or a story card), its price in
// map fragments (`priceType` 0) or diamonds, the pieces left, a quantity selector for goods with
// `multiBuy`, and the purchase through the collect-map family. The price turns red while the
// balance is below it, and a purchase the balance cannot pay is refused with a toast and not sent.
// Goods not yet on sale (state 0) show `notOpen` and no buy button. The pop-up closes once the
// purchase is accepted.
//
// Parts by path below the screen: closeBtn, buyBtn (buttons); itemname, itemDesc, itemcount,
// buydesc, remainCount, notOpen (texts); itemRoot, itemicon (images); cardRoot with cards_2D;
// canBuy with selectNumber (a SelectNumberView).
#include "engine/Liveness.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Button.h"
#include "engine/GameObject.h"
#include "ui/widgets/SelectNumberView.h"

#include "festivals/ActivityDrawingGoodsModel.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <array>
#include <memory>

namespace Engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace SprotoType {
class ActivityDrawingData;
class ActivityDrawingGoodsData;
}  // namespace SprotoType

namespace Norvane {

class Cards2dView;
class PlayerInfoProxy;
class SelectNumberView;

class ActivityBuyItemPanelData : public UIPanelData {
public:
    ActivityDrawingGoods goods;
};

class ActivityBuyItemPanel : public UIPanel {
public:
    static constexpr const char* NAME = "ActivityBuyItemPanel";
    static constexpr int kDocLeft = 320;
    static constexpr int kDocFewFragments = 321;
    static constexpr int kDocFewDiamonds = 324;
    // The buy button's place with the quantity selector, and without it.
    static constexpr std::array<Engine::Vector3, 2> posConfig{Engine::Vector3{176.72f, -115.66f, 0},
                                                              Engine::Vector3{56, -115.66f, 0}};

    void ProcessMsg(int eventId, QMsg* msg) override;

    void RefreshData();
    void ShowItemInfo();
    void ShowCardInfo();
    void OnValueChanged(int value);
    void OnBuyBtnClick();
    void OnCloseBtnClick();

    int buyCount = 1;

    Engine::Button* buyBtn() const { return buyBtn_.Get(); }
    Engine::Button* closeBtn() const { return closeBtn_.Get(); }
    Engine::Text* itemname() const { return itemname_.Get(); }
    Engine::Text* itemDesc() const { return itemDesc_.Get(); }
    Engine::Text* itemcount() const { return itemcount_.Get(); }
    Engine::Text* buydesc() const { return buydesc_.Get(); }
    Engine::Text* remainCount() const { return remainCount_.Get(); }
    Engine::Text* notOpen() const { return notOpen_.Get(); }
    Engine::Image* itemRoot() const { return itemRoot_.Get(); }
    Engine::Image* cardRoot() const { return cardRoot_.Get(); }
    Engine::GameObject* canBuy() const { return canBuy_.Get(); }
    SelectNumberView* selectNumber() const { return selectNumber_.Get(); }

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void ClearUIComponents() override;

private:
    bool InDiamonds() const;
    std::int64_t Balance() const;
    void ShowPrice(std::int64_t amount);
    void PlaceBuyButton(bool withSelector);

    std::shared_ptr<ActivityBuyItemPanelData> mData;
    std::shared_ptr<SprotoType::ActivityDrawingGoodsData> _GoodsData;
    std::shared_ptr<SprotoType::ActivityDrawingData> _DrawingMapData;
    PlayerInfoProxy* _playerInfo = nullptr;
    Engine::Ref<Engine::Button> closeBtn_, buyBtn_;
    Engine::Ref<Engine::Text> itemname_, itemDesc_, itemcount_, buydesc_, remainCount_, notOpen_;
    Engine::Ref<Engine::Image> itemRoot_, itemicon_, cardRoot_;
    Engine::Ref<Engine::RectTransform> cards_2D_;
    Engine::Ref<Cards2dView> tile_;
    Engine::Ref<Engine::GameObject> canBuy_;
    Engine::Ref<SelectNumberView> selectNumber_;
    Engine::Liveness liveness_;
};

}  // namespace Norvane
