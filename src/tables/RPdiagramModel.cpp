/*
 * Answers questions about a character's relationship road by scanning rows in table order.
 */
#include "tables/RPdiagramModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(RPdiagram, RPdiagramTable, id, Type, Chr, RP, Target, Icon, Icon2, CardType, show, Num, Content1,
                     desc, Content2, Content3)

std::vector<const RPdiagram*> RPdiagramModel::GetRPRewardById(int chrId) const {
    std::vector<const RPdiagram*> out;
    for (const RPdiagram& r : Rows())
        if (r.Chr == chrId && r.show == 1) out.push_back(&r);
    return out;
}

// Unlike GetRPRewardById, this ignores show, so a hidden row can be returned; sortId 4 looks for
// Num 5.
const RPdiagram* RPdiagramModel::GetNextRPBySortId(int chrId, int sortId) const {
    for (const RPdiagram& r : Rows())
        if (r.Chr == chrId && r.Num == sortId + 1) return &r;
    return nullptr;
}

bool RPdiagramModel::CheckIsVisible(int rpRewardId) const {
    const RPdiagram* r = GetRPdiagramById(rpRewardId);
    // An id without a row counts as visible.
    return !(r && r->RP < 1 && r->Target == 0);
}

}  // namespace Norvane
