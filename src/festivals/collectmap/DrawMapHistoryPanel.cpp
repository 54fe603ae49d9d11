/*
 * Shows the dialogue ids held in the panel's data record as list lines and replays the one the
 * player picks. InitUI sets up the list with no lines and a callback that fills a line when the
 * list asks for it; OnShow then hands over the real count. A tap goes from the line to
 * OnItemClick, which asks first and opens the dialogue panel over this one only on a yes.
 */
#include "festivals/collectmap/DrawMapHistoryPanel.h"

#include "ui/panels/PanelParts.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "engine/ui/Text.h"
#include "festivals/collectmap/MapHistoryInfoItem.h"
#include "story/spd/StandingPicDialogPanel.h"
#include "story/spd/StandingPicDialogPanelData.h"
#include "tables/DocModel.h"
#include "tables/SPDialogueModel.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/CommonInfoView.h"
#include "ui/widgets/UIEffects.h"

namespace Norvane {

NORVANE_REGISTER_PANEL(DrawMapHistoryPanel)

void DrawMapHistoryPanel::ProcessMsg(int eventId, QMsg*) {
    Engine::Log::Error("[ {0}:]ProcessMsg {1} is not implemented", NAME, eventId);
}

void DrawMapHistoryPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<DrawMapHistoryPanelData>(data);
    // With no record, or one of another type, an empty one stands in, so the list callback and
    // OnShow can read spdList without a null check.
    if (!mData) mData = std::make_shared<DrawMapHistoryPanelData>();
    CommonInfoView::CreateCommonInfo(CommonInfoConfig(CommonInfoConfig::BackOnly, [this] { OnbackBtnClick(); }), transform());
    UIEffects::InitPanelEffect(transform(), LayerSortIndex());
    loopListView_ = PanelParts::List(this, "loopListView", {600, 900});
    PanelParts::RowTemplate<MapHistoryInfoItem>(loopListView_.Get(), MapHistoryInfoItem::NAME, {600, 100},
                                                [](MapHistoryInfoItem&) {});
    if (!loopListView_) return;
    loopListView_->InitListView(0, [this](Engine::LoopListView* view, int index) -> Engine::LoopListViewItem* {
        if (index < 0 || index >= static_cast<int>(mData->spdList.size())) return nullptr;
        Engine::LoopListViewItem* item = view->NewListViewItem(MapHistoryInfoItem::NAME);
        if (!item) return nullptr;
        auto* line = item->gameObject()->GetOrAddComponent<MapHistoryInfoItem>();
        // The list can hand back an item it has used before. The flag keeps the set-up and the tap
        // handler to once per item, while SetItemData below runs for each index shown.
        if (!item->isInitHandlerCalled()) {
            line->InitItem();
            line->onItemClick = [this](int i, const std::any& d) { OnItemClick(i, d); };
            item->SetRowView(line);
            item->SetInitHandlerCalled(true);
        }
        // Indexes start at 0, so -1 as the current index matches no line.
        line->SetItemData(mData->spdList[static_cast<std::size_t>(index)], index, -1);
        return item;
    });
}

void DrawMapHistoryPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    if (!loopListView_) return;
    loopListView_->SetListItemCount(static_cast<int>(mData->spdList.size()));
    loopListView_->RefreshAllShownItem();
}

void DrawMapHistoryPanel::ClearUIComponents() { loopListView_.Reset(); }

void DrawMapHistoryPanel::OnbackBtnClick() { CloseSelf(); }

void DrawMapHistoryPanel::OnItemClick(int index, const std::any&) {
    if (!mData || index < 0 || index >= static_cast<int>(mData->spdList.size())) return;
    const int id = mData->spdList[static_cast<std::size_t>(index)];
    const SPDialogue* row = SPDialogueModel::Instance().GetSPDialogueById(id);
    // An id without a table row is still asked about, with an empty name in the text.
    const std::string name = row ? row->name : std::string();
    MessageBox::ShowWithCancel("回顾", DocModel::Instance().GetDocFormatById(kDocReplay, name), "前往", "不了",
                               [id](MsgBoxBtnType button) {
                                   if (button != MsgBoxBtnType::OK) return;
                                   auto data = std::make_shared<StandingPicDialogPanelData>();
                                   data->m_SPDialogMsgBody.Id = id;
                                   UIMgr::OpenPanel<StandingPicDialogPanel>(UILevel::Level2, data);
                               });
}

}  // namespace Norvane
