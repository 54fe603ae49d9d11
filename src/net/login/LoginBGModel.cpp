/*
 * Draws a random background row from the loaded table.
 */
#include "net/login/LoginBGModel.h"

#include "engine/Random.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(LoginBG, LoginBGTable, id, texiconID)

const LoginBG* LoginBGModel::GetBgByRandom() const {
    const auto& rows = Rows();
    // An empty table has no index to draw; 3 rows give 0 to 2.
    if (rows.empty()) return nullptr;
    const int at = Engine::Random::Range(0, static_cast<int>(rows.size()));
    return &rows[static_cast<std::size_t>(at)];
}

}  // namespace Norvane
