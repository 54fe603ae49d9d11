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
// Which to use: LoadClientTable<Row> wherever the row type is one the server may include (src/tables
// and below): the client's own reader, with its types checked. ClientTableRows only for a table whose
// row type lives in a feature folder above the server; its rows are JSON objects, read with
// value(name, default) as the row type would read them. Nothing else reads a table file: no module
// parses LoadTableText by hand.
//
// Both read the file by one path (ReadClientTable) and fail alike: a table file that is missing,
// empty or not a table ({"TableData": [{row}, ...]}; a table may have no rows) stops the start with
// the module, the table and its file named ("Items: the client table ItemTable is not a table
// (content/Data/Table/ItemTable.json): ..."), as sample data that does not read does, and gives no
// rows. A member of the wrong kind stops it too, naming the row and the member ("... is not a table
// (...): row 3 (id 17101), member "price": a text where the column holds a number"), and so does a
// price type that names no balance, where a module reads one (RowBalance: "... prices in no
// balance (...): row 3 (id 17101), member "priceType": 7").
#include "localserver/ItemEntries.h"
#include "localserver/ItemListJson.h"
#include "localserver/LocalGameServer.h"
#include "localserver/PaidItems.h"
#include "localserver/ServerModule.h"
#include "tables/ConstDataModel.h"
#include "tables/RewardModel.h"
#include "ui/resources/TableReader.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Norvane {

// The file of a client table, as a failure names it.
inline std::filesystem::path ClientTableFile(LocalServerSetup& setup, std::string_view container) {
    return std::filesystem::path(setup.server().tableFolder()) / (std::string(container) + ".json");
}

// A row of a table's rows as a failure names it: its place among the rows and its id
// ("row 3 (id 17101)", without an id member "row 3").
inline std::string TableRowName(const nlohmann::json& row, std::size_t index) {
    const auto id = row.find("id");
    return "row " + std::to_string(index) + (id != row.end() && id->is_number() ? " (id " + id->dump() + ")" : std::string());
}

// The one path both readers load a table by: the text of the table file (LocalServerSetup::
// LoadTableText, which fails the start for a missing or empty file) handed to `read`, which fills
// the rows and returns "" or says why the text is not a table; then the start fails, naming the
// file. False when the table gave no rows because of a failure.
inline bool ReadClientTable(LocalServerSetup& setup, std::string_view container,
                            const std::function<std::string(const std::string& text)>& read) {
    const std::string text = setup.LoadTableText(container);
    if (text.empty()) return false;  // missing or empty: LoadTableText failed the start
    const std::string why = read(text);
    if (why.empty()) return true;
    setup.Fail("the client table " + std::string(container) + " is not a table (" + ClientTableFile(setup, container).string() + "): " + why);
    return false;
}

// Why a JSON document is not a table ("" when it is one): an object whose "TableData" is a list of
// objects.
inline std::string WhyNotATable(const nlohmann::json& document) {
    if (document.is_discarded()) return "not JSON";
    if (!document.is_object()) return "not an object";
    const auto rows = document.find("TableData");
    if (rows == document.end()) return "no TableData";
    if (!rows->is_array()) return "TableData is not a list";
    for (std::size_t i = 0; i < rows->size(); ++i)
        if (!(*rows)[i].is_object()) return "row " + std::to_string(i) + " is not an object";
    return {};
}

template <class Row>
std::vector<Row> LoadClientTable(LocalServerSetup& setup) {
    const TableSchema& schema = TableSchemaOf(static_cast<const Row*>(nullptr));
    std::vector<Row> rows;
    ReadClientTable(setup, schema.container, [&rows](const std::string& text) -> std::string {
        JsonReadError error;
        if (!ReadTableRows(text, rows, error)) return error.message;
        // The reader takes a document without rows as a table without rows; the shape says
        // whether it is one.
        return rows.empty() ? WhyNotATable(nlohmann::json::parse(text, nullptr, false)) : std::string();
    });
    return rows;
}

// The kind of a member's value as a row type's field would take it: every number is a number
// (the reader takes 3.0 for an int), null is no value at all.
inline const char* MemberKind(const nlohmann::json& value) {
    if (value.is_number()) return "a number";
    if (value.is_string()) return "a text";
    if (value.is_boolean()) return "true or false";
    if (value.is_array()) return "a list";
    if (value.is_object()) return "an object";
    return "null";
}

// Why the rows' members are not of one kind per column ("" when they are): a member whose kind is
// not the one most rows give that column (the first kind seen among equals) is the wrong one,
// named by its row (and the row's id) and its name, as the row types' reader names it.
inline std::string WhyMixedKinds(const nlohmann::json& rows) {
    std::map<std::string, std::map<std::string, std::size_t>> seen;  // member -> kind -> rows
    std::map<std::string, std::vector<std::string>> order;            // member -> kinds as first seen
    for (const auto& row : rows)
        for (const auto& [member, value] : row.items()) {
            if (value.is_null()) continue;
            const char* kind = MemberKind(value);
            if (seen[member][kind]++ == 0) order[member].push_back(kind);
        }
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (const auto& [member, value] : rows[i].items()) {
            if (value.is_null() || order[member].size() < 2) continue;
            std::string column = order[member].front();
            for (const auto& kind : order[member])
                if (seen[member][kind] > seen[member][column]) column = kind;
            if (MemberKind(value) == column) continue;
            return TableRowName(rows[i], i) + ", member \"" + member + "\": " + MemberKind(value) + " where the column holds " + column;
        }
    return {};
}

// The rows of a client table whose row type lives above the server, as JSON objects (the fields
// the module reads with value(name, default)); none, and the start failed, when the file is missing
// or not a table. As the row types' reader does, a null member is no member (the module's default),
// and a member of another kind than its column's stops the start naming the file, the row and the
// member (a module's value(name, default) would only say that some value had the wrong type).
inline std::vector<nlohmann::json> ClientTableRows(LocalServerSetup& setup, std::string_view container) {
    std::vector<nlohmann::json> rows;
    ReadClientTable(setup, container, [&rows](const std::string& text) -> std::string {
        nlohmann::json table = nlohmann::json::parse(text, nullptr, false);
        if (std::string why = WhyNotATable(table); !why.empty()) return why;
        if (std::string why = WhyMixedKinds(table["TableData"]); !why.empty()) return why;
        for (auto& row : table["TableData"]) {
            for (auto member = row.begin(); member != row.end();) member = member->is_null() ? row.erase(member) : std::next(member);
            rows.push_back(std::move(row));
        }
        return {};
    });
    return rows;
}

// The balance row `index` of a client table's rows (ClientTableRows) prices in: its member
// `member` as a price type (BalanceKindOf). None, and the start failed naming the table's file, the
// row and the value ("the client table GoodsTable prices in no balance (<file>): row 3 (id 17101),
// member "priceType": 7"), when the type names no balance or the row has none.
inline std::optional<BalanceKind> RowBalance(LocalServerSetup& setup, std::string_view container,
                                             const std::vector<nlohmann::json>& rows, std::size_t index, std::string_view member) {
    const nlohmann::json& row = rows.at(index);
    const auto value = row.find(std::string(member));
    std::optional<BalanceKind> balance;
    if (value != row.end() && value->is_number()) balance = BalanceKindOf(value->get<int>());
    if (balance) return balance;
    setup.Fail("the client table " + std::string(container) + " prices in no balance (" + ClientTableFile(setup, container).string() +
               "): " + TableRowName(row, index) + ", member \"" + std::string(member) + "\": " +
               (value == row.end() ? std::string("none") : value->dump()));
    return std::nullopt;
}

// Items as the tables write them ("id&count;..." read by RewardModel::ParseItemList), as a list.
inline ItemList ItemListOf(const std::vector<ItemStack>& stacks) {
    ItemList items = NewItemList();
    for (const ItemStack& stack : stacks) items->push_back(NewItem(stack.item_id, stack.count));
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
