#pragma once
// The coffee-house membership card: a card with a front and a back that the player flips (the
// flip button takes no taps until the turn has ended), sold through the shop's purchase pipeline
// (recharge row 5001; the rewards in the reward box) and, once owned, carrying the owner's
// nickname with no buy button. Opening it clears the red point of the event that offers it; the
// coffee-house push refreshes it at once.
// Parts: cardFront (Image) with cardInfo (Text), cardBack (Image), buyCoffeeVip (Button) with
// buyCoffeeVipLabel, turnOn (Button with an Image), haveVipDesc.
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <array>
#include <memory>

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace SprotoType {
class CafeData;
}

namespace Norvane {

class CoffeeHouseVipPanelData : public UIPanelData {};

class CoffeeHouseVipPanel : public UIPanel {
public:
    static constexpr const char* NAME = "CoffeeHouseVipPanel";
    static constexpr int kCardRecharge = 5001;
    static constexpr int kOwnerDoc = 301;
    static constexpr float kHalfTurnSeconds = 0.3f;
    static constexpr const char* kFrontEffect = "Effect_CardFront";
    static constexpr std::array<const char*, 2> turnonImageName{"Cafe_txt_Viewtheback", "Cafe_txt_backtofront"};

    bool isFront = true;

    void Buy();
    void Flip();
    void RefreshCard();

    Engine::Image* cardFront = nullptr;
    Engine::Image* cardBack = nullptr;
    Engine::Text* cardInfo = nullptr;
    Engine::Button* buyCoffeeVip = nullptr;
    Engine::Text* buyCoffeeVipLabel = nullptr;
    Engine::Button* turnOn = nullptr;
    Engine::GameObject* haveVipDesc = nullptr;
    Engine::GameObject* vipEffect = nullptr;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void ClearUIComponents() override;

private:
    std::shared_ptr<CoffeeHouseVipPanelData> mData;
    std::shared_ptr<SprotoType::CafeData> _CoffeeData;
};

}  // namespace Norvane
