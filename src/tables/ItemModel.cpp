/*
 * Searches the item catalogue by scanning its rows and computes the numbers by which owned items
 * are sorted. SortNum adds up separate parts, with CharacterPart supplying the largest one, and
 * the header's comparison templates build on both.
 */
#include "tables/ItemModel.h"

#include "tables/RewardModel.h"
#include "tables/TableEnvironment.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(Item, ItemTable, id, name, chr, type, subtype, priority, conditionRP, icon, desc, rare,
                     value, autoUse, effect_1, effect_2, effect_3, effect_4, maxOverlay, maxUse, numCompose,
                     resultCompose, resultDecompose, timeValid, effectInvalid, visible, skip)

bool ItemModel::CheckHasVisible(const std::vector<Reward>& rewards) const {
    if (rewards.empty()) return false;
    return CheckHasVisible(RewardModel::ConvertToItem(rewards));
}

std::vector<const Item*> ItemModel::OfKind(int type, int subtype) const {
    std::vector<const Item*> out;
    for (const Item& row : Rows())
        if (row.type == type && row.subtype == subtype) out.push_back(&row);
    return out;
}

const Item* ItemModel::GetFragmentItem(int chr) const {
    for (const Item& row : Rows())
        if (row.type == 9 && row.subtype == 10 && row.chr == chr) return &row;
    return nullptr;
}

std::vector<const Item*> ItemModel::FuzzySearch(std::string_view key) const {
    std::vector<const Item*> out;
    // An empty key is found in every text, so it returns all rows.
    for (const Item& row : Rows())
        if (std::to_string(row.id).find(key) != std::string::npos || row.name.find(key) != std::string::npos)
            out.push_back(&row);
    return out;
}

int ItemModel::CharacterPart(int itemId, int characterId) const {
    if (characterId == 0) return 0;
    const Item* row = GetItemByIdFast(itemId);
    int chr = row ? row->chr : 0;
    // The chosen character's items come first; the others follow by ascending chr: 0 gives
    // 1000000, 3 gives 700000. An item without a row counts as chr 0.
    return chr == characterId ? 1100000 : (10 - chr) * 100000;
}

int ItemModel::SortNum(int itemId, std::int64_t uid, int count, int characterId, bool withCharacter) const {
    const Item* row = GetItemByIdFast(itemId);
    if (!row) return withCharacter ? CharacterPart(itemId, characterId) : 0;
    // Type 2 items never ask for a badge and only they can earn the combine bonus, so the two are
    // not added together.
    int badge = row->type != 2 && TableEnvironment::ItemBadge(uid) ? 10000 : 0;
    int combine = row->type == 2 && count >= row->numCompose ? 1000 : 0;
    int character = withCharacter ? CharacterPart(itemId, characterId) : 0;
    // A type 2 item of the chosen character with count 5, numCompose 3 and priority 20 gets 1000 +
    // 1100000 + 20 = 1101020.
    return badge + combine + character + row->priority;
}

}  // namespace Norvane
