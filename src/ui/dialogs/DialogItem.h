#pragma once
// What the shared dialogs show of a reward: items with their counts, and reward rows.
#include <cstdint>
#include <string>

namespace Norvane {

// An item and a count as the dialogs show them (the wire record's fields of that name);
// decompose above 0 marks a reward the server converted into other items.
struct DialogItem {
    std::int64_t item_uid = 0;
    int item_id = 0;
    int count = 0;
    int decompose = 0;
};

// One reward row: a bundle of "id&count" pairs.
struct DialogReward {
    int id = 0;
    std::string itemList;
};

}  // namespace Norvane
