/*
 * Ties the tip table's columns to NoteTip and picks out one document's tips.
 */
#include "mail/NoteTipModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(NoteTip, NoteTipTable, id, name, documentID, characterID, keyTip, content, rewardID)

std::vector<const NoteTip*> NoteTipModel::GetNoteTipsByDocumentId(int documentId) const {
    std::vector<const NoteTip*> tips;
    for (const NoteTip& tip : Rows())
        if (tip.documentID == documentId) tips.push_back(&tip);
    return tips;
}

}  // namespace Norvane
