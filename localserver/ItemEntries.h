#pragma once
// Bag entries as the local server's modules report them in item operations.
#include "protocol/SprotoType/ItemData.h"

#include <memory>

namespace Norvane {

// A copy of a bag entry's identity and count, for an item operation's data.
inline std::shared_ptr<SprotoType::ItemData> CopyItemEntry(const SprotoType::ItemData& e) {
    auto copy = std::make_shared<SprotoType::ItemData>();
    copy->set_item_uid(e.item_uid());
    copy->set_item_id(e.item_id());
    copy->set_count(e.count());
    copy->set_got_time(e.got_time());
    return copy;
}

}  // namespace Norvane
