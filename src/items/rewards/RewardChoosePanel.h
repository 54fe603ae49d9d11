#pragma once
// The choose-one panel: the four rewards a choose-one item lists (the Reward row named by the
// item's effect_1), one of which the player selects and confirms; the caller gets the slot
// number (1 to 4) and sends the request itself. Closing without confirming calls nothing.
//
// Parts by path below the panel: closeBtn, reward1 to reward4 (ChooseRewardItem), tips,
// confirmBtn.
#include "ui/panels/UIPanel.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace SprotoType {
class ItemData;
}

namespace Norvane {

class ChooseRewardItem;

class RewardChoosePanelData : public UIPanelData {
public:
    int ItemId = -1;  // the choose-one item
    std::string tips;
    std::function<void(int slot)> callback;
};

class RewardChoosePanel : public UIPanel {
public:
    static constexpr const char* NAME = "RewardChoosePanel";
    static constexpr int TipsDoc = 257;
    static constexpr int SlotCount = 4;

    void ProcessMsg(int eventId, QMsg* msg) override;

    void OnItem1Click() { Select(1); }
    void OnItem2Click() { Select(2); }
    void OnItem3Click() { Select(3); }
    void OnItem4Click() { Select(4); }
    void OnConfirmBtnClick();
    void OnCloseBtnClick();

    int choose = 1;
    std::array<ChooseRewardItem*, SlotCount> rewardItems{};
    std::vector<std::shared_ptr<SprotoType::ItemData>> itemDatas;

    Engine::Button* closeBtn = nullptr;
    Engine::Text* tips = nullptr;
    Engine::Button* confirmBtn = nullptr;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void ClearUIComponents() override;

private:
    void Select(int slot);

    std::shared_ptr<RewardChoosePanelData> mData;
};

}  // namespace Norvane
