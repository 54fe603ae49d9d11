#pragma once
// The integer constants of the constants table that the core, UI and net layers read (the
// background limit, the start hours of the parts of the day, the volume sliders' tops and scale,
// the polygon values), each named once here. The table sits above them; it answers through the
// port ConstantInts, which the program's wiring provides. For an id the table does not hold, and
// while nothing answers, each reader's default is used.
//
//   int limit = CoreConstants::GetInt(CoreConstants::BackgroundRestartSeconds, 300);

namespace Norvane {

class CoreConstants {
public:
    static constexpr int BackgroundRestartSeconds = 1111;
    static constexpr int DayStartHour = 1050;
    static constexpr int DuskStartHour = 1051;
    static constexpr int NightStartHour = 1052;
    static constexpr int MusicVolumeMax = 91;   // the music slider's top, in thousandths
    static constexpr int EffectVolumeMax = 92;  // the effects slider's top, in thousandths
    static constexpr int VolumeScale = 94;      // the steps of the volume sliders

    // The constant, or fallback when the table has no such row or nothing answers.
    static int GetInt(int id, int fallback);
};

}  // namespace Norvane
