#pragma once
// The room objects: one row per interactive object of a character's room. The id is the one the
// server's room record and the scene object carry.
//   type        1 a usable object (object bar, taps); 2 present in the scene only while the
//               server holds a record for it that is not -1; other values neither
//   stateCond   -1 no condition; 1 usable only while `character` is in a couple with the
//               player; any other value never usable
//   jumpTo      1-based index of the object button the room pans to from the object bar
// coolDown, reward, isCp and randomRange are carried but not read by the client.
#include "ui/resources/TableModel.h"

namespace Norvane {

struct RoomGoods {
    int id = 0;
    int type = 0;
    int character = 0;
    int firstProcess = 0;
    int coolDown = 0;
    int reward = 0;
    int icon = 0;
    bool isCp = false;
    int stateCond = -1;
    int jumpTo = 0;
    int randomRange = 0;
};
using RoomGoodsTable = TableOf<RoomGoods>;
NORVANE_DECLARE_TABLE(RoomGoods);

class RoomGoodsModel : public TableModel<RoomGoodsModel, RoomGoods> {
public:
    const RoomGoods* GetRoomGoodsById(int id) const { return FindById(id); }
};

}  // namespace Norvane
