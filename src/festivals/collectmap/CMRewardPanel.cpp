/*
 * Shows a reward's text and up to two of its items, then reports back to the opener. InitUI keeps
 * the typed data and finds the parts, OnShow picks the text by docId and the layout by the number
 * of items, and the close button ends the screen.
 */
#include "festivals/collectmap/CMRewardPanel.h"

#include "ui/panels/PanelParts.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "festivals/collectmap/CMRewardItem.h"
#include "protocol/SprotoType/ItemData.h"
#include "tables/DocModel.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/UIInput.h"

namespace Norvane {

NORVANE_REGISTER_PANEL(CMRewardPanel)

void CMRewardPanel::ProcessMsg(int eventId, QMsg*) {
    Engine::Log::Error("[ {0}:]ProcessMsg {1} is not implemented", NAME, eventId);
}

void CMRewardPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<CMRewardPanelData>(data);
    // Data of another kind, or none, is replaced by an empty object, so OnShow can read mData
    // without a check.
    if (!mData) mData = std::make_shared<CMRewardPanelData>();
    closeBtn_ = PanelParts::Get<Engine::Button>(this, "closeBtn");
    randomTips_ = PanelParts::Get<Engine::Text>(this, "randomTips");
    itemRoot1_ = PanelParts::Get<CMRewardItem>(this, "itemRoot1");
    itemRoot2_ = PanelParts::Get<CMRewardItem>(this, "itemRoot2");
}

void CMRewardPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(closeBtn_.Get(), this, [this] { OnCloseBtnClick(); });
}

void CMRewardPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    PanelParts::SetText(randomTips_.Get(), DocModel::Instance().GetDocContentById(mData->docId));
    // Null entries are dropped before counting: one item and a null use the single layout, not the
    // pair.
    std::vector<std::shared_ptr<SprotoType::ItemData>> items;
    if (mData->items)
        for (const auto& item : *mData->items)
            if (item) items.push_back(item);
    PanelParts::SetShown(itemRoot1_.Get(), !items.empty());
    PanelParts::SetShown(itemRoot2_.Get(), items.size() >= 2);
    if (items.empty()) return;
    itemRoot1_->Init(*items[0]);
    if (items.size() == 1) {
        itemRoot1_->transform()->SetLocalPosition(staticConfig[0]);
        return;
    }
    itemRoot1_->transform()->SetLocalPosition(staticConfig[1]);
    itemRoot2_->Init(*items[1]);
    itemRoot2_->transform()->SetLocalPosition(staticConfig[2]);
}

void CMRewardPanel::OnCloseBtnClick() {
    // The callback runs while this screen is still open, so a screen it opens is requested before
    // this one closes.
    if (mData && mData->callback) mData->callback();
    CloseSelf();
}

void CMRewardPanel::ClearUIComponents() {
    closeBtn_.Reset();
    randomTips_.Reset();
    itemRoot1_.Reset();
    itemRoot2_.Reset();
}

}  // namespace Norvane
