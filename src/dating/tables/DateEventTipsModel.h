#pragma once
// The gallery's hint per date dialogue, "Data/Table/DateEventTipsTable".
#include "ui/resources/TableModel.h"

#include <string>

namespace Norvane {

struct DateEventTips {
    int id = 0;  // the dialogueid of the dates it describes
    int chr = 0;
    std::string name;
    std::string tips;
};
using DateEventTipsTable = TableOf<DateEventTips>;
NORVANE_DECLARE_TABLE(DateEventTips);

class DateEventTipsModel : public TableModel<DateEventTipsModel, DateEventTips> {
public:
    const DateEventTips* GetDateEventTipsById(int id) const { return FindById(id); }
};

}  // namespace Norvane
