#pragma once
// One tier of the cumulative top-up list: "累计充值{score}" (Doc 1800), the tier's first three
// rewards, and by the tier's state the not-reached mark with the progress bar and "{score}/{need}",
// the claim button (with its effect) or the claimed mark. A claim shows the items in the reward
// box; the row changes when the server's push updates the record.
#include "engine/Ref.h"
#include "events/ActivityTotalRechargeModel.h"
#include "ui/widgets/ItemDataView.h"

#include <optional>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Norvane {

class SevenTaskRewardItem;

class ActivityRechargeRewardItem : public ItemDataView {
public:
    static constexpr const char* NAME = "ActivityRechargeRewardItem";
    static constexpr const char* kClaimEffect = "Effect_TaskCard_Reward";
    static constexpr int kTierText = 1800;

    std::optional<ActivityTotalRecharge> row;
    int sortingOrder = 1000;
    Engine::Ref<Engine::Text> scoreText;
    std::vector<Engine::Ref<SevenTaskRewardItem>> rewards;
    Engine::Ref<Engine::GameObject> notReach;
    Engine::Ref<Engine::Button> getBtn;
    Engine::Ref<Engine::GameObject> received;
    Engine::Ref<Engine::Image> progress;
    Engine::Ref<Engine::Text> progressText;

    std::string ComponentName() const override { return NAME; }
    void InitItem() override;
    // data: an ActivityTotalRecharge row.
    void SetItemData(const std::any& data, int index, int curIdx) override;
    void OnGetBtnClick();

    // Fills up to three reward cells with the reward's items, hiding cells without one.
    static void FillRewards(const std::vector<Engine::Ref<SevenTaskRewardItem>>& cells, int rewardId);
};

}  // namespace Norvane
