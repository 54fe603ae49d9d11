#pragma once
// The candidate results of a room interaction step, grouped; a step draws one of the rows of its
// group that the character's and the player's values allow. `value` is the result's argument in
// the form its step's result type reads; a next-step id of -1 ends the interaction.
//   needCPState  -1 any; 0 not in a couple; 1 in a couple with at least needCP couple points
#include "ui/resources/TableModel.h"

#include <string>

namespace Norvane {

struct RoomProcessRes {
    int id = 0;
    int group = 0;
    int type = 0;  // carried, not read
    std::string value;
    int nextId_1 = -1;
    int nextId_2 = -1;
    int needRP = 0;
    int minLv = 0;
    int maxLv = 0;
    int needCPState = -1;
    int needCP = 0;
};
using RoomProcessResTable = TableOf<RoomProcessRes>;
NORVANE_DECLARE_TABLE(RoomProcessRes);

class RoomProcessResModel : public TableModel<RoomProcessResModel, RoomProcessRes> {
public:
    const RoomProcessRes* GetRoomProcessResById(int id) const { return FindById(id); }
    // One row drawn uniformly among the rows of the group that the values allow (in file order:
    // needRP <= rp, minLv <= cardlevel <= maxLv, and the couple condition), or none.
    const RoomProcessRes* GetRoomProcessResByGroupId(int groupId, int rp, int cardlevel, int cp_state, int cp) const;
    // The couple condition of one row.
    static bool CoupleConditionHolds(int needCPState, int needCP, int cp_state, int cp);
};

}  // namespace Norvane
