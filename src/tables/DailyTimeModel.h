#pragma once
// Named intervals of the day ("8:00" to "12:30"), referred to by time sections of other tables.
#include "ui/resources/TableModel.h"

namespace Norvane {

struct DailyTime {
    int id = 0;
    std::string startTime;
    std::string endTime;
};
using DailyTimeTable = TableOf<DailyTime>;
NORVANE_DECLARE_TABLE(DailyTime);

class DailyTimeModel : public TableModel<DailyTimeModel, DailyTime> {
public:
    const DailyTime* GetDailyTimeById(int id) const { return FindById(id); }
    // Whether hours:minutes lies in the frame, both ends included (no wrap past midnight).
    // False, with a logged error, for a missing frame or unreadable times.
    bool IsInTimeFrame(int frameId, int hours, int minutes) const;
    // Whether the time lies in any frame of a ";"-separated list of frame ids.
    bool IsInTimeSection(int hours, int minutes, std::string_view timeSection) const;
};

}  // namespace Norvane
