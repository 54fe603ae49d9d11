/*
 * Tests a clock time against the table's intervals. A section is split into frame ids that are
 * tried in turn until one frame holds the time, and a frame's two texts are turned into minutes of
 * the day for the comparison.
 */
#include "tables/DailyTimeModel.h"

#include "engine/Log.h"
#include "tables/TableText.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(DailyTime, DailyTimeTable, id, startTime, endTime)

bool DailyTimeModel::IsInTimeFrame(int frameId, int hours, int minutes) const {
    const DailyTime* row = GetDailyTimeById(frameId);
    if (!row) {
        Engine::Log::Error("DailyTime: no time frame {}", frameId);
        return false;
    }
    auto start = TableText::MinutesOfDay(row->startTime);
    auto end = TableText::MinutesOfDay(row->endTime);
    if (!start || !end) {
        Engine::Log::Error("DailyTime {}: unreadable times \"{}\" - \"{}\"", frameId, row->startTime, row->endTime);
        return false;
    }
    // 8:30 becomes 510, which lies within "8:00" to "12:30" (480 to 750).
    int t = hours * 60 + minutes;
    return t >= *start && t <= *end;
}

bool DailyTimeModel::IsInTimeSection(int hours, int minutes, std::string_view timeSection) const {
    for (std::string_view piece : TableText::Split(timeSection, ';')) {
        auto id = TableText::ParseInt(piece);
        if (!id) {
            Engine::Log::Error("DailyTime: \"{}\" in the time section \"{}\" is not a frame id", piece, timeSection);
            // A bad piece is only skipped, so the ids after it still count.
            continue;
        }
        if (IsInTimeFrame(*id, hours, minutes)) return true;
    }
    return false;
}

}  // namespace Norvane
