#pragma once
// The fortune sticks by id: their luck grade (1 to 3, which picks the stick's pictures) and verse.
#include "ui/resources/TableModel.h"

#include <string>

namespace Norvane {

struct ActivityTempleSignWord {
    int id = 0;
    int lucky = 0;
    std::string word;
};
using ActivityTempleSignWordTable = TableOf<ActivityTempleSignWord>;
NORVANE_DECLARE_TABLE(ActivityTempleSignWord);

class ActivityTempleSignWordModel : public TableModel<ActivityTempleSignWordModel, ActivityTempleSignWord> {
public:
    const ActivityTempleSignWord* GetActivityTempleSignWordById(int id) const { return FindById(id); }
};

}  // namespace Norvane
