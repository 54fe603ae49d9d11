// The client's tables as the local server reads them: a table file that is missing, empty or not
// a table stops the start, naming the module, the table and its file, whether the module reads it
// by its row type or as JSON rows; a member that does not read (of the wrong kind, or a price type
// that names no balance) stops it naming the row and the member too.
#include "localserver/ClientTables.h"

#include "localserver/LocalGameServer.h"
#include "testkit/TempDir.h"
#include "testkit/TestWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>

namespace Norvane {
namespace {

namespace fs = std::filesystem;

const std::string kTablesContent = NORVANE_CONTENT_DIR;
constexpr std::size_t kNoRow = static_cast<std::size_t>(-1);

// The shipped tables copied into `into`, the member of the row of that id in `table` set to
// `value` (none: removed); the row's place among the table's rows, or kNoRow without the row.
std::size_t CopyTablesWithMember(const fs::path& into, const std::string& table, int id, const std::string& member,
                                 const std::optional<nlohmann::json>& value) {
    fs::copy(kTablesContent + "/Data/Table", into, fs::copy_options::recursive);
    const fs::path file = into / (table + ".json");
    std::ifstream in(file);
    nlohmann::json doc = nlohmann::json::parse(in);
    auto& rows = doc["TableData"];
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (rows[row].value("id", 0) != id) continue;
        if (value) rows[row][member] = *value;
        else rows[row].erase(member);
        testkit::WriteFile(file, doc.dump(1));
        return row;
    }
    return kNoRow;
}

TEST(ClientTablesTest, ABrokenTableStopsTheStartNamingItsFileInBothForms) {
    testkit::TestWorld world;  // captures the log
    struct Case {
        const char* name;
        const char* table;  // ItemTable is read by its row type, MissionTable as JSON rows
        const char* text;   // the file's new text; null: removed
        const char* what;   // how the failure says it
    } cases[] = {
        {"typed, missing", "ItemTable", nullptr, "is missing"},
        {"typed, empty", "ItemTable", "", "is empty"},
        {"typed, not JSON", "ItemTable", "{\"TableData\": [", "is not a table"},
        {"typed, no rows list", "ItemTable", R"({"Rows": [{"id": 1}]})", "is not a table"},
        {"typed, a row not an object", "ItemTable", R"({"TableData": [7]})", "is not a table"},
        {"typed, a member of the wrong kind", "ItemTable", R"({"TableData": [{"id": "one"}]})", "is not a table"},
        {"rows, missing", "MissionTable", nullptr, "is missing"},
        {"rows, empty", "MissionTable", "", "is empty"},
        {"rows, not JSON", "MissionTable", "{\"TableData\": [", "is not a table"},
        {"rows, no rows list", "MissionTable", R"({"Rows": [{"id": 1}]})", "is not a table"},
        {"rows, a row not an object", "MissionTable", R"({"TableData": [{"id": 101}, 7]})", "is not a table"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::TempDir tables("norvane-client-tables");
        fs::copy(kTablesContent + "/Data/Table", tables.path(), fs::copy_options::recursive);
        const fs::path file = tables.path() / (std::string(c.table) + ".json");
        if (c.text) testkit::WriteFile(file, c.text);
        else fs::remove(file);

        LocalGameServer server(LocalGameServer::Options{kTablesContent + "/Server", {}, tables.path().string()});
        EXPECT_FALSE(server.Start());
        EXPECT_FALSE(server.running());
        // "<Module>: the client table <Table> <what> (<file>)"
        const std::string said = std::string(": the client table ") + c.table + " " + c.what + " (" + file.string() + ")";
        EXPECT_NE(server.failure().find(said), std::string::npos) << server.failure();
        EXPECT_TRUE(std::regex_search(server.failure(), std::regex("^[A-Za-z]+: the client table "))) << server.failure();
    }
}

// A member of another kind than its column's names the file, the row and the member (not only
// that some value had the wrong type); a null member is the module's default, as the row types'
// reader takes it. A price type that names no balance stops the start the same way, whichever
// module sells by the row; an event's own currency is only its own.
TEST(ClientTablesTest, AMemberThatDoesNotReadStopsTheStartNamingFileRowAndMember) {
    testkit::TestWorld world;
    constexpr const char* kNotATable = "is not a table";
    constexpr const char* kNoBalance = "prices in no balance";
    struct Case {
        const char* name;
        const char* table;
        int id;                               // the row's id
        const char* member;
        std::optional<nlohmann::json> value;  // none: the member removed
        const char* what;                     // how the failure says it
        const char* said;                     // what the failure says after the row; null: the start goes on
    } cases[] = {
        {"a price written as text", "RechargeTable", 17101, "price", "68", kNotATable,
         "member \"price\": a text where the column holds a number"},
        {"a number where texts are", "ActivityTable", 17001, "effectValue", 5, kNotATable,
         "member \"effectValue\": a number where the column holds a text"},
        {"a null member", "RechargeTable", 17101, "totalLimit", nullptr, kNotATable, nullptr},
        {"a store goods of price type 7", "GoodsTable", 1102, "priceType", 7, kNoBalance, "member \"priceType\": 7"},
        {"a store goods without a price type", "GoodsTable", 1102, "priceType", std::nullopt, kNoBalance, "member \"priceType\": none"},
        {"a draw pool of money type 0", "LotteryInfoTable", 2, "moneyType", 0, kNoBalance, "member \"moneyType\": 0"},
        {"a fair's goods in the spring festival's coins", "ActivityGoodsTable", 110005, "priceType", 12, kNoBalance,
         "member \"priceType\": 12"},
        {"a fair's goods for dust", "ActivityGoodsTable", 110005, "priceType", 3, kNoBalance, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::TempDir tables("norvane-client-tables");
        const fs::path file = tables.path() / (std::string(c.table) + ".json");
        const std::size_t row = CopyTablesWithMember(tables.path(), c.table, c.id, c.member, c.value);
        ASSERT_NE(row, kNoRow);

        LocalGameServer server(LocalGameServer::Options{kTablesContent + "/Server", {}, tables.path().string()});
        if (!c.said) {
            EXPECT_TRUE(server.Start()) << server.failure();
            continue;
        }
        EXPECT_FALSE(server.Start());
        const std::string said = std::string("the client table ") + c.table + " " + c.what + " (" + file.string() + "): row " +
                                 std::to_string(row) + " (id " + std::to_string(c.id) + "), " + c.said;
        EXPECT_NE(server.failure().find(said), std::string::npos) << server.failure();
        EXPECT_EQ(server.failure().find("json.exception"), std::string::npos) << server.failure();
    }
}

TEST(ClientTablesTest, APriceTypeNamesOneBalance) {
    const struct {
        int type;
        std::optional<BalanceKind> balance;
    } cases[] = {{1, BalanceKind::Diamond}, {2, BalanceKind::Gold}, {3, BalanceKind::Dust},
                 {0, std::nullopt},         {4, std::nullopt},       {-1, std::nullopt},
                 {10, std::nullopt},        {12, std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(BalanceKindOf(c.type), c.balance) << c.type;
}

TEST(ClientTablesTest, ATableWithoutRowsIsATable) {
    testkit::TestWorld world;
    testkit::TempDir tables("norvane-client-tables");
    fs::copy(kTablesContent + "/Data/Table", tables.path(), fs::copy_options::recursive);
    // Tables whose rows no check at the start needs, one read by its type and one as JSON rows:
    // without rows, the start goes on.
    testkit::WriteFile(tables.path() / "RPdiagramTable.json", R"({"TableData": []})");
    testkit::WriteFile(tables.path() / "EnergyRecoverTable.json", R"({"TableData": []})");
    LocalGameServer server(LocalGameServer::Options{kTablesContent + "/Server", {}, tables.path().string()});
    EXPECT_TRUE(server.Start()) << server.failure();
}

}  // namespace
}  // namespace Norvane
