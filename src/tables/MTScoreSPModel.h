/*
 * Declares a score row tied to a chr and a type, and a model that finds it by id, not by spId.
 */
#pragma once
// Special scores of the memory test.
#include "ui/resources/TableModel.h"

namespace Norvane {

struct MTScoreSP {
    int id = 0;
    int chr = 0;
    int type = 0;
    int score = 0;
    int spId = 0;
};
using MTScoreSPTable = TableOf<MTScoreSP>;
NORVANE_DECLARE_TABLE(MTScoreSP);

class MTScoreSPModel : public TableModel<MTScoreSPModel, MTScoreSP> {
public:
    const MTScoreSP* GetMTScoreSPById(int id) const { return FindById(id); }
};

}  // namespace Norvane
