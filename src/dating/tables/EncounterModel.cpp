/*
 * Collects one character's encounter rows as pointers into the table's own list, sorted by id so
 * that callers do not depend on file order; a character without rows gives an empty list.
 */
#include "dating/tables/EncounterModel.h"

#include <algorithm>

namespace Norvane {

NORVANE_TABLE_SCHEMA(Encounter, EncounterTable, id, type, character, nextId, name, resource, dialogueId, award,
                     articleId, rp, dandelionDay, giftTime, item, lockText, charText, uiText)

std::vector<const Encounter*> EncounterModel::GetEncountersByCharacterId(int id) const {
    std::vector<const Encounter*> out;
    for (const Encounter& row : Rows())
        if (row.character == id) out.push_back(&row);
    std::stable_sort(out.begin(), out.end(), [](const Encounter* a, const Encounter* b) { return a->id < b->id; });
    return out;
}

}  // namespace Norvane
