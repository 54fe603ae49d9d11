#pragma once
// The seven-days event's days: which three tasks (SevenDaysTask rows) belong to each day.
#include "ui/resources/TableModel.h"

#include <vector>

namespace Norvane {

struct SevenDays {
    int id = 0;
    int activityId = 0;
    int day = 0;  // 1 to 7
    int task1 = 0;
    int task2 = 0;
    int task3 = 0;
};
using SevenDaysTable = TableOf<SevenDays>;
NORVANE_DECLARE_TABLE(SevenDays);

class SevenDaysModel : public TableModel<SevenDaysModel, SevenDays> {
public:
    // The first row of that day in table order, whatever its event; none when the day has no row.
    const SevenDays* GetDataByDay(int day) const;
    std::vector<SevenDays> GetAllData() const { return Rows(); }
    const SevenDays* GetSevenDaysById(int id) const { return FindById(id); }
};

}  // namespace Norvane
