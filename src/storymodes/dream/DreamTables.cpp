/*
 * Ties the columns of the three dream tables to their row types and picks rows by character or by
 * card. Both lookups walk the whole table and return pointers to matching rows, or an empty list
 * if there are none.
 */
#include "storymodes/dream/DreamCardModel.h"
#include "storymodes/dream/DreamChapterModel.h"
#include "storymodes/dream/DreamModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(DreamCard, DreamCardTable, id, character, name, staticCG, dynamicCG, thumbnail, chapterNum,
                     acquireType, consume, acquireDesc)
NORVANE_TABLE_SCHEMA(DreamChapter, DreamChapterTable, id, cardId, sort, SPDialogue, consume, award, dialogue, eggDes,
                     position)
NORVANE_TABLE_SCHEMA(Dream, DreamTable, id, edsID, name, character, rarity, fashion, firstReward, describe)

std::vector<const DreamCard*> DreamCardModel::GetDreamCardsByCharacter(int chr) const {
    std::vector<const DreamCard*> out;
    for (const DreamCard& row : Rows())
        if (row.character == chr) out.push_back(&row);
    return out;
}

std::vector<const DreamChapter*> DreamChapterModel::GetDreamChaptersById(int cardId) const {
    // Chapters come in table order; `sort` isn't applied here, so callers that need it must order
    // them.
    std::vector<const DreamChapter*> out;
    for (const DreamChapter& row : Rows())
        if (row.cardId == cardId) out.push_back(&row);
    return out;
}

}  // namespace Norvane
