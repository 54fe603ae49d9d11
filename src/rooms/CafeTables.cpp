// The coffee-house and donut tables' schemas and their lookups beyond an id.
#include "core/util/IEnumerableExtension.h"
#include "rooms/CafeBGMModel.h"
#include "rooms/ChefTipModel.h"
#include "rooms/DonutMakingModel.h"
#include "rooms/DonutQuestModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(CafeBGM, CafeBGMTable, id, name, bgmId, duration, initStage, condLevel, condArticle)
NORVANE_TABLE_SCHEMA(ChefTip, ChefTipTable, id, content)
NORVANE_TABLE_SCHEMA(DonutMaking, DonutMakingTable, id, type, subType, name, icon, resource)
NORVANE_TABLE_SCHEMA(DonutQuest, DonutQuestTable, id, chr, questDoc, remindDoc, type1, type2, type3, SPDlgPerfect,
                     SPDlgGood, SPDlgBad, SPDlgWorst)

std::string ChefTipModel::GetRandomTips() const {
    if (Rows().empty()) return {};
    return IEnumerableExtension::GetRandomItem(Rows()).content;
}

std::vector<const DonutMaking*> DonutMakingModel::GetMakingsByStep(int type, int subtype) const {
    std::vector<const DonutMaking*> rows;
    for (const DonutMaking& row : Rows())
        if (row.type == type && (type == 1 || row.subType == subtype)) rows.push_back(&row);
    return rows;
}

const DonutMaking* DonutMakingModel::GetFoodByType(int type, int subtype) const {
    for (const DonutMaking& row : Rows())
        if (row.type == type && row.subType == subtype) return &row;
    return nullptr;
}

}  // namespace Norvane
