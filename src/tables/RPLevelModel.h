#pragma once
// Relationship levels by points.
#include "ui/resources/TableModel.h"

namespace Norvane {

struct RPLevel {
    int id = 0;
    int chr = 0;
    int level = 0;
    int rp = 0;
    int reward = 0;
};
using RPLevelTable = TableOf<RPLevel>;
NORVANE_DECLARE_TABLE(RPLevel);

class RPLevelModel : public TableModel<RPLevelModel, RPLevel> {
public:
    const RPLevel* GetRPLevelById(int id) const { return FindById(id); }
    // The character's rows, in table order.
    std::vector<const RPLevel*> GetRPLevelsByChara(int charaId) const;
    // The character's first row of that level, or none.
    const RPLevel* GetRPLevelByLevel(int charaId, int level) const;
    // The level reached with `rp` points: the first of the character's rows whose rp reaches the
    // points while the row before it stays below them; none when no row qualifies.
    const RPLevel* GetRPLevelByRP(int charaId, int rp) const;
};

}  // namespace Norvane
