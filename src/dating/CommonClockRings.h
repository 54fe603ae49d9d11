#pragma once
// The alarm rings, a family of the shared CommonProxy: the ring ids the player has unlocked,
// fetched at login (PGetClockRings, second after the red points) and replaced whole by the push
// 20030, and the report of a saved alarm (PSetClockRings, whose reply is not read).
//
// Install binds the family's login request and push into CommonProxy's seams. Main thread only.
#include "net/RpcHandlers.h"

#include <vector>

namespace Norvane {

class ClockSetting;
class CommonProxy;

class CommonClockRings {
public:
    static void Install();

    static void RequestGetClockRings(CommonProxy& proxy);
    // On result 0 the unlocked rings become the reply's.
    static void OnGetClockRings(const RecordPtr& reply);
    static RecordPtr OnUpdateClockRingsData(CommonProxy& proxy, const RecordPtr& push);
    // The unlocked ring ids as last received (empty before).
    static const std::vector<int>& GetUnlockRings();
    // The alarm's time goes as "yyyy-MM-dd HH:mm:ss".
    static void RequestSetClockRings(const ClockSetting& setting);
};

}  // namespace Norvane
