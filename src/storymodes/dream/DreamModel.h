#pragma once
// The sweet dreams, "Data/Table/DreamTable": short dream-scene episodes with one character.
#include "ui/resources/TableModel.h"

#include <string>

namespace Norvane {

struct Dream {
    int id = 0;
    int edsID = 0;  // the dream-scene script
    std::string name;
    int character = 0;
    int rarity = 0;
    int fashion = 0;  // outfit row the character wears in the episode
    int firstReward = 0;
    std::string describe;
};
using DreamTable = TableOf<Dream>;
NORVANE_DECLARE_TABLE(Dream);

class DreamModel : public TableModel<DreamModel, Dream> {
public:
    const Dream* GetDreamById(int id) const { return FindById(id); }
};

}  // namespace Norvane
