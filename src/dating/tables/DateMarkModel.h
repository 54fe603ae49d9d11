#pragma once
// The sentences that describe a day's date-event records, "Data/Table/DateMarkTable": one row per
// record type and character (and the rows that records of type 8 name by id), with the ordering
// key of records within a day.
#include "ui/resources/TableModel.h"

#include <string>

namespace Norvane {

struct DateMark {
    int id = 0;
    int type = 0;  // the record type it describes, and how its sentence is filled
    int chr = 0;
    std::string desc;
    int num = 0;  // ordering key within a day
};
using DateMarkTable = TableOf<DateMark>;
NORVANE_DECLARE_TABLE(DateMark);

class DateMarkModel : public TableModel<DateMarkModel, DateMark> {
public:
    // The first row in table order of that type and character, or null.
    const DateMark* GetDateMarkByType(int type, int chrId) const;
    // The first row of that id and character, or null.
    const DateMark* GetDateMarkById(int id, int chrId) const;
    // The first row of that id, whatever its character, or null.
    const DateMark* GetDateMarkById(int id) const { return FindById(id); }
};

}  // namespace Norvane
