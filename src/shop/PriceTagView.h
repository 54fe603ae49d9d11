#pragma once
// The shop's price widget: a currency icon, the price (or the word for free, text 157) and,
// when there is one, the struck old price. The price turns red when the player's balance of the
// currency is below it (an equal balance is affordable). Currency types below 10 are the
// player's own (1 diamonds, 2 gold, 3 dust); 10 and above belong to one event (the port EventCurrencies).
//
//   tag->Init(1, -1, 50, PriceTagView::kDark);                 // 50 diamonds, no old price
//   tag->Init(*offer, *row, 2, PriceTagView::kLight);          // two pieces of a store offer
//   auto* tag = PriceTagView::Create(parent);                  // from "Prefabs/UI/Store/PriceTagView"
//
// Parts by path below the tag: icon, price, org_price.
#include "engine/Component.h"
#include "engine/Math.h"

#include <map>
#include <string>

namespace Engine {
class Image;
class Text;
class Transform;
}  // namespace Engine

namespace SprotoType {
class GoodsData;
}

namespace Norvane {

struct Goods;

// An opaque colour of 8-bit channels.
constexpr Engine::Color Rgb8(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }

class PriceTagView : public Engine::Component {
public:
    static constexpr const char* TypeName = "PriceTagView";
    static constexpr const char* kTemplate = "Prefabs/UI/Store/PriceTagView";
    static constexpr int kFreeText = 157;
    static constexpr Engine::Color kLight = Rgb8(242, 255, 255);
    static constexpr Engine::Color kDark = Rgb8(60, 86, 96);
    static constexpr Engine::Color kEvent = Rgb8(52, 60, 73);
    static constexpr Engine::Color RED_COLOR = Rgb8(255, 54, 54);

    // A tag made from its template under `parent` (a plain tag when the template is missing).
    static PriceTagView* Create(Engine::Transform* parent);

    // The basic form: priceBefore below 1 hides the old price.
    void Init(int priceType, int priceBefore, int priceNow, Engine::Color normalColor);
    // `num` pieces of a store offer, with a running discount (on_sale 1 or 2) paid at priceOnsale
    // (when 0 or more) with priceNow struck.
    void Init(const SprotoType::GoodsData* info, const Goods* data, int num, Engine::Color normalColor);
    // The event form: no old price.
    void InitForActivity(int activityId, int priceType, int priceNum, Engine::Color normalColor);

    // The currency icons of the player's own currencies.
    std::map<int, std::string> iconRes{
        {1, "Com_icon_money_dimond"}, {2, "Com_icon_money_money"}, {3, "Com_icon_money_dust"}};

    Engine::Image* icon = nullptr;
    Engine::Text* price = nullptr;
    Engine::Text* org_price = nullptr;

    // The tween id a destroyed tag stops ("fix_layout"; none of the system's tweens carries it).
    static constexpr const char* kFixLayoutTween = "fix_layout";

protected:
    void Awake() override { Bind(); }
    void OnDestroy() override;
    bool WantsFrameUpdates() const override { return false; }

private:
    void Bind();
    void SetIcon(const std::string& sprite);
    void SetPrice(int amount, int balance, Engine::Color normalColor);
    void FitPrice();
    bool bound_ = false;
};

}  // namespace Norvane
