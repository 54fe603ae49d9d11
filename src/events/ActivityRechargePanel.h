#pragma once
// The cumulative top-up: a summary of the nearest tier still to reach or to claim, the list of
// every tier (ActivityRechargeRewardItem rows), the event's time span and the optional extra
// reward with its claim button. The record and the claims are the grab-bag service's
// (RecurringEvents); its push redraws the summary and the rows. Without a record or without
// tiers the summary is empty and the time line is not written. Closing clears the event's badge
// once no tier is left to claim.
#include "engine/Ref.h"
#include "events/ActivityTotalRechargeModel.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <memory>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class LoopListView;
class LoopListViewItem;
class Text;
}  // namespace Engine

namespace SprotoType {
class ActivityTotalRechargeData;
}

namespace Norvane {

class CommonInfoView;
class SevenTaskRewardItem;

class ActivityRechargePanelData : public UIPanelData {};

class ActivityRechargePanel : public UIPanel {
public:
    static constexpr int kAllClaimedText = 1801;
    static constexpr int kClaimableText = 1802;
    static constexpr int kStillNeededText = 1803;
    static constexpr int kHelpText = 6530;

    // The time line of an event's span in the server's time zone.
    static std::string TimeText(std::int64_t start, std::int64_t end);

    void InitNearestReward();
    void OnGetBtnClick();

    Engine::LoopListView* loopListView() const;
    Engine::Text* summaryText() const;
    Engine::Text* noRewardText() const;
    SevenTaskRewardItem* summaryCell(int k) const;
    Engine::Text* timeText() const;
    Engine::GameObject* normalBlock() const;
    Engine::GameObject* extraBlock() const;
    Engine::Button* getBtn() const;
    Engine::GameObject* extraReceived() const;
    Engine::Text* extraName() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void OnClose() override;
    void ClearUIComponents() override;

private:
    Engine::LoopListViewItem* OnGetItemByIndex(Engine::LoopListView* listView, int index);
    void OnActivityRechargeDataUpdate(int key, const EventArgs& args);
    void RefreshExtra(const std::string& time);

    std::shared_ptr<SprotoType::ActivityTotalRechargeData> activityData;
    std::vector<ActivityTotalRecharge> rewards;
    std::vector<Engine::Ref<SevenTaskRewardItem>> summaryCells_;
    Engine::Ref<CommonInfoView> commonInfo_;
    Engine::Ref<Engine::LoopListView> loopListView_;
    Engine::Ref<Engine::Text> summaryText_;
    Engine::Ref<Engine::Text> noRewardText_;
    Engine::Ref<Engine::Button> tipsBtn_;
    Engine::Ref<Engine::GameObject> normal_;
    Engine::Ref<Engine::Text> timeText_;
    Engine::Ref<Engine::GameObject> extra_;
    Engine::Ref<Engine::Text> extraTimeText_;
    Engine::Ref<Engine::Text> extraName_;
    Engine::Ref<Engine::Button> getBtn_;
    Engine::Ref<Engine::GameObject> extraReceived_;
    bool shown_ = false;
};

}  // namespace Norvane
