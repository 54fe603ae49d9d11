#pragma once
// The first-purchase gift pop-up (event 5001): the gift's items and the chat skin it adds, read
// from the event row's settings. Before the first purchase its button leads to the recharge
// screen; afterwards the same button claims the gift through the recharge service, whose reply
// closes the pop-up and shows the reward box. Opened on Level1 by the main screen and on Level2
// by the jump hub. Parts: cover, bubble_name, reward_names, reward_nums, items/item_temple (a
// reward cell), ok with ok_text.
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace SprotoType {
class ItemData;
}

namespace Norvane {

class RewardItemView;

class FirstRechargePanelData : public UIPanelData {};

class FirstRechargePanel : public UIPanel {
public:
    static constexpr const char* NAME = "FirstRechargePanel";
    static constexpr int kEvent = 5001;
    static constexpr int kSound = 4534;
    static constexpr const char* kReceive = "FirstRecharge_txt_receive";
    static constexpr const char* kTopUp = "FirstRecharge_txt_topup";

    // The event row's settings: the Reward rows of the gift and of the chat skin.
    struct RewardInfo {
        int gift_reward_id = 0;
        int msgSkin_reward_id = 0;
    };
    // Reads the settings text; none when it is not a JSON object with both ids as integers.
    static std::optional<RewardInfo> ReadRewardInfo(const std::string& effectValue);

    void OncoverClick();
    void OnokClick();

    Engine::Text* bubbleName() const;
    Engine::Text* rewardNames() const;
    Engine::Text* rewardNums() const;
    Engine::Image* okText() const;
    Engine::Button* ok() const;
    const std::vector<std::shared_ptr<SprotoType::ItemData>>& giftItems() const { return gift_; }
    std::vector<RewardItemView*> Cells() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void ClearUIComponents() override;

private:
    std::shared_ptr<FirstRechargePanelData> mData;
    std::vector<std::shared_ptr<SprotoType::ItemData>> gift_;
    Engine::Ref<Engine::Button> cover_;
    Engine::Ref<Engine::Text> bubble_name;
    Engine::Ref<Engine::Text> reward_names;
    Engine::Ref<Engine::Text> reward_nums;
    Engine::Ref<RewardItemView> item_temple;
    Engine::Ref<Engine::Button> ok_;
    Engine::Ref<Engine::Image> ok_text;
};

}  // namespace Norvane
