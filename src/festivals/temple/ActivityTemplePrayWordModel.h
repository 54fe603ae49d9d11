#pragma once
// The wishes that drift across the prayer screen: the short word on the wish and the prayer
// sentence shown once the prayer has been offered.
#include "ui/resources/TableModel.h"

#include <string>
#include <vector>

namespace Norvane {

struct ActivityTemplePrayWord {
    int id = 0;
    std::string word;
    std::string sentence;
};
using ActivityTemplePrayWordTable = TableOf<ActivityTemplePrayWord>;
NORVANE_DECLARE_TABLE(ActivityTemplePrayWord);

class ActivityTemplePrayWordModel : public TableModel<ActivityTemplePrayWordModel, ActivityTemplePrayWord> {
public:
    const ActivityTemplePrayWord* GetActivityTemplePrayWordById(int id) const { return FindById(id); }
    // A row drawn uniformly among those whose id is not excluded; none when every row is.
    const ActivityTemplePrayWord* GetRandom(const std::vector<int>& excluded) const;
};

}  // namespace Norvane
