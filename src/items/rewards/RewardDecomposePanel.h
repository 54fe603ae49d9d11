#pragma once
// The rewards the server converted into other items: one line naming each converted reward and
// one cell per item received instead, merged by item id in the order of first appearance. A tap
// on the cover closes it.
//
// Parts by path below the panel: cover, decomposedList/decomposed_item_temple (a text),
// rewardList/reward_temple (a RewardItemView).
#include "sproto/Types.h"
#include "ui/panels/UIPanel.h"

#include <memory>
#include <vector>

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace SprotoType {
class ItemData;
}

namespace Norvane {

class RewardItemView;

class RewardDecomposePanelData : public UIPanelData {
public:
    std::vector<int> decomposed_ids;  // item ids of the converted rewards, in reward order
    std::vector<std::shared_ptr<SprotoType::ItemData>> items;  // what the conversions gave
};

class RewardDecomposePanel : public UIPanel {
public:
    static constexpr const char* NAME = "RewardDecomposePanel";

    void ProcessMsg(int eventId, QMsg* msg) override;
    void OncoverClick();

    // The items merged by id: counts added, in the order of each id's first record.
    static std::vector<std::shared_ptr<SprotoType::ItemData>> Merge(
        const std::vector<std::shared_ptr<SprotoType::ItemData>>& items);

    Engine::Button* cover = nullptr;
    Engine::Text* decomposed_item_temple = nullptr;
    RewardItemView* reward_temple = nullptr;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void ClearUIComponents() override;

private:
    std::shared_ptr<RewardDecomposePanelData> mData;
};

}  // namespace Norvane
