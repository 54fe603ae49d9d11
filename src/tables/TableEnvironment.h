#pragma once
// What the catalogues read of the running game beyond their own tables: the hour of the
// server-aligned clock, the local time and the item badge marks. The services that own them
// install them at start-up; until then the system clock and "no badge" answer. Tests set them
// directly. Random draws go through the engine's generator (Engine::Random).
#include <chrono>
#include <cstdint>
#include <functional>

namespace Norvane {

class TableEnvironment {
public:
    using HourFn = std::function<int()>;
    using LocalTimeFn = std::function<std::chrono::system_clock::time_point()>;
    using ItemBadgeFn = std::function<bool(std::int64_t itemUid)>;

    // Hour (0 to 23) of the current server-aligned time.
    static int CurrentHour();
    // The device's current local time.
    static std::chrono::system_clock::time_point LocalNow();
    // Whether the server's new-item mark (red-point module Item) is set for an owned item.
    static bool ItemBadge(std::int64_t itemUid);

    static void SetCurrentHour(HourFn fn);
    static void SetLocalNow(LocalTimeFn fn);
    static void SetItemBadge(ItemBadgeFn fn);
    // Back to the defaults (tests).
    static void Reset();
};

}  // namespace Norvane
