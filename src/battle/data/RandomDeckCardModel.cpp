/*
 * Draws enemy decks from table text: the row is found by id and kind together, then the kind
 * decides how its text is split and drawn from. Each call parses the text again, so earlier draws
 * do not shrink later ones.
 */
#include "battle/data/RandomDeckCardModel.h"

#include "core/util/IEnumerableExtension.h"
#include "core/util/StringHelper.h"
#include "engine/Log.h"

#include <algorithm>

namespace Norvane {

NORVANE_TABLE_SCHEMA(RandomDeckCard, RandomDeckCardTable, id, type, randomCards)

std::vector<int> RandomDeckCardModel::GetRandomCards(int deckId, int type, int count) const {
    std::vector<int> result;
    const RandomDeckCard* row = nullptr;
    for (const RandomDeckCard& r : Rows()) {
        if (r.id == deckId && r.type == type) {
            row = &r;
            break;
        }
    }
    if (!row) {
        Engine::Log::Warn("RandomDeckCardModel: no deck {} of kind {}", deckId, type);
        return result;
    }
    if (type == 2) {
        std::vector<int> pool = StringHelper::String2IdList(row->randomCards, '&');
        for (int i = 0; i < count; ++i) {
            if (pool.empty()) {
                Engine::Log::Warn("RandomDeckCardModel: deck {} holds {} cards, {} were asked", deckId, result.size(),
                                  count);
                break;
            }
            // The pick leaves the pool so that the next draw cannot take the same entry: from 4,
            // 7, 9 a first pick of 7 leaves 4 and 9. The find always succeeds, since the pick came
            // from this pool.
            const int picked = IEnumerableExtension::GetRandomItem(pool);
            result.push_back(picked);
            pool.erase(std::find(pool.begin(), pool.end(), picked));
        }
    } else if (type == 3 || type == 4) {
        for (const std::string& slot : StringHelper::String2StringList(row->randomCards, ';')) {
            const std::vector<int> choices = StringHelper::String2IdList(slot, '&');
            if (choices.empty()) {
                Engine::Log::Warn("RandomDeckCardModel: deck {} has a slot without a card: \"{}\"", deckId, slot);
                continue;
            }
            // Slots are drawn independently, so "4&7;7&9" can give 7 twice.
            result.push_back(IEnumerableExtension::GetRandomItem(choices));
        }
    }
    return result;
}

}  // namespace Norvane
