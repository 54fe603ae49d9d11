#pragma once
// What an opener hands the date player (SweetDatePanel): the invitation dialogue, the date
// character, the day of the date and the special dates the server activated with its permission.
//
//   auto data = std::make_shared<SweetDatePanelData>();
//   data->m_SPDialogMsgBody.Id = ConstDataModel::Instance().GetIntById(7007 + chrId);
//   data->chrId = chrId;
//   data->timeObj = TimeObj(2024, 5, 2, 0, 0, 0);
//   data->activedLst = actived;          // from CommonDateEvents::RequestCanDate
//   UIMgr::OpenPanel<SweetDatePanel>(UILevel::Level2, data);
//
// Everything else is the standing-picture player's open data (replays, static lines, callbacks).
#include "dating/TimeObj.h"
#include "story/spd/StandingPicDialogPanelData.h"

#include <memory>
#include <vector>

namespace SprotoType {
class DateEventActived;
}

namespace Norvane {

class SweetDatePanelData : public StandingPicDialogPanelData {
public:
    // The constant whose id is this plus the character names the character's invitation.
    static constexpr int kInvitationConstBase = 7007;

    int chrId = 0;
    // The day of the date; only year, month and day are read.
    TimeObj timeObj;
    std::vector<std::shared_ptr<SprotoType::DateEventActived>> activedLst;
};

}  // namespace Norvane
