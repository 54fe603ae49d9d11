/*
 * Picks one of a character's lines at random by scanning the table rows.
 */
#include "storymodes/deepdiving/DeepDivingTextModel.h"

#include "engine/Random.h"

#include <vector>

namespace Norvane {

NORVANE_TABLE_SCHEMA(DeepDivingText, DeepDivingTextTable, id, chr, type, content)

std::string DeepDivingTextModel::GetRandomText(int charEnum, int articleType) const {
    std::vector<const DeepDivingText*> matches;
    for (const DeepDivingText& row : Rows())
        if (row.chr == charEnum && row.type == articleType) matches.push_back(&row);
    if (matches.empty()) return {};
    // With three matches the index must be 0 to 2, so Range has to leave out its upper bound.
    return matches[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(matches.size())))]->content;
}

}  // namespace Norvane
