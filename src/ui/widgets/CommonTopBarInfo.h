#pragma once
// The light top bar placed in a screen's template: gold and diamond counts, a home and a back
// button, and a swipe to the right from the left edge that closes the screen.
//
// Parts by path below the bar's object: diamondBtn (with its child "add"), moneyBtn, backBtn,
// homeBtn, diamondNum, moneyNum. Template values: canClickMoney, canClickDiamond, canClickPower,
// canSliderClose (only canClickDiamond is read). The back button is bound by the owning screen.
//
// The swipe: a press at 0 < x < 200 (the screen on top, no guide running, one touch) starts
// tracking; moving left of the press ends it; a release more than 350 pixels right of the press
// runs the close action while backBtn is active and enabled.
//
// The counts are the player's, read through the port InfoBarFacts (left as they are while none
// is provided).
#include "core/events/EventSubscriptions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Norvane {

class UIPanel;

class CommonTopBarInfo : public Engine::Component {
public:
    static constexpr const char* ComponentName = "CommonTopBarInfo";
    static constexpr float SwipeStartMax = 200;
    static constexpr float SwipeMinDistance = 350;
    static void RegisterType();

    bool canClickMoney = false;
    bool canClickDiamond = false;
    bool canClickPower = false;
    bool canSliderClose = false;

    void InitTopbar(UIPanel* panel, std::function<void()> closeAction, std::function<void()> backToMain);
    void RefreshData();
    void OnHomeBtnClick();
    void OnDiamondBtnClick();
    void OnMoneyBtnClick() {}
    void OnPowerBtnClick() {}
    void Clear();

    Engine::Button* diamondBtn() const { return diamondBtn_.Get(); }
    Engine::Button* moneyBtn() const { return moneyBtn_.Get(); }
    Engine::Button* backBtn() const { return backBtn_.Get(); }
    Engine::Button* homeBtn() const { return homeBtn_.Get(); }
    Engine::Text* diamondNum() const { return diamondNum_.Get(); }
    Engine::Text* moneyNum() const { return moneyNum_.Get(); }
    bool IsSlideRight() const { return isSlideRight_; }

    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Ref<UIPanel> parentPanel_;
    bool hasParentPanel_ = false;
    std::function<void()> _closeAction;
    std::function<void()> _backToMain;
    bool isSlideRight_ = false;
    Engine::Vector2 mouseDownPos_;
    Engine::Ref<Engine::Button> diamondBtn_, moneyBtn_, backBtn_, homeBtn_;
    Engine::Ref<Engine::Text> diamondNum_, moneyNum_;
    EventSubscriptions subscriptions_;
};

}  // namespace Norvane
