/*
 * The local cool-down check comes first, so a refused invitation costs no request; the panel is
 * opened by the reply callback. True therefore means only that the server was asked, not that it
 * agreed.
 */
#include "dating/DateInvitation.h"

#include "dating/CommonDateEvents.h"
#include "dating/date/SweetDatePanel.h"
#include "dating/date/SweetDatePanelData.h"

#include "core/services/ProxyManager.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/CharacterData.h"
#include "tables/ConstDataModel.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/UIMgr.h"

namespace Norvane {

std::int64_t DateInvitation::DateCd(int chrId) {
    auto* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    const auto record = player ? player->GetCharacterInfoById(chrId) : nullptr;
    return record ? record->date_cd() : 0;
}

bool DateInvitation::Invite(int chrId, std::int64_t event_time, const TimeObj& day) {
    // The comparison is strict: an event_time equal to the cool-down's end goes through.
    if (event_time < DateCd(chrId)) {
        MessageTips::Show(kCooldownDoc);
        return false;
    }
    const int spid = ConstDataModel::Instance().GetIntById(SweetDatePanelData::kInvitationConstBase + chrId);
    // The panel gets the bare day while the request keeps the hour: 11 March 08:00 is asked as
    // such but shown as 00:00.
    const TimeObj date(day.year, day.month, day.day, 0, 0, 0);
    CommonDateEvents::RequestCanDate(chrId, event_time, [chrId, spid, date](const CommonDateEvents::ActivedList& actived) {
        auto data = std::make_shared<SweetDatePanelData>();
        data->m_SPDialogMsgBody.Id = spid;
        data->chrId = chrId;
        data->timeObj = date;
        data->activedLst = actived;
        UIMgr::OpenPanel<SweetDatePanel>(UILevel::Level2, data);
    });
    return true;
}

}  // namespace Norvane
