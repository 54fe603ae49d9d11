#pragma once
// The goods cell: one offer with its picture, rarity background, character badge, amount badge,
// price tag and its sold-out, locked and sale marks. One fill per layout; a store layout starts
// with the store fill (InitCommon), an event layout with the event fill (InitActivityCommon).
// The cell binds no tap of its own: its filler binds `button`.
//
// Store offers: state 1 on sale, 0 sold out (no taps), -1 locked (taps taken). Event offers:
// 1 on sale, 2 sold out (taps taken), 0 locked (no taps). The price tag shows only on sale and is
// made anew by every fill. A rarity or character without a sprite of the layout shows none; an
// offer without a Goods row (or whose sold row is missing) is logged and left as the fill found it.
//
// Parts by path below the cell: bg, icon, card_reference, role, num (its parent is the badge),
// name, price_mark, owned_num, button; sale, locked and sold_out only where the template has them.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

#include <map>
#include <memory>
#include <string>

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace SprotoType {
class ActivityGoodsData;
class GoodsData;
}  // namespace SprotoType

namespace Norvane {

class PriceTagView;
class UIPanel;
struct Goods;

// What a cell shows of an event shop's goods row.
struct ActivityGoodsFields {
    int showId = 0;  // the item, outfit or story card sold
    int priceType = 0;
    int price = 0;
    int amountTag = 0;
};

class StoreGoodsView : public Engine::Component {
public:
    static constexpr const char* TypeName = "StoreGoodsView";
    static constexpr const char* kSaleSprite = "Shop_img_Offer04";
    using Offer = std::shared_ptr<SprotoType::GoodsData>;

    // For a cell that only shows its goods (a detail's): binds it and hides a button below it,
    // which has nothing to do there.
    void ShowOnly();

    // ---- store layouts ----
    void InitRecommondItem(const Offer& goods);
    void InitRecommondFashion(const Offer& goods);
    void InitCatShop(const Offer& goods);
    void InitSecretItem(const Offer& goods);
    void InitDustCard(const Offer& goods, UIPanel* panel);
    void InitDustOther(const Offer& goods);
    void InitFashionSuit(const Offer& goods);
    void InitFashionNormal(const Offer& goods);
    void InitDetailFashion(const Offer& goods);
    void InitDetailCard(const Offer& goods, UIPanel* panel);
    void InitDetailItem(const Offer& goods);
    // The store fill; false (logged) when the offer has no Goods row.
    bool InitCommon(const Offer& goods);

    // ---- event layouts ----
    void InitActivityItem(int activityId, const SprotoType::ActivityGoodsData& info, const ActivityGoodsFields& data);
    void InitActivityCard(int activityId, const SprotoType::ActivityGoodsData& info, const ActivityGoodsFields& data,
                          Engine::Color normalColor);
    void InitActivityFashionSuit(int activityId, const SprotoType::ActivityGoodsData& info, const ActivityGoodsFields& data);
    void InitActivityFashionNormal(int activityId, const SprotoType::ActivityGoodsData& info,
                                   const ActivityGoodsFields& data);
    void InitActivityCommon(int activityId, const SprotoType::ActivityGoodsData& info, const ActivityGoodsFields& data,
                            Engine::Color normalColor);

    // The Goods row of the last store fill (none before one).
    const Goods* GetGoods() const { return data; }

    std::map<int, std::string> roleNameRes{
        {1, "Com_icon_role_tavin"}, {2, "Com_icon_role_quen"}, {3, "Com_icon_role_mirel"}, {4, "Com_icon_role_sorra"}};

    Engine::Image* bg = nullptr;
    Engine::Image* icon = nullptr;
    Engine::GameObject* card_reference = nullptr;
    Engine::Image* role = nullptr;
    Engine::Text* num = nullptr;
    Engine::Text* name = nullptr;
    Engine::Image* sale = nullptr;  // may be absent
    Engine::GameObject* price_mark = nullptr;
    Engine::GameObject* locked = nullptr;    // may be absent
    Engine::GameObject* sold_out = nullptr;  // may be absent
    Engine::Text* owned_num = nullptr;
    Engine::Button* button = nullptr;
    Engine::Ref<PriceTagView> price_tag;
    Offer info;
    const Goods* data = nullptr;
    Engine::Ref<UIPanel> panel;
    Engine::Ref<Engine::GameObject> secretEfx;
    int activity = 0;  // the event of the last event fill
    int activityState = 0;
    ActivityGoodsFields activityData;

protected:
    void Awake() override { Bind(); }
    bool WantsFrameUpdates() const override { return false; }

private:
    using SpriteMap = std::map<int, std::string>;
    void Bind();
    PriceTagView* NewPriceTag(bool shown);
    void ShowAmount(int amountTag);
    void SetBackground(const SpriteMap& byRarity, int rarity, bool nativeSize = false);
    void SetBadge(int chr);
    void ShowItemIcon(int itemId, bool nativeSize = true);
    void ShowOutfitIcon(int outfitId, bool nativeSize = true);
    void AddCardTile(int cardId, UIPanel* sortBy, int sorting);
    void Effect(const char* effectName, Engine::GameObject* parent, UIPanel* sortBy);
    void StorePrice(Engine::Color color);
    bool bound_ = false;
};

}  // namespace Norvane
