#pragma once
// The words the lantern riddles' answers and word grids are built from.
#include "ui/resources/TableModel.h"

#include <string>

namespace Norvane {

struct ActivityTempleRiddleWord {
    int id = 0;
    std::string word;
};
using ActivityTempleRiddleWordTable = TableOf<ActivityTempleRiddleWord>;
NORVANE_DECLARE_TABLE(ActivityTempleRiddleWord);

class ActivityTempleRiddleWordModel : public TableModel<ActivityTempleRiddleWordModel, ActivityTempleRiddleWord> {
public:
    const ActivityTempleRiddleWord* GetActivityTempleRiddleWordById(int id) const { return FindById(id); }
};

}  // namespace Norvane
