/*
 * Swaps an id for another by the time of day: GetFixId finds the row, GetTimePart turns the hour
 * into a part number, and that number picks from the list GetParams builds.
 */
#include "tables/IdFixFunctionModel.h"

#include "core/boot/CoreConstants.h"
#include "tables/ConstDataModel.h"
#include "tables/TableEnvironment.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(IdFixFunction, IdFixFunctionTable, id, type, param1, param2, param3, param4, param5)

std::vector<int> IdFixFunctionModel::GetParams(const IdFixFunction* data) {
    std::vector<int> out;
    if (!data) return out;
    // Dropping -1 closes the gap, so later values move up: 5, -1, 7 gives {5, 7}, and 7 then
    // serves part 2.
    for (int p : {data->param1, data->param2, data->param3, data->param4, data->param5})
        if (p != -1) out.push_back(p);
    return out;
}

int IdFixFunctionModel::GetTimePart(int hour) {
    const ConstDataModel& c = ConstDataModel::Instance();
    const int day = c.GetIntById(CoreConstants::DayStartHour), dusk = c.GetIntById(CoreConstants::DuskStartHour);
    if (hour >= day && hour < dusk) return 1;
    if (hour >= dusk && hour < c.GetIntById(CoreConstants::NightStartHour)) return 2;
    // Also reached by hours before the day start, so the night runs on past midnight.
    return 3;
}

int IdFixFunctionModel::GetFixId(int id, int extra) const {
    const IdFixFunction* row = FindById(id);
    if (!row || row->type != 1) return id;
    std::vector<int> params = GetParams(row);
    int part = GetTimePart(extra < 0 ? TableEnvironment::CurrentHour() : extra);
    // A row without the parameter of that day part keeps the id.
    if (part < 1 || static_cast<std::size_t>(part) > params.size()) return id;
    // Parts count from 1 and the vector from 0.
    return params[static_cast<std::size_t>(part - 1)];
}

}  // namespace Norvane
