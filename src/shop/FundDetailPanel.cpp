/*
 * Shows one Doc text chosen by number in a small pop-up. Open packs the number into the panel
 * data, InitUI keeps that data, and OnShow looks the text up and writes it, so callers need no
 * more than the number.
 */
#include "shop/FundDetailPanel.h"

#include "ui/panels/PanelParts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tables/DocModel.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/UIInput.h"

namespace Norvane {

NORVANE_REGISTER_PANEL(FundDetailPanel)

void FundDetailPanel::Open(int docId) {
    auto data = std::make_shared<FundDetailPanelData>();
    data->docId = docId;
    UIMgr::OpenPanel<FundDetailPanel>(UILevel::Level2, data);
}

void FundDetailPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<FundDetailPanelData>(data);
    // OnShow reads mData without a check, so InitUI must leave it non-null even when the open data
    // is missing or of another type.
    if (!mData) mData = std::make_shared<FundDetailPanelData>();
    backBtn_ = PanelParts::Get<Engine::Button>(this, "backBtn");
    panel1_ = PanelParts::Get<Engine::GameObject>(this, "panel1");
    detailInfoDesc_ = PanelParts::Get<Engine::Text>(this, "panel1/detailInfoDesc");
}

void FundDetailPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(backBtn_.Get(), this, [this] { CloseSelf(false); });
}

void FundDetailPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    // The lookup belongs here and not in InitUI, so that a repeated showing reads the table again.
    PanelParts::SetText(detailInfoDesc_.Get(), DocModel::Instance().GetDocContentById(mData->docId));
}

void FundDetailPanel::ClearUIComponents() {
    backBtn_.Reset();
    panel1_.Reset();
    detailInfoDesc_.Reset();
}

Engine::Button* FundDetailPanel::backBtn() const { return backBtn_.Get(); }
Engine::Text* FundDetailPanel::detailInfoDesc() const { return detailInfoDesc_.Get(); }

}  // namespace Norvane
