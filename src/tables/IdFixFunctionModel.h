#pragma once
// Id substitutions by part of the day (backgrounds of the dialogue screens).
#include "ui/resources/TableModel.h"

namespace Norvane {

struct IdFixFunction {
    int id = 0;
    int type = 0;  // 1: substitute by part of the day
    int param1 = 0;
    int param2 = 0;
    int param3 = 0;
    int param4 = 0;
    int param5 = 0;
};
using IdFixFunctionTable = TableOf<IdFixFunction>;
NORVANE_DECLARE_TABLE(IdFixFunction);

class IdFixFunctionModel : public TableModel<IdFixFunctionModel, IdFixFunction> {
public:
    const IdFixFunction* GetIdFixFunctionById(int id) const { return FindById(id); }
    // param1..param5 without the -1 entries; empty for none.
    static std::vector<int> GetParams(const IdFixFunction* data);
    // The id to use in place of `id`: for a type-1 row the parameter of the day part of the hour
    // `extra` (of the current hour when `extra` is negative); otherwise `id`.
    int GetFixId(int id, int extra) const;
    // Day part of an hour: 1 day, 2 dusk, 3 night (constants 1050, 1051, 1052).
    static int GetTimePart(int hour);
};

}  // namespace Norvane
