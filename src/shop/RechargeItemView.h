#pragma once
// One product row of the recharge screen: icon, name, price ("￥" and the yuan), the hot badge,
// and per sale group the purchases left (gift packs, event bags: sold out at 0, the badge faded),
// the diamond count and the first-purchase bonus (diamond packs). Its effects are ordered above
// the screen that shows it.
//
// Parts by path below the row: info, icon, name, num_root/num, price, first_pay/first_pay_num,
// sold_out, best_sell, button (the row's tap).
#include "engine/Component.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Norvane {

struct Recharge;
class UIPanel;

class RechargeItemView : public Engine::Component {
public:
    static constexpr const char* TypeName = "Norvane.RechargeItemView";
    static constexpr float kSoldOutAlpha = 0.6f;
    // The hot badge's pictures: `hot` 2, any other positive value.
    static constexpr const char* kOfferBadge = "recharge_img_Offer05";
    static constexpr const char* kBestSellerBadge = "Recharge_img_bestseller";

    // Fills the row from a product of the recharge screen's groups (1, 2, 3, 6).
    void Init(const Recharge& data, UIPanel* panel);

    const Recharge* data = nullptr;
    Engine::Text* info = nullptr;
    Engine::Image* icon = nullptr;
    Engine::Text* name = nullptr;
    Engine::Text* num = nullptr;
    Engine::Text* price = nullptr;
    Engine::GameObject* first_pay = nullptr;
    Engine::Text* first_pay_num = nullptr;
    Engine::GameObject* sold_out = nullptr;
    Engine::Image* best_sell = nullptr;
    Engine::Button* button = nullptr;

protected:
    void Awake() override { Bind(); }
    bool WantsFrameUpdates() const override { return false; }

private:
    void Bind();
    bool bound_ = false;
};

}  // namespace Norvane
