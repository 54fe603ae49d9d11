#pragma once
// The lines a character says when the player uses one of its resonance items,
// "Data/Table/RPitemTable": per character, the least RP and the item rarity (negative: every
// rarity) of each line.
#include "ui/resources/TableModel.h"

#include <string>
#include <vector>

namespace Norvane {

struct RPitem {
    int id = 0;
    int chr = 0;
    int rp = 0;
    int item = 0;  // the rarity; negative fits every rarity
    std::string title;
    std::string content;
};
using RPitemTable = TableOf<RPitem>;
NORVANE_DECLARE_TABLE(RPitem);

class RPitemModel : public TableModel<RPitemModel, RPitem> {
public:
    const RPitem* GetRPitemById(int id) const { return FindById(id); }
    // The character's lines for that rarity (or every rarity) whose rp is not above `rp`, in
    // table order.
    std::vector<const RPitem*> GetRPitems(int chr, int rare, int rp) const;
};

}  // namespace Norvane
