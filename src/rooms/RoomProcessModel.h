#pragma once
// The steps of a room interaction: each step has a result type (what it presents, 1 to 9), a
// chance in thousandths and the result group it draws from.
#include "ui/resources/TableModel.h"

namespace Norvane {

struct RoomProcess {
    int id = 0;
    int resType = 0;
    int prob = 0;      // the step happens when a roll 0..999 is below it
    int resGroup = 0;  // the RoomProcessRes group its result is drawn from
};
using RoomProcessTable = TableOf<RoomProcess>;
NORVANE_DECLARE_TABLE(RoomProcess);

class RoomProcessModel : public TableModel<RoomProcessModel, RoomProcess> {
public:
    const RoomProcess* GetRoomProcessById(int id) const { return FindById(id); }
};

}  // namespace Norvane
