/*
 * Sends a plain dialogue id through StandingPicDialog::Start, while static lines or a background
 * go straight to the dialogue panel in a data object built here.
 */
#include "rooms/RoomDialogue.h"

#include "story/spd/StandingPicDialog.h"
#include "story/spd/StandingPicDialogPanel.h"
#include "story/spd/StandingPicDialogPanelData.h"
#include "ui/panels/UIMgr.h"

#include <deque>
#include <memory>

namespace Norvane {

void RoomDialogue::Play(UILevel level, const RoomDialogue& d, std::function<void(int ending)> ended) {
    if (d.staticDialog.empty() && d.bgId < 0) {
        StandingPicDialog::Start(level, d.id, std::move(ended));
        return;
    }
    auto data = std::make_shared<StandingPicDialogPanelData>();
    // Static lines win over the id: with both set, neither id nor bgId reaches the panel.
    if (d.staticDialog.empty()) {
        data->m_SPDialogMsgBody.Id = d.id;
        data->bg_id = d.bgId;
    } else {
        data->staticDialogChr = d.staticDialogChr;
        data->staticDialogName = d.staticDialogName;
        data->staticDialog = std::deque<std::string>(d.staticDialog.begin(), d.staticDialog.end());
    }
    data->EndingCallback = std::move(ended);
    UIMgr::OpenPanel<StandingPicDialogPanel>(level, data);
}

}  // namespace Norvane
