#pragma once
// The jump targets: every jump button, banner and task go-to names a row by id, and the jump hub
// (CommonJumpPanel) carries out the row's section.
#include "ui/resources/TableModel.h"

namespace Norvane {

struct Skip {
    int id = 0;
    std::string tipName;    // the jump's label (jump buttons, the locked-card box)
    int targetSection = 0;  // the kind of jump (CommonJumpPanel::Section)
    int targetID = 0;       // goods, article, recharge row, fund character, text or constant id
    int docId = 0;          // the text toasted when the target is not available
};
using SkipTable = TableOf<Skip>;
NORVANE_DECLARE_TABLE(Skip);

class SkipModel : public TableModel<SkipModel, Skip> {
public:
    const Skip* GetSkipById(int id) const { return FindById(id); }
};

}  // namespace Norvane
