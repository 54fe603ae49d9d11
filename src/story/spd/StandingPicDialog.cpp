/*
 * Opens a dialogue in one of two panels, chosen by the showType of its table row. Start and
 * StartRecord both ask TrySimple and build the standing-picture data when it returns false, so a
 * dialogue without a row also goes to that panel.
 */
#include "story/spd/StandingPicDialog.h"

#include "story/simple/SimpleDialogPanelData.h"
#include "story/spd/StandingPicDialogPanel.h"
#include "story/spd/StandingPicDialogPanelData.h"

#include "protocol/SprotoType/SPDialogData.h"
#include "tables/SPDialogueModel.h"
#include "ui/panels/UIMgr.h"

namespace Norvane {

void StandingPicDialog::StartSimpleDialog(UILevel uiLevel, int spdId, std::function<void()> endingCallBack) {
    auto data = std::make_shared<SimpleDialogPanelData>();
    data->spdId = spdId;
    data->callback = std::move(endingCallBack);
    // Opened by name, so the panel's class is not needed here.
    UIMgr::OpenPanel(SimpleDialogPanelData::PanelName, uiLevel, data);
}

bool StandingPicDialog::TrySimple(UILevel uiLevel, int spdId, const std::function<void(int)>& endingCallBack) {
    const SPDialogue* row = SPDialogueModel::Instance().GetSPDialogueById(spdId);
    if (!row || row->showType != kSimpleShowType) return false;
    // The simple panel's callback carries no ending number, so the caller is given 0.
    StartSimpleDialog(uiLevel, spdId, [endingCallBack] {
        if (endingCallBack) endingCallBack(0);
    });
    return true;
}

void StandingPicDialog::Start(UILevel uiLevel, int spdId, std::function<void(int)> endingCallBack) {
    // No panel opens here: the callback runs before Start returns.
    if (spdId == kNoDialogue) {
        if (endingCallBack) endingCallBack(0);
        return;
    }
    // TrySimple takes the callback by reference and copies it only for the simple panel, so it is
    // still whole for the move below.
    if (TrySimple(uiLevel, spdId, endingCallBack)) return;
    auto data = std::make_shared<StandingPicDialogPanelData>();
    data->m_SPDialogMsgBody.Id = spdId;
    data->EndingCallback = std::move(endingCallBack);
    UIMgr::OpenPanel<StandingPicDialogPanel>(uiLevel, data);
}

void StandingPicDialog::StartRecord(UILevel uiLevel, int spdId, std::function<void(int)> endingCallBack,
                                    std::shared_ptr<SprotoType::SPDialogData> record, bool showBack) {
    // The simple panel gets neither the record nor showBack.
    if (TrySimple(uiLevel, spdId, endingCallBack)) return;
    auto data = std::make_shared<StandingPicDialogPanelData>();
    data->m_SPDialogMsgBody.Id = spdId;
    data->EndingCallback = std::move(endingCallBack);
    data->isRecord = true;
    data->record = std::move(record);
    data->showBack = showBack;
    UIMgr::OpenPanel<StandingPicDialogPanel>(uiLevel, data);
}

}  // namespace Norvane
