#pragma once
// Open data of the draw result screen (a later feature's panel, opened through its entry, ItemFollowUps.h).
#include "items/followups/OpenResultWhere.h"
#include "sproto/Types.h"
#include "ui/panels/UIPanelData.h"

#include <vector>

namespace SprotoType {
class ItemData;
}

namespace Norvane {

class DrawCardResultPanelData : public UIPanelData {
public:
    sproto::RecordList<SprotoType::ItemData> items;      // what was composed or drawn
    sproto::RecordList<SprotoType::ItemData> must;       // extra rewards
    sproto::RecordList<SprotoType::ItemData> decompose;  // what the results turned into
    std::vector<int> record;                             // article ids held when the reply came
    OpenResultWhere WhereFrom = OpenResultWhere::Lottery;
};

}  // namespace Norvane
