/*
 * Answers stage queries by scanning the table's rows in order on each call, and hands out pointers
 * into those rows, not copies.
 */
#include "battle/data/MissionModel.h"

#include "battle/data/MissionType.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(Mission, MissionTable, id, type, chr, cardsId, level, moneyCards, deck1, reward1, rewardDoc)

std::vector<const Mission*> MissionModel::GetMissions() const {
    return GetMissionsByType(static_cast<int>(MissionType::HealingSpace), -1);
}

std::vector<const Mission*> MissionModel::GetMissionsByType(int type, int chrId) const {
    std::vector<const Mission*> out;
    // With chrId -1 the character test drops out, which is how GetMissions collects the healing
    // stages of all characters.
    for (const Mission& row : Rows())
        if (row.type == type && (chrId == -1 || row.chr == chrId)) out.push_back(&row);
    return out;
}

const Mission* MissionModel::GetMissionByCardId(int cardId) const {
    for (const Mission& row : Rows())
        if (row.cardsId == cardId) return &row;
    return nullptr;
}

}  // namespace Norvane
