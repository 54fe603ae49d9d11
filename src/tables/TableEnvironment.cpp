/*
 * Answers the hour, the time and the badge marks, preferring a function set by a test over the
 * system clock. Both functions live in one shared state, which Reset replaces as a whole; Reset is
 * also handed to the table registry at static initialisation.
 */
#include "tables/TableEnvironment.h"

#include "tables/ItemBadges.h"
#include "ui/resources/TableRegistry.h"

#include <ctime>

namespace Norvane {
namespace {

struct Env {
    TableEnvironment::HourFn hour;
    TableEnvironment::LocalTimeFn now;
};

// Built on first use, so it works even when called during another file's static initialisation.
Env& State() {
    static Env env;
    return env;
}

// The clock a test sets goes back to the system's with the accessors.
const bool kEnvironmentResetRegistered = (TableRegistry::Add(&TableEnvironment::Reset), true);

}  // namespace

int TableEnvironment::CurrentHour() {
    if (State().hour) return State().hour();
    std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&t, &local);
    return local.tm_hour;
}

std::chrono::system_clock::time_point TableEnvironment::LocalNow() {
    return State().now ? State().now() : std::chrono::system_clock::now();
}

bool TableEnvironment::ItemBadge(std::int64_t itemUid) {
    ItemBadges* badges = Ports::Get<ItemBadges>();
    // Without a badge provider the test stops at the null pointer and answers false.
    return badges && badges->HasBadge(itemUid);
}

void TableEnvironment::SetCurrentHour(HourFn fn) { State().hour = std::move(fn); }
void TableEnvironment::SetLocalNow(LocalTimeFn fn) { State().now = std::move(fn); }
void TableEnvironment::Reset() { State() = Env{}; }

}  // namespace Norvane
