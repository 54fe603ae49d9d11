#pragma once
// What the catalogues read of the running game beyond their own tables: the hour of the
// server-aligned clock, the local time (the system clock; tests set them directly) and the item
// badge marks (the port ItemBadges; "no badge" while none is provided). Random draws go through the engine's generator (Engine::Random).
#include <chrono>
#include <cstdint>
#include <functional>

namespace Norvane {

class TableEnvironment {
public:
    using HourFn = std::function<int()>;
    using LocalTimeFn = std::function<std::chrono::system_clock::time_point()>;

    // Hour (0 to 23) of the current server-aligned time.
    static int CurrentHour();
    // The device's current local time.
    static std::chrono::system_clock::time_point LocalNow();
    // Whether the server's new-item mark (red-point module Item) is set for an owned item.
    static bool ItemBadge(std::int64_t itemUid);

    static void SetCurrentHour(HourFn fn);
    static void SetLocalNow(LocalTimeFn fn);
    // Back to the defaults (tests).
    static void Reset();
};

}  // namespace Norvane
