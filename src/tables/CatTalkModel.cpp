/*
 * Defines the cat lines' schema and draws one line at random by row position, not by id.
 */
#include "tables/CatTalkModel.h"

#include "engine/Random.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(CatTalk, CatTalkTable, id, content)

std::string CatTalkModel::GetRandomCatTalk() const {
    if (Rows().empty()) return {};
    int index = Engine::Random::Range(0, static_cast<int>(Rows().size()));
    // An index outside the rows becomes 0, which exists because the empty table has already
    // returned.
    if (index < 0 || static_cast<std::size_t>(index) >= Rows().size()) index = 0;
    return Rows()[static_cast<std::size_t>(index)].content;
}

}  // namespace Norvane
