#pragma once
// The integer constants of the constants table that the core reads (the background limit, the
// start hours of the parts of the day). The core sits below the table layer, so the table layer
// installs the source at start-up; until then, and for an id the source does not hold, each
// reader's default is used.
//
//   CoreConstants::SetIntSource([](int id) -> std::optional<int> { ... });
//   int limit = CoreConstants::GetInt(CoreConstants::BackgroundRestartSeconds, 300);
#include <functional>
#include <optional>

namespace Norvane {

class CoreConstants {
public:
    static constexpr int BackgroundRestartSeconds = 1111;
    static constexpr int DayStartHour = 1050;
    static constexpr int DuskStartHour = 1051;
    static constexpr int NightStartHour = 1052;

    // Nothing for an id without a row.
    using IntSource = std::function<std::optional<int>(int id)>;
    // Null removes the source.
    static void SetIntSource(IntSource source);
    static bool HasIntSource();
    // The constant, or fallback when no source is installed or it has no such row.
    static int GetInt(int id, int fallback);
};

}  // namespace Norvane
