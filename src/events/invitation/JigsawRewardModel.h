#pragma once
// The pieces of the invitation event's puzzle: the key each needs (1 silver, 2 gold), the
// character whose head it shows and the reward it pays. The final piece has no row.
#include "ui/resources/TableModel.h"

namespace Norvane {

struct JigsawReward {
    int id = 0;      // the piece id set on the piece in the puzzle template
    int type = 0;    // 1 silver key, 2 gold key
    int chr = 0;     // 1, 2, 3, 4, 6 or 7
    int reward = 0;  // Reward row; its first two items are drawn on the piece
};
using JigsawRewardTable = TableOf<JigsawReward>;
NORVANE_DECLARE_TABLE(JigsawReward);

class JigsawRewardModel : public TableModel<JigsawRewardModel, JigsawReward> {
public:
    const JigsawReward* GetJigsawRewardById(int id) const { return FindById(id); }
};

}  // namespace Norvane
