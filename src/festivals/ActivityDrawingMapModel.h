#pragma once
// The collect map's nine pieces: the dialogue played after a piece is drawn (-1 none), the cat's
// words when a feeding marks the piece and the texts of the piece's reward pop-up (Doc ids).
#include "ui/resources/TableModel.h"

#include <vector>

namespace Norvane {

struct ActivityDrawingMap {
    int id = 0;  // piece 1 to 9
    int initState = 0;
    int spId = -1;
    std::vector<int> catTipsList;
    std::vector<int> descList;
};
using ActivityDrawingMapTable = TableOf<ActivityDrawingMap>;
NORVANE_DECLARE_TABLE(ActivityDrawingMap);

class ActivityDrawingMapModel : public TableModel<ActivityDrawingMapModel, ActivityDrawingMap> {
public:
    const ActivityDrawingMap* GetActivityDrawingMapById(int id) const { return FindById(id); }
    // One Doc id of the piece's lists, each equally likely; 0 for a missing row or an empty list.
    int GetRandomDesc(int mapId) const;
    int GetRandomCatTips(int mapId) const;
};

}  // namespace Norvane
