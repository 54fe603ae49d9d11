/*
 * Declares a row pairing a time with a value, and a model that finds it by row id, not by time.
 */
#pragma once
// Love deductions over time.
#include "ui/resources/TableModel.h"

namespace Norvane {

struct LoveDeduct {
    int id = 0;
    int time = 0;
    int value = 0;
};
using LoveDeductTable = TableOf<LoveDeduct>;
NORVANE_DECLARE_TABLE(LoveDeduct);

class LoveDeductModel : public TableModel<LoveDeductModel, LoveDeduct> {
public:
    const LoveDeduct* GetLoveDeductById(int id) const { return FindById(id); }
};

}  // namespace Norvane
