// The client's tables as the local server reads them: a table file that is missing, empty or not
// a table stops the start, naming the module, the table and its file, whether the module reads it
// by its row type or as JSON rows.
#include "localserver/ClientTables.h"

#include "localserver/LocalGameServer.h"
#include "testkit/TempDir.h"
#include "testkit/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

namespace Norvane {
namespace {

namespace fs = std::filesystem;

const std::string kTablesContent = NORVANE_CONTENT_DIR;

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
