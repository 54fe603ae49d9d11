/*
 * Picks a loading row by filtering the table on the kind of transition, then drawing one match at
 * random.
 */
#include "tables/LoadingModel.h"

#include "engine/Random.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(Loading, LoadingTable, id, system, time, weather, chr, love, res, desc, content)

const Loading* LoadingModel::GetRandomLoading(int system, int chrId, int time, int weather, int love) const {
    auto any = [](int field, int wanted) { return field == -1 || field == wanted; };
    std::vector<const Loading*> candidates;
    for (const Loading& row : Rows()) {
        if (row.system != system) continue;
        // Systems other than 1 and 3 filter on system alone.
        if (system == 1 && !((row.chr == 0 || row.chr == chrId) && any(row.time, time))) continue;
        if (system == 3 && !(any(row.weather, weather) && any(row.time, time) && any(row.love, love))) continue;
        candidates.push_back(&row);
    }
    // Returning here also keeps the draw and the indexing below from running on an empty list.
    if (candidates.empty()) return GetLoadingById(1000);
    int index = Engine::Random::Range(0, static_cast<int>(candidates.size()));
    // An index outside the list falls back to the first match.
    if (index < 0 || static_cast<std::size_t>(index) >= candidates.size()) index = 0;
    return candidates[static_cast<std::size_t>(index)];
}

}  // namespace Norvane
