/*
 * Fills a scrolling list with the prize table and answers no taps on its rows. InitUI binds the
 * parts and gives the list a callback that builds a line from _listData on request, and OnShow
 * loads the table, cuts it into lines and then tells the list their number. The list starts at 0
 * lines, since _listData is still empty until OnShow has run.
 */
#include "festivals/collectmap/CollectMapRewardPanel.h"

#include "ui/panels/PanelParts.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoopListView.h"
#include "tables/DocModel.h"
#include "ui/dialogs/TipsHelpPanel.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/UIInput.h"

namespace Norvane {

NORVANE_REGISTER_PANEL(CollectMapRewardPanel)

void CollectMapRewardPanel::ProcessMsg(int eventId, QMsg*) {
    Engine::Log::Error("[ {0}:]ProcessMsg {1} is not implemented", NAME, eventId);
}

void CollectMapRewardPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<CollectMapRewardPanelData>(data);
    // When the cast yields nothing, a default object stands in, so mData is set after InitUI
    // either way.
    if (!mData) mData = std::make_shared<CollectMapRewardPanelData>();
    backBtn_ = PanelParts::Get<Engine::Button>(this, "backBtn");
    helpBtn_ = PanelParts::Get<Engine::Button>(this, "helpBtn");
    loopListView_ = PanelParts::List(this, "loopListView", {600, 900});
    CMRewardListData::EnsureTemplates(loopListView_.Get());
    if (loopListView_)
        loopListView_->InitListView(0, [this](Engine::LoopListView* view, int index) {
            return CMRewardListData::NewLine(view, _listData, index,
                                             [this](int i, const std::any& row) { OnItemClick(i, row); });
        });
}

void CollectMapRewardPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(backBtn_.Get(), this, [this] { OnBackBtnClick(); });
    UIInput::AddOnClickEvent(helpBtn_.Get(), this, [this] { OnHelpBtnClick(); });
}

void CollectMapRewardPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    _lotteryReward = ActivityDrawingLotteryShowModel::Instance().GetAll();
    // The lines are built before the count is set, because the list's callback indexes _listData
    // with the numbers that count allows.
    _listData = CMRewardListData::Build(_lotteryReward);
    if (loopListView_) {
        loopListView_->SetListItemCount(static_cast<int>(_listData.size()));
        loopListView_->RefreshAllShownItem();
    }
}

void CollectMapRewardPanel::ClearUIComponents() {
    backBtn_.Reset();
    helpBtn_.Reset();
    loopListView_.Reset();
}

void CollectMapRewardPanel::OnBackBtnClick() { CloseSelf(); }

void CollectMapRewardPanel::OnHelpBtnClick() {
    auto data = std::make_shared<TipsHelpPanelData>();
    data->type = 2;
    data->content = DocModel::Instance().GetDocContentById(kDocHelp);
    UIMgr::OpenPanel<TipsHelpPanel>(UILevel::Level3, data);
}

// Taps on a prize do nothing; the handler exists because NewLine takes a click callback.
void CollectMapRewardPanel::OnItemClick(int, const std::any&) {}

}  // namespace Norvane
