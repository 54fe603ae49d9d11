/*
 * Picks an icon in one pass over the rows, keeping the state's first row as the fallback.
 */
#include "tables/DandelionModel.h"

#include "engine/Log.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(Dandelion, DandelionTable, id, loveState, maxDays, icon)

int DandelionModel::GetDandelionIcon(int days, int cp) const {
    const Dandelion* first = nullptr;
    for (const Dandelion& d : Rows()) {
        if (d.loveState != cp) continue;
        if (!first) first = &d;
        // The limit is exclusive: with maxDays 7, day 6 matches and day 7 moves on. The first
        // match wins, so row order matters.
        if (d.maxDays > days) return d.icon;
    }
    if (first) return first->icon;
    Engine::Log::Error("Dandelion: no rows for the love state {}", cp);
    return -1;
}

}  // namespace Norvane
