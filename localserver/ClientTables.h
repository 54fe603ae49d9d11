#pragma once
// The client's configuration tables as the local server reads them: the same files (the content's
// Data/Table, beside the server's data folder) and the same row types and reader as the client,
// for the rules both sides apply, so the two cannot drift apart: the rewards a table shows the
// player are the ones the server pays, and a name the client would take is one the server takes.
//
//   const auto rewards = LoadClientTable<Reward>(setup);         // rows of RewardTable
//   ItemList items = TableRewardItems(rewards, row.rewardId);     // what the row shows
//   for (const auto& row : ClientTableRows(setup, "MissionTable")) ...   // a table whose row
//                                                                        // type lives above the server
//
// A table that is missing or does not read stops the start with the reason, as sample data does.
#include "localserver/ItemListJson.h"
#include "localserver/ServerModule.h"
#include "tables/ConstDataModel.h"
#include "tables/RewardModel.h"
#include "ui/resources/TableReader.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace Norvane {

template <class Row>
std::vector<Row> LoadClientTable(LocalServerSetup& setup) {
    const TableSchema& schema = TableSchemaOf(static_cast<const Row*>(nullptr));
    std::vector<Row> rows;
    const std::string text = setup.LoadTableText(schema.container);
    if (text.empty()) return rows;  // reported by LoadTableText
    JsonReadError error;
    if (!ReadTableRows(text, rows, error))
        setup.Fail("the client table " + std::string(schema.container) + " does not read: " + error.message);
    return rows;
}

// The rows of a client table whose row type lives above the server, as JSON objects (the fields
// the module reads with value(name, default)); none, and the start failed, when the file is not a
// table.
inline std::vector<nlohmann::json> ClientTableRows(LocalServerSetup& setup, std::string_view container) {
    std::vector<nlohmann::json> rows;
    const std::string text = setup.LoadTableText(container);
    if (text.empty()) return rows;  // reported by LoadTableText
    nlohmann::json table = nlohmann::json::parse(text, nullptr, false);
    if (!table.is_object() || !table.value("TableData", nlohmann::json()).is_array()) {
        setup.Fail("the client table " + std::string(container) + " is not a table");
        return rows;
    }
    for (auto& row : table["TableData"])
        if (row.is_object()) rows.push_back(std::move(row));
    return rows;
}

// The item of a count, as a list for a reply.
inline ItemList ItemsOf(int itemId, int count) {
    auto item = std::make_shared<SprotoType::ItemData>();
    item->set_item_id(itemId);
    item->set_count(count);
    return std::make_shared<std::vector<std::shared_ptr<SprotoType::ItemData>>>(1, std::move(item));
}

// Items as the tables write them ("id&count;..." read by RewardModel::ParseItemList), as a list.
inline ItemList ItemListOf(const std::vector<ItemStack>& stacks) {
    auto items = std::make_shared<std::vector<std::shared_ptr<SprotoType::ItemData>>>();
    for (const ItemStack& stack : stacks) {
        auto item = std::make_shared<SprotoType::ItemData>();
        item->set_item_id(stack.item_id);
        item->set_count(stack.count);
        items->push_back(std::move(item));
    }
    return items;
}

// The integer of a constant of the constants table (0 without a row).
inline int ClientConstant(const std::vector<ConstData>& rows, int id) {
    for (const ConstData& row : rows)
        if (row.id == id) return row.valueInt;
    return 0;
}

// The items of a Reward row ("id&count;..."), as a list for a reply; empty for an id without row.
inline ItemList TableRewardItems(const std::vector<Reward>& rewards, int rewardId) {
    for (const Reward& row : rewards)
        if (row.id == rewardId) return ItemListOf(RewardModel::ParseItemList(row.itemList));
    return ItemListOf({});
}

}  // namespace Norvane
