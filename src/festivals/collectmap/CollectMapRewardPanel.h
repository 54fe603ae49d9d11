#pragma once
// The collect map's prize preview: what the cat feeding can give, items three to a line and
// story cards two to a line, in table order, with a help text.
//
// Parts by path below the screen: backBtn, helpBtn, loopListView.
#include "engine/Ref.h"
#include "engine/ui/LoopListView.h"

#include "festivals/ActivityDrawingLotteryShowModel.h"
#include "festivals/collectmap/CMRewardListData.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <vector>

namespace Engine {
class Button;
class LoopListView;
}  // namespace Engine

namespace Norvane {

class CollectMapRewardPanelData : public UIPanelData {};

class CollectMapRewardPanel : public UIPanel {
public:
    static constexpr const char* NAME = "CollectMapRewardPanel";
    static constexpr int kDocHelp = 6527;

    void ProcessMsg(int eventId, QMsg* msg) override;
    void OnBackBtnClick();
    void OnHelpBtnClick();
    void OnItemClick(int index, const std::any& data);

    Engine::LoopListView* loopListView() const { return loopListView_.Get(); }
    const std::vector<CMRewardListData>& lines() const { return _listData; }

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void ClearUIComponents() override;

private:
    std::shared_ptr<CollectMapRewardPanelData> mData;
    std::vector<ActivityDrawingLotteryShow> _lotteryReward;
    std::vector<CMRewardListData> _listData;
    Engine::Ref<Engine::Button> backBtn_, helpBtn_;
    Engine::Ref<Engine::LoopListView> loopListView_;
};

}  // namespace Norvane
