#include "festivals/temple/ActivityTemplePrayWordModel.h"

#include "core/util/RandomHelper.h"

#include <algorithm>

namespace Norvane {

NORVANE_TABLE_SCHEMA(ActivityTemplePrayWord, ActivityTemplePrayWordTable, id, word, sentence)

const ActivityTemplePrayWord* ActivityTemplePrayWordModel::GetRandom(const std::vector<int>& excluded) const {
    std::vector<int> candidates;
    for (const ActivityTemplePrayWord& row : Rows())
        if (std::find(excluded.begin(), excluded.end(), row.id) == excluded.end()) candidates.push_back(row.id);
    // An empty candidate list draws -1, which names no row of the shipped table.
    return GetActivityTemplePrayWordById(RandomHelper::GetRandomInList(candidates));
}

}  // namespace Norvane
