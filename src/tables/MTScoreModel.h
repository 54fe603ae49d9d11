/*
 * Declares a score row of integers and a model whose lookup goes by id, not by rp or minNum.
 */
#pragma once
// Scores of the memory test.
#include "ui/resources/TableModel.h"

namespace Norvane {

struct MTScore {
    int id = 0;
    int rp = 0;
    int minNum = 0;
    int correctRate = 0;
};
using MTScoreTable = TableOf<MTScore>;
NORVANE_DECLARE_TABLE(MTScore);

class MTScoreModel : public TableModel<MTScoreModel, MTScore> {
public:
    const MTScore* GetMTScoreById(int id) const { return FindById(id); }
};

}  // namespace Norvane
