/*
 * Declares the Recharge table's columns and picks the rows of one sale group that a player's level
 * allows.
 */
#include "shop/RechargeModel.h"

#include "core/services/ProxyManager.h"
#include "player/PlayerInfoProxy.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(Recharge, RechargeTable, id, iapId, type, activityId, name, icon, price, showReward, desc, hot,
                     extraData, totalLimit, gorgeousTag, priority, taskLimit, activeTime, inactiveTime, Effect)

std::vector<const Recharge*> RechargeModel::GetRechargeByType(int type) const {
    const PlayerInfoProxy* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    // Without a player proxy the level counts as 0, leaving only rows whose taskLimit is 0 or
    // less.
    return GetRechargeByType(type, player ? player->GetLevel() : 0);
}

std::vector<const Recharge*> RechargeModel::GetRechargeByType(int type, int level) const {
    std::vector<const Recharge*> rows;
    // Bound by reference because the result points into the table itself.
    for (const Recharge& row : Rows())
        if (row.type == type && row.taskLimit <= level) rows.push_back(&row);
    return rows;
}

}  // namespace Norvane
