#pragma once
// Garden backgrounds by hour and weather.
#include "ui/resources/TableModel.h"

namespace Norvane {

struct GardenBG {
    int id = 0;
    std::string desc;
    std::string timeSection;  // ";"-separated DailyTime ids
    int weather = 0;
    std::string res;
    int bgs = 0;
};
using GardenBGTable = TableOf<GardenBG>;
NORVANE_DECLARE_TABLE(GardenBG);

class GardenBGModel : public TableModel<GardenBGModel, GardenBG> {
public:
    const GardenBG* GetGardenBGById(int id) const { return FindById(id); }
    const std::vector<GardenBG>& GetGardenBGs() const { return Rows(); }
    // The first row of that weather whose time section holds hours:00, or none.
    const GardenBG* GetGardenBGByHour(int hours, int weather) const;
};

}  // namespace Norvane
