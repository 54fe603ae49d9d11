/*
 * Carries a Doc id from Open through UIMgr to InitUI in an ActivityHelpPanelData, then binds the
 * parts and fills the label from DocModel. The cover's click and the common info view's callback
 * both end in CloseSelf(true). ClearUIComponents drops the part references only.
 */
#include "events/ActivityHelpPanel.h"

#include "ui/panels/PanelParts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tables/DocModel.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/CommonInfoView.h"
#include "ui/widgets/UIBlur.h"
#include "ui/widgets/UIInput.h"

namespace Norvane {

NORVANE_REGISTER_PANEL(ActivityHelpPanel)

void ActivityHelpPanel::Open(int docId) {
    auto data = std::make_shared<ActivityHelpPanelData>();
    data->docId = docId;
    UIMgr::OpenPanel<ActivityHelpPanel>(UILevel::Level2, data);
}

void ActivityHelpPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<ActivityHelpPanelData>(data);
    // Missing data or data of another type gives a default record, so the docId read below needs
    // no null check.
    if (!mData) mData = std::make_shared<ActivityHelpPanelData>();
    // The view's callback holds a Ref instead of this and tests it when it runs, so a call that
    // comes after the panel is gone does nothing.
    Engine::Ref<ActivityHelpPanel> self(this);
    commonInfo_ = CommonInfoView::CreateCommonInfo(CommonInfoConfig(CommonInfoConfig::None,
                                                                    [self] {
                                                                        if (ActivityHelpPanel* panel = self.Get()) panel->CloseSelf(true);
                                                                    }),
                                                   transform());
    cover_ = PanelParts::Get<Engine::Button>(this, "cover");
    label_ = PanelParts::Get<Engine::Text>(this, "label");
    UIBlur::GenerateBlurBackground(cover_.Get(), true);
    PanelParts::SetText(label_.Get(), DocModel::Instance().GetDocContentById(mData->docId));
}

void ActivityHelpPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(cover_.Get(), this, [this] { CloseSelf(true); });
}

// mData is kept, so docId() still answers after the parts are released.
void ActivityHelpPanel::ClearUIComponents() {
    cover_.Reset();
    label_.Reset();
    commonInfo_.Reset();
}

Engine::Button* ActivityHelpPanel::cover() const { return cover_.Get(); }
Engine::Text* ActivityHelpPanel::label() const { return label_.Get(); }

}  // namespace Norvane
