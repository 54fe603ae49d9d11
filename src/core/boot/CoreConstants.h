#pragma once
// The integer constants of the constants table that the core and the UI layer read (the
// background limit, the start hours of the parts of the day, the volume scale, the polygon
// values). The table sits above them; it answers through the port ConstantInts, which the
// program's wiring provides. For an id the table does not hold, and while nothing answers, each
// reader's default is used.
//
//   int limit = CoreConstants::GetInt(CoreConstants::BackgroundRestartSeconds, 300);

namespace Norvane {

class CoreConstants {
public:
    static constexpr int BackgroundRestartSeconds = 1111;
    static constexpr int DayStartHour = 1050;
    static constexpr int DuskStartHour = 1051;
    static constexpr int NightStartHour = 1052;

    // The constant, or fallback when the table has no such row or nothing answers.
    static int GetInt(int id, int fallback);
};

}  // namespace Norvane
