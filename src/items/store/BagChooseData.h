#pragma once
// What the bag list hands its detail row: the chosen entry, where the row stands and the bag's
// callback for a finished use.
#include <functional>
#include <memory>

namespace SprotoType {
class ItemData;
}

namespace Norvane {

struct BagChooseData {
    std::shared_ptr<SprotoType::ItemData> itemdata;
    int row = -1;  // the list row of the detail row
    int col = 0;   // 0 to 3: the column of the chosen cell
    std::function<void()> compCallback;
};

}  // namespace Norvane
