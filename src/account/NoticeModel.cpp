/*
 * Picks the notices to show now: available, matching the client's channel and within their time,
 * in table order.
 */
#include "account/NoticeModel.h"

#include "account/NoticeStaticHelper.h"
#include "core/boot/GamePlayManager.h"
#include "core/time/TimeManager.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(Notice, NoticeTable, id, name, notice, channel, skipId, isAvailable, priority, ActiveTime,
                     CloseTime)

std::vector<const Notice*> NoticeModel::GetValidNotice() const {
    const GamePlayManager* gpm = GamePlayManager::Instance();
    const int channel = static_cast<int>(gpm ? gpm->channelType : ChannelType::Norvane);  // the default channel
    // Read once, so every row is judged against the same moment.
    const std::int64_t now = TimeManager::CurrentTime();
    std::vector<const Notice*> valid;
    // The result points into Rows(), so it must not be used after those rows are gone.
    for (const Notice& row : Rows())
        if (row.isAvailable && NoticeStaticHelper::IsMatchChannel(row, channel) && NoticeStaticHelper::IsTimeValid(row, now))
            valid.push_back(&row);
    return valid;
}

}  // namespace Norvane
