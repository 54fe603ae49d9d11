#pragma once
// The spring festival's beast stages: one row per stage, looked up by id 1 to 7; `sort` is the
// stage number shown to the player and the largest `sort` is the number of stages.
#include "ui/resources/TableModel.h"

namespace Norvane {

struct ActivityNewyearMonster {
    int id = 0;
    int sort = 0;
    int cost = 0;
    int num = 0;  // beasts hidden in the stage
    int normalAward = 0;
    int specialAward = 0;
    int winAward = 0;
    int icon = 0;  // texture icon of the map's reward marker; 0 or less: no marker
};
using ActivityNewyearMonsterTable = TableOf<ActivityNewyearMonster>;
NORVANE_DECLARE_TABLE(ActivityNewyearMonster);

class ActivityNewyearMonsterModel : public TableModel<ActivityNewyearMonsterModel, ActivityNewyearMonster> {
public:
    const ActivityNewyearMonster* GetActivityNewyearMonsterById(int id) const { return FindById(id); }
    // The largest `sort` of all rows; 0 for an empty table.
    int GetMaxLevel() const;
};

}  // namespace Norvane
