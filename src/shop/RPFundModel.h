#pragma once
// The reward levels of the character funds: one row per level of a character, in ascending
// order of the relationship points that reach it. A character's fund level is the count of its
// rows whose points it has reached; the next level is its first row beyond its points.
#include "ui/resources/TableModel.h"

#include <vector>

namespace Norvane {

struct RPFund {
    int id = 0;         // the level's id, as the server's FundRpData names it
    int chr = 0;        // character id, 1 to 4
    int lv = 0;         // level number shown on the row (1 for the character's first row)
    int rp = 0;         // relationship points that reach the level
    int reward_id = 0;  // Reward row; its first item is what the level pays
};
using RPFundTable = TableOf<RPFund>;
NORVANE_DECLARE_TABLE(RPFund);

class RPFundModel : public TableModel<RPFundModel, RPFund> {
public:
    // The character's rows, in table order.
    std::vector<const RPFund*> GetFundDataByChrId(int chrId) const;
    // How many of the character's rows need at most `rp` points.
    int GetCurrentRPFundLevel(int chrId, int rp) const;
    // The character's first row (table order) needing more than `rp` points; none when all are reached.
    const RPFund* GetNextNeedRP(int chrId, int rp) const;
    const RPFund* GetRPFundById(int id) const { return FindById(id); }
};

}  // namespace Norvane
