#pragma once
// Item lists in the local server's sample data: a JSON array of item records
// ([{"item_id": 120001, "count": 2}, ...]), read into the list a reply or a push carries.
#include "localserver/ItemEntries.h"
#include "localserver/RecordJson.h"
#include "protocol/SprotoType/ItemData.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Norvane {

// `list` read into a new list in `out`; anything but an array reads as an empty list. False with
// the reason in `why` when an item does not read (the list then holds the items before it).
inline bool ReadItemList(const nlohmann::json& list, ItemList& out, std::string& why) {
    out = NewItemList();
    if (!list.is_array()) return true;
    for (const auto& item : list) {
        auto record = std::make_shared<SprotoType::ItemData>();
        if (!RecordJson::Read(item.dump(), *record, &why)) return false;
        out->push_back(std::move(record));
    }
    return true;
}

}  // namespace Norvane
