/*
 * Decides whether a notice may be shown, by one test on its channel text and one on its time
 * window.
 */
#include "account/NoticeStaticHelper.h"

#include "account/NoticeModel.h"
#include "core/time/TimeManager.h"
#include "core/util/StringHelper.h"

#include <algorithm>

namespace Norvane {

bool NoticeStaticHelper::IsMatchChannel(const Notice& notice, int channel) {
    // Only the whole text "-1" passes here; "-1;3" is split into -1 and 3, so channel 4 fails.
    if (notice.channel == "-1") return true;
    const std::vector<int> channels = StringHelper::String2IdList(notice.channel, ';');
    return std::find(channels.begin(), channels.end(), channel) != channels.end();
}

bool NoticeStaticHelper::IsTimeValid(const Notice& notice, std::int64_t now) {
    return notice.ActiveTime <= now && now <= notice.CloseTime;
}

bool NoticeStaticHelper::IsTimeValid(const Notice& notice) { return IsTimeValid(notice, TimeManager::CurrentTime()); }

}  // namespace Norvane
