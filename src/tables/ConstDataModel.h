#pragma once
// The constants table: integer, float (stored in thousandths) and text constants by id. The
// table is reread once after a hot update (SetTable); fetch Instance() at each use.
#include "ui/resources/TableModel.h"

namespace Norvane {

struct ConstData {
    int id = 0;
    int type = 0;
    int valueInt = 0;
    float valueFloat = 0;
    std::string valueString;
};
using ConstDataTable = TableOf<ConstData>;
NORVANE_DECLARE_TABLE(ConstData);

class ConstDataModel : public TableModel<ConstDataModel, ConstData> {
public:
    const ConstData* GetConstDataById(int id) const { return FindById(id); }
    // `valueInt`; 0 with a logged warning for an id without a row.
    int GetIntById(int id) const;
    // `valueInt` / 1000 (`valueFloat` is not read); 0 with a logged warning for a missing row.
    float GetFloatById(int id) const;
    // `valueString`; an empty text for an id without a row.
    const std::string& GetStringById(int id) const;
    // Replaces Instance() with a fresh accessor that rereads the table.
    void SetTable();
};

}  // namespace Norvane
