#pragma once
// One node of the simple dialog walker's table: the node's id, its kind, and the node itself
// (exactly one of normal, extra, ending is set, matching the kind). The pointers lead into the
// document that SDialogProxy holds and live as long as it.
#include "story/spd/SPDialog.h"

namespace Norvane {

struct SDialogNode {
    int id = 0;
    ArticleDialog::NodeType type = ArticleDialog::NodeType::Normal;
    const ArticleDialog::BlockNode* normal = nullptr;
    const ArticleDialog::ExtraBlockNode* extra = nullptr;
    const ArticleDialog::EndingNode* ending = nullptr;
};

}  // namespace Norvane
