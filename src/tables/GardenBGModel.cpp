/*
 * Chooses a background by comparing the weather and letting DailyTimeModel judge the time section.
 */
#include "tables/GardenBGModel.h"

#include "tables/DailyTimeModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(GardenBG, GardenBGTable, id, desc, timeSection, weather, res, bgs)

const GardenBG* GardenBGModel::GetGardenBGByHour(int hours, int weather) const {
    const DailyTimeModel& frames = DailyTimeModel::Instance();
    // Where sections overlap, the earlier row wins. Checking weather first avoids needless section
    // parsing.
    for (const GardenBG& g : Rows())
        if (g.weather == weather && frames.IsInTimeSection(hours, 0, g.timeSection)) return &g;
    return nullptr;
}

}  // namespace Norvane
