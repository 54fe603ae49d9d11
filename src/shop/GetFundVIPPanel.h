#pragma once
// The fund purchase pop-up of one character: what the fund pays, on two pages that slide
// sideways (0.3 s), the normal or the discounted price marks with the discount's countdown, and
// the buy button. The row sold is decided at the tap: c + 4104 while the fund discount runs, else
// c + 4100 (the marks shown may be older). The pop-up stays open until the purchase pipeline
// hands over the items, which are shown in the reward box; then the open data's callback runs
// and the pop-up closes without fade. Opened at Level2 by the fund screen with a
// GetFundVIPPanelData.
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <functional>

namespace Engine {
class Button;
class GameObject;
class Image;
class RawImage;
class RectTransform;
class Text;
}  // namespace Engine

namespace Norvane {

class GetFundVIPPanelData : public UIPanelData {
public:
    int chrId = 0;                   // 1 to 4
    std::function<void()> callback;  // after a purchase is rewarded; may be empty
};

class GetFundVIPPanel : public UIPanel {
public:
    static constexpr int kNormalRowBase = 4100;    // + character
    static constexpr int kDiscountRowBase = 4104;  // + character
    static constexpr int kFundTextDocBase = 1610;  // + character
    static constexpr int kCountdownDoc = 1615;
    static constexpr int kFirstRewardIcon = 110305;
    static constexpr int kItemConstBase = 11005;    // + character: an item the fund pays
    static constexpr float kPageWidth = 750;
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr const char* kPayEffect = "Effect_Fund_PayButton";

    // Sprites of a character (empty outside 1 to 4).
    static std::string TitleSprite(int chrId);
    static std::string TipSprite(int chrId);
    // The recharge row a tap buys now.
    static int RechargeIdFor(int chrId);

    void ToRight();
    void ToLeft();
    void OnGetFundVIPBtnClick();
    void OnbackBtnClick();

    int chrId() const { return mData ? mData->chrId : 0; }
    Engine::GameObject* discount() const;
    Engine::GameObject* normal() const;
    Engine::Text* discounttime() const;
    Engine::Text* enterTipsDesc() const;
    Engine::Button* getFundVIPBtn() const;
    Engine::RectTransform* panel1() const;
    Engine::RectTransform* panel2() const;
    Engine::Image* titleIcon1() const;
    Engine::Image* enterTipIcon() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void ClearUIComponents() override;

private:
    void Slide(Engine::RectTransform* page, float x);
    void SlideTo(float page1X, float page2X);

    std::shared_ptr<GetFundVIPPanelData> mData;
    Engine::Ref<Engine::Button> backBtn_;
    Engine::Ref<Engine::RectTransform> panel1_;
    Engine::Ref<Engine::Image> titleIcon2_;
    Engine::Ref<Engine::Button> showReward1Btn_;
    Engine::Ref<Engine::Image> enterTipIcon_;
    Engine::Ref<Engine::Image> reward1bg_, reward1Icon_, reward2bg_, reward2Icon_, reward3bg_;
    Engine::Ref<Engine::RawImage> reward3Icon_;
    Engine::Ref<Engine::RectTransform> panel2_;
    Engine::Ref<Engine::Image> titleIcon1_;
    Engine::Ref<Engine::Text> enterTipsDesc_;
    Engine::Ref<Engine::Button> showReward2Btn_;
    Engine::Ref<Engine::Button> getFundVIPBtn_;
    Engine::Ref<Engine::GameObject> discount_, normal_;
    Engine::Ref<Engine::Image> discounttimebg_;
    Engine::Ref<Engine::Text> discounttime_;
};

}  // namespace Norvane
