/*
 * Lists the piece table's fields and picks random text ids for a piece; both getters find the row
 * first, then hand one of its lists to Pick.
 */
#include "festivals/ActivityDrawingMapModel.h"

#include "core/util/RandomHelper.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(ActivityDrawingMap, ActivityDrawingMapTable, id, initState, spId, catTipsList, descList)

namespace {

// The empty check keeps DrawBelow from getting a bound of 0; three ids give an index from 0 to 2.
int Pick(const std::vector<int>& list) {
    if (list.empty()) return 0;
    return list[static_cast<std::size_t>(RandomHelper::DrawBelow(static_cast<int64_t>(list.size())))];
}

}  // namespace

int ActivityDrawingMapModel::GetRandomDesc(int mapId) const {
    const ActivityDrawingMap* row = FindById(mapId);
    return row ? Pick(row->descList) : 0;
}

int ActivityDrawingMapModel::GetRandomCatTips(int mapId) const {
    const ActivityDrawingMap* row = FindById(mapId);
    return row ? Pick(row->catTipsList) : 0;
}

}  // namespace Norvane
