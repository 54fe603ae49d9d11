#pragma once
// The store's goods detail pop-up (Level2, with fade): one offer large, with its description,
// the player's stock of the item, the end of a running discount, a quantity choice (1 to 99,
// no more than the balance pays for, never below 1) and the buy button. Buying sends PBuyGoods
// and closes the pop-up at once; the reply announces the items with toasts, or opens the
// new-card pop-up for a story card. An offer priced 0 has no balance limit.
//
// Layout by the offer's Goods row: outfit (typeMain 1 with typeSub 1 or 3, or typeMain 2),
// story card (typeMain 5 with typeSub 1), item (every other offer).
//
// Parts by path below the pop-up: cover, bg, bg/title, bg/infos with card, fashion, item (goods
// cells), stock_content/stock, detail and activity_tips, bg/buttons with number_setting (num,
// sub, add, subs, adds), buy (label and its price tag) and locked.
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <memory>

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace SprotoType {
class GoodsData;
}

namespace Norvane {

class PlayerInfoProxy;
class PriceTagView;
class StoreGoodsView;
struct Goods;

class StoreDetailPanelData : public UIPanelData {
public:
    std::shared_ptr<SprotoType::GoodsData> goodsData;
};

class StoreDetailPanel : public UIPanel {
public:
    static constexpr const char* NAME = "StoreDetailPanel";
    static constexpr int kMaxNumber = 99;

    // Opens the pop-up for the offer (Level2, with fade).
    static void Open(const std::shared_ptr<SprotoType::GoodsData>& offer);

    void SetNumber(int number);
    void OnBuyClick();

    // Framework messages are not taken.
    void ProcessMsg(int eventId, QMsg* msg) override;

    std::shared_ptr<SprotoType::GoodsData> info;
    const Goods* data = nullptr;
    int number = 1;
    PlayerInfoProxy* playerInfoProxy = nullptr;
    PriceTagView* priceTag = nullptr;
    std::shared_ptr<StoreDetailPanelData> mData;

    Engine::Button* cover = nullptr;
    Engine::GameObject* bg = nullptr;
    Engine::Text* title = nullptr;
    Engine::GameObject* infos = nullptr;
    StoreGoodsView* card = nullptr;
    StoreGoodsView* fashion = nullptr;
    StoreGoodsView* item = nullptr;
    Engine::GameObject* stock_content = nullptr;
    Engine::Text* stock = nullptr;
    Engine::Text* detail = nullptr;
    Engine::Text* activity_tips = nullptr;
    Engine::GameObject* buttons = nullptr;
    Engine::GameObject* number_setting = nullptr;
    Engine::Text* number_setting_num = nullptr;
    Engine::Button* number_setting_sub = nullptr;
    Engine::Button* number_setting_add = nullptr;
    Engine::Button* number_setting_subs = nullptr;
    Engine::Button* number_setting_adds = nullptr;
    Engine::Button* buy = nullptr;
    Engine::Text* buy_label = nullptr;
    Engine::Button* locked = nullptr;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void ClearUIComponents() override;

private:
    StoreGoodsView* Cell(const char* path);
    void Describe();
};

}  // namespace Norvane
