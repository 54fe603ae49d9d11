#pragma once
// How likely a character turns a date down, by bands of the love value,
// "Data/Table/DateRefuseTable".
#include "ui/resources/TableModel.h"

#include <vector>

namespace Norvane {

struct DateRefuse {
    int id = 0;
    int like = 0;    // the band's upper bound (exclusive)
    int refuse = 0;  // percent
};
using DateRefuseTable = TableOf<DateRefuse>;
NORVANE_DECLARE_TABLE(DateRefuse);

class DateRefuseModel : public TableModel<DateRefuseModel, DateRefuse> {
public:
    DateRefuseModel();

    const DateRefuse* GetDateRefuseById(int id) const { return FindById(id); }
    // The percentage of the lowest band whose bound is above `like`; above every band, the
    // lowest band's; 0 for an empty table.
    int GetRefuseProb(int like) const;

private:
    std::vector<DateRefuse> byLike_;  // the rows by bound, ascending
};

}  // namespace Norvane
