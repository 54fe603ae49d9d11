#pragma once
// The two tests a notice passes to be shown.
#include <cstdint>

namespace Norvane {

struct Notice;

class NoticeStaticHelper {
public:
    // The channel text is exactly "-1", or one of its ';'-separated numbers is the channel.
    static bool IsMatchChannel(const Notice& notice, int channel);
    // ActiveTime <= now <= CloseTime, both seconds included.
    static bool IsTimeValid(const Notice& notice, std::int64_t now);
    // The same at the current server time.
    static bool IsTimeValid(const Notice& notice);
};

}  // namespace Norvane
