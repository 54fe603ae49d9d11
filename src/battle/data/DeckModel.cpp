/*
 * Works out how many card slots a deck has open: for a character straight from its row, for a
 * shared deck from the number of healed cards. That number is set against the row's thresholds,
 * one per slot, and the caller also learns the next threshold. A missing row is logged and gives
 * 0.
 */
#include "battle/data/DeckModel.h"

#include "battle/data/MissionModel.h"
#include "core/util/StringHelper.h"
#include "engine/Log.h"
#include "protocol/SprotoType/DHCardData.h"

#include <algorithm>

namespace Norvane {

NORVANE_TABLE_SCHEMA(Deck, DeckTable, id, type, chr, defaultDeck, cardsNeeded, defaultCards)

const Deck* DeckModel::FirstOfType(int type) const {
    for (const Deck& row : Rows())
        if (row.type == type) return &row;
    return nullptr;
}

int DeckModel::GetUnLockCount(int chrId) const {
    for (const Deck& row : Rows())
        if (row.chr == chrId) return row.defaultDeck;
    Engine::Log::Warn("DeckModel: no deck row for character {}", chrId);
    return 0;
}

// With defaultDeck 2 and cardsNeeded "0;0;4;8", three healed cards leave 2 slots open and nextNeed
// 4; five open a third slot and nextNeed becomes 8.
int DeckModel::GetUnLockCount(int type, const sproto::RecordList<SprotoType::DHCardData>& cardsId,
                              int& nextNeed) const {
    const Deck* row = FirstOfType(type);
    if (!row) {
        Engine::Log::Warn("DeckModel: no shared deck row for mode {}", type);
        nextNeed = 0;
        return 0;
    }
    const std::vector<int> thresholds = StringHelper::String2IdList(row->cardsNeeded, ';');
    int healed = 0;
    // A healed card counts only when some mission is tied to it.
    if (cardsId)
        for (const auto& card : *cardsId)
            if (card && card->status() == 1 && MissionModel::Instance().GetMissionByCardId(card->id())) ++healed;

    nextNeed = row->defaultDeck;
    const auto defaults = static_cast<std::size_t>(std::max(row->defaultDeck, 0));
    // Keeps the index below inside the list.
    if (defaults >= thresholds.size()) {
        Engine::Log::Warn("DeckModel: the deck row {} lists no slot after its {} open ones", row->id, row->defaultDeck);
        return row->defaultDeck;
    }
    if (healed < thresholds[defaults]) {
        nextNeed = thresholds[defaults];
        return row->defaultDeck;
    }
    for (std::size_t i = 0; i < thresholds.size(); ++i) {
        if (thresholds[i] > healed) {
            nextNeed = thresholds[i];
            return static_cast<int>(i);
        }
    }
    return static_cast<int>(thresholds.size());
}

int DeckModel::GetTotalCount(int type) const {
    const Deck* row = FirstOfType(type);
    if (!row) {
        Engine::Log::Warn("DeckModel: no shared deck row for mode {}", type);
        return 0;
    }
    // Slots are the separators plus one: "0;0;4;8" gives 4.
    return static_cast<int>(std::count(row->cardsNeeded.begin(), row->cardsNeeded.end(), ';')) + 1;
}

}  // namespace Norvane
