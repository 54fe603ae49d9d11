#pragma once
// The monthly sign-in: a grid of six days a line, one cell per SignIn row of the event, where
// today is signed, an earlier missed day is made up at the price of the next make-up of the day,
// and the top reward and the counts of signed days show. All sign-in state is the grab-bag
// service's (RecurringEvents); the grid is redrawn when the server's sign-in push arrives.
//
// A make-up whose price row is missing shows no box and sends nothing (one log line). A claim
// refused with result 2801 closes the screen; other refusals leave it as it was.
#include "engine/Ref.h"
#include "events/DailyCheckPanelData.h"
#include "events/SignInModel.h"
#include "sproto/Types.h"
#include "ui/panels/UIPanel.h"

#include <vector>

namespace Engine {
class Button;
class Image;
class LoopListView;
class LoopListViewItem;
class Text;
}  // namespace Engine

namespace SprotoType {
class ItemData;
}

namespace Norvane {

class RecurringEvents;

class DailyCheckPanel : public UIPanel {
public:
    static constexpr int ItemCountPerRow = 6;
    static constexpr int kMakeUpText = 268;
    static constexpr int kNoMakeUpText = 269;
    static constexpr int kNoMakeUpTextWithCard = 270;

    using Items = sproto::RecordList<SprotoType::ItemData>;

    void RefreshPanel();
    void OnDailyChechRewardItemClick(int index, const std::any& clickData);

    const std::vector<SignIn>& dailyCheckData() const { return dailyCheckData_; }
    int activityId() const { return mData ? mData->activityId : 0; }
    Engine::LoopListView* loopListView() const;
    Engine::Text* toprewardNum() const;
    Engine::Text* toprewardname() const;
    Engine::Image* toprewardchricon() const;
    Engine::Text* totalsigndays() const;
    Engine::Text* totalsigndaysrewardnum() const;
    Engine::Image* notget() const;
    Engine::Image* havegot() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void ClearUIComponents() override;

private:
    Engine::LoopListViewItem* OnGetItemByIndex(Engine::LoopListView* listView, int index);
    void BuildLineTemplate();
    void RefreshTopReward(RecurringEvents& family);
    void OnSignInDataUpdate(int key, const EventArgs& args);
    void OnSignInReply(int result, const Items& items, const Items& extItems, bool today);
    void AskMakeUp(const SignIn& row, RecurringEvents& family);

    std::vector<SignIn> dailyCheckData_;
    int _CurIdex = -1;
    std::shared_ptr<DailyCheckPanelData> mData;
    Engine::Ref<Engine::Image> toprewardicon_;
    Engine::Ref<Engine::Image> toprewardchricon_;
    Engine::Ref<Engine::Image> toprewardhavegot_;
    Engine::Ref<Engine::Text> toprewardNum_;
    Engine::Ref<Engine::Text> toprewardname_;
    Engine::Ref<Engine::Text> totalsigndays_;
    Engine::Ref<Engine::Image> notget_;
    Engine::Ref<Engine::Text> totalsigndaysrewardnum_;
    Engine::Ref<Engine::Image> havegot_;
    Engine::Ref<Engine::LoopListView> loopListView_;
    Engine::Ref<Engine::Button> backBtn_;
    Engine::Ref<Engine::Button> homeBtn_;
};

}  // namespace Norvane
