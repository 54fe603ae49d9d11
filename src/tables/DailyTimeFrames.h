#pragma once
// The daily time table's answer to the core's time frames (the port TimeFrames), which the
// program's wiring provides for the tables.
#include "core/util/TimeFrames.h"
#include "tables/DailyTimeModel.h"

namespace Norvane {

class DailyTimeFrames final : public TimeFrames {
public:
    bool Contains(int timeFrameId, int hours, int minutes) override {
        return DailyTimeModel::Instance().IsInTimeFrame(timeFrameId, hours, minutes);
    }
};

}  // namespace Norvane
