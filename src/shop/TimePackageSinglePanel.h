#pragma once
// The time-limited offer of exactly one pack: its text, reward cells, the countdown to the end
// of the offer, the prices and the buy button. Closes one frame later when the offer cannot be
// shown at opening, and at once when an update ends the offer; any other update leaves the pack
// shown at opening. Opened on Level2 by the main screen. Parts: cover, and below root (the
// cover's one sibling, so the blurred picture leaves the fill alone): help, label,
// items/item_temple, left_time, buy, org_price, org_price_icon, price.
#include "core/events/EventArgs.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <memory>

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace SprotoType {
class TimeLimitPackData;
}

namespace Norvane {

class CommonInfoView;
class CountDownView;
class RewardItemView;
struct Recharge;
struct TimeLimitPackPush;

class TimePackageSinglePanelData : public UIPanelData {};

class TimePackageSinglePanel : public UIPanel {
public:
    static constexpr const char* NAME = "TimePackageSinglePanel";

    void OnbuyClick();

    const Recharge* recharge() const { return recharge_; }
    Engine::Text* label() const;
    Engine::Text* orgPrice() const;
    Engine::GameObject* orgPriceIcon() const;
    Engine::Text* price() const;
    CountDownView* leftTime() const;
    Engine::Button* buy() const;
    std::vector<RewardItemView*> Cells() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnBeforeDestroy() override;
    void ClearUIComponents() override;

private:
    // False when the offer or its pack cannot be shown.
    bool Fill();
    void OnRechargeDataUpdate(int key, const EventArgs& args);
    Engine::Routine DelayClose();

    std::shared_ptr<SprotoType::TimeLimitPackData> info;
    const TimeLimitPackPush* data = nullptr;
    const Recharge* recharge_ = nullptr;
    std::shared_ptr<TimePackageSinglePanelData> mData;
    Engine::Ref<CommonInfoView> commonInfo_;
    Engine::Ref<Engine::Button> cover_;
    Engine::Ref<Engine::Button> help_;
    Engine::Ref<Engine::Text> label_;
    Engine::Ref<RewardItemView> item_temple;
    Engine::Ref<CountDownView> left_time;
    Engine::Ref<Engine::Button> buy_;
    Engine::Ref<Engine::Text> org_price;
    Engine::Ref<Engine::GameObject> org_price_icon;
    Engine::Ref<Engine::Text> price_;
};

}  // namespace Norvane
