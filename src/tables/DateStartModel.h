/*
 * Pairs the row type of the date start table with a model that finds a row by id; all columns are
 * whole numbers.
 */
#pragma once
// Chances of starting a date.
#include "ui/resources/TableModel.h"

namespace Norvane {

struct DateStart {
    int id = 0;
    int rp = 0;
    int probably = 0;
};
using DateStartTable = TableOf<DateStart>;
NORVANE_DECLARE_TABLE(DateStart);

class DateStartModel : public TableModel<DateStartModel, DateStart> {
public:
    const DateStart* GetDateStartById(int id) const { return FindById(id); }
};

}  // namespace Norvane
