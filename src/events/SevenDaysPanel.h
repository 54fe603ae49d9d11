#pragma once
// The seven-days event: three task rows per open day (tabs for days 1 to 7; the days not open
// yet are locked), the score that pays for spins of an eight-prize wheel, and the final reward
// chosen from four once the server allows it. All state is the grab-bag service's
// (RecurringEvents); task and seven-days pushes redraw the rows, the score and the final reward.
//
// A spin runs a counter over the unreceived slots only, eight full turns and then onto the prize
// (or one slot short, stepping onto the prize 0.3 s of real time later; the draw comes from
// Engine::Random). Slots without a server record are hidden and never take part in a spin. The
// last prize shows without a spin.
#include "engine/Ref.h"
#include "engine/Tween.h"
#include "events/SevenDaysModel.h"
#include "sproto/Types.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <optional>
#include <vector>

namespace Engine {
class Animator;
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace SprotoType {
class ItemData;
}

namespace Norvane {

class SevenDaysRewardItem;
class SevenLotteryItem;
class TableGroup;

class SevenDaysPanelData : public UIPanelData {
public:
    int activityId = 0;
};

class SevenDaysPanel : public UIPanel {
public:
    static constexpr int kSlots = 8;
    static constexpr int kNoScoreText = 266;
    static constexpr int kLockedDayText = 267;
    static constexpr int kSelectSound = 4523;
    static constexpr int kWinSound = 4524;
    static constexpr const char* kWinEffect = "Effect_SevenDaysPanel_Item";
    static constexpr const char* kLotteryEffect = "Effect_LotteryBtn";
    static constexpr const char* kFinalEffect = "Effect_GetFinalRewardBtn";

    using Items = sproto::RecordList<SprotoType::ItemData>;

    void OpenDay(int index);
    void OnRewardTableClick(int index);
    void OnLotteryBtnClick();
    void OnGetFinalRewardBtnClick();
    void RefreshLotteryPanel();
    void SetLotterySelected(int k);
    void ShowLotteryGetRewardEffect(int k);

    int CurrentDay() const { return CurrentDay_; }
    int ActivedDays() const { return ActivedDays_; }
    int LotteryCount() const { return LotteryCount_; }
    int lastLotterySelected() const { return lastLotterySelected_; }
    const std::vector<int>& lotterySlots() const { return lotterySlots_; }
    SevenLotteryItem* lotteryItem(int k) const;
    SevenDaysRewardItem* taskRow(int k) const;
    TableGroup* tableGroup() const;
    Engine::GameObject* lotteryRoot() const;
    Engine::GameObject* eventMask() const;
    Engine::Text* lotteryNum() const;
    Engine::Text* lotteryOwnNum() const;
    Engine::Text* countdown() const;
    Engine::GameObject* finalReward() const;
    Engine::GameObject* finalReceived() const;
    // The counter of the running spin (its last value once it stopped), and where it runs to.
    float spinCounter() const { return counter_; }
    int spinTarget() const { return spinTarget_; }

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void ClearUIComponents() override;

private:
    void OnSevenDaysDataUpdate(int key, const EventArgs& args);
    void RefreshLotteryCost();
    void RefreshScore();
    void RefreshFinalRewardState();
    void RefreshCountdown();
    void OnLotteryReply(const Items& items, int slot);
    void ShowPrize(const Items& items);
    void Spin(int position, Items items);
    Engine::Routine StepOntoPrize(int position, Items items);
    Engine::Routine OpenDayLater(int index);
    int PositionOf(int slotIndex) const;

    Engine::Ref<Engine::Animator> animator;
    int lastLotterySelected_ = -1;
    std::vector<Engine::Ref<SevenLotteryItem>> lotteryItems;
    int round = 8;
    float roundTime = 5.0f;
    int LotteryCount_ = 8;
    std::vector<int> lotterySlots_;
    int CurrentDay_ = 1;
    std::optional<SevenDays> CurrentData;
    int ActivedDays_ = 1;
    Engine::TweenRef _t_countdown;
    Engine::TweenRef spin_;
    float counter_ = 0;
    int spinTarget_ = 0;
    std::shared_ptr<SevenDaysPanelData> mData;
    Engine::Ref<Engine::GameObject> finalReward_;
    Engine::Ref<Engine::Button> getFinalRewardBtn_;
    Engine::Ref<Engine::GameObject> finalReceived_;
    Engine::Ref<Engine::GameObject> lotteryRoot_;
    Engine::Ref<Engine::Text> lotteryNum_;
    Engine::Ref<Engine::Button> lotteryBtn_;
    Engine::Ref<Engine::Text> countdown_;
    Engine::Ref<Engine::Button> tipsBtn_;
    Engine::Ref<Engine::Text> lotteryOwnNum_;
    std::vector<Engine::Ref<SevenDaysRewardItem>> taskRows_;
    Engine::Ref<Engine::Button> backBtn_;
    Engine::Ref<Engine::Button> homeBtn_;
    Engine::Ref<TableGroup> tableGroup_;
    Engine::Ref<Engine::GameObject> eventMask_;
};

}  // namespace Norvane
