/*
 * Follows the table accessor from file text to rows, id index, load status and log lines, using a
 * probe row with several kinds of field. A test typically writes a table file, calls Instance()
 * and inspects the accessor it gets. Accessors live in static storage, so a test that wants a
 * loaded table read again calls TableRegistry::ResetAll() first. After a failed load that is to be
 * retried, the next Instance() reads the file without a reset, and the retry tests depend on
 * exactly that.
 */
#include "ui/resources/TableModel.h"
#include "ui/resources/TablesTestFixture.h"

#include "engine/NativeDecryption.h"
#include "ui/resources/PathHelper.h"

namespace Norvane {

// A row with one field of every kind.
struct ProbeRow {
    int id = 0;
    float weight = 0;
    bool visible = false;
    std::string name;
    std::vector<int> list;
    // Not zero, so a member that was absent can be told from one that was read as 0.
    int extra = -5;
};
using ProbeTable = TableOf<ProbeRow>;
NORVANE_DECLARE_TABLE(ProbeRow);
// The schema supplies the container name, from which TableModel builds the path
// "Data/Table/ProbeTable".
NORVANE_TABLE_SCHEMA(ProbeRow, ProbeTable, id, weight, visible, name, list, extra)

class ProbeModel : public TableModel<ProbeModel, ProbeRow> {
public:
    // FindById is protected in the base, so each accessor publishes its lookup under a name of its
    // own.
    const ProbeRow* GetProbeById(int id) const { return FindById(id); }
};

// The same table, read by an accessor that keeps no failed load.
class RetryingProbeModel : public TableModel<RetryingProbeModel, ProbeRow> {
public:
    const ProbeRow* GetProbeById(int id) const { return FindById(id); }
    // Hides the base's rule. The base constructor calls it as Derived::RetriesAfter, before the
    // derived object exists, so it has to be static as well as public.
    static bool RetriesAfter(LoadStatus status) { return status != LoadStatus::Loaded; }
};

namespace {

using TableModelTest = TablesTest;

TEST_F(TableModelTest, MembersAreMatchedByNameWithDefaultsForAbsentOnes) {
    // The second row has its members in another order and an unknown nested one; the third has a
    // null and a whole number written as 7.0.
    WriteTable("ProbeTable",
               R"({"id":1,"weight":1.5,"visible":true,"name":"红点 \"a\"","list":[3,-4],"extra":9},)"
               R"({"name":"second","id":2,"unknown":{"deep":[1,2]},"weight":2},)"
               R"({"id":3,"name":null,"extra":7.0})");
    const ProbeModel& m = ProbeModel::Instance();
    ASSERT_EQ(m.Rows().size(), 3u);
    const ProbeRow* a = m.GetProbeById(1);
    ASSERT_TRUE(a);
    EXPECT_FLOAT_EQ(a->weight, 1.5f);
    EXPECT_TRUE(a->visible);
    EXPECT_EQ(a->name, "红点 \"a\"");
    EXPECT_EQ(a->list, (std::vector<int>{3, -4}));
    EXPECT_EQ(a->extra, 9);
    const ProbeRow* b = m.GetProbeById(2);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->name, "second");
    EXPECT_FLOAT_EQ(b->weight, 2.0f);
    EXPECT_FALSE(b->visible);
    EXPECT_TRUE(b->list.empty());
    EXPECT_EQ(b->extra, -5);  // absent: the field's own default
    // 7.0 fits an integer field because it has no fraction; 1.5 is a wrong type, as a later test
    // shows.
    EXPECT_EQ(m.GetProbeById(3)->extra, 7);
    // A null counts as absent, so the field keeps its default.
    EXPECT_EQ(m.GetProbeById(3)->name, "");
    EXPECT_FALSE(m.GetProbeById(4));
    EXPECT_EQ(m.Status(), LoadStatus::Loaded);
}

TEST_F(TableModelTest, OnlyTheTopLevelTableDataCountsAndValuesOfEveryShapeAreSkippedOrConverted) {
    struct Case {
        const char* what;
        const char* text;
        // The ids expected in Rows(), in file order.
        std::vector<int> ids;
    } cases[] = {
        {"repeated TableData: the last counts, a nested one never",
         R"({"TableData":[{"id":1}],"Other":{"TableData":[{"id":9}]},"TableData":[{"id":2},{"id":3}]})", {2, 3}},
        {"a null TableData after a list empties it", R"({"TableData":[{"id":1}],"TableData":null})", {}},
        {"unknown members of every kind between known ones",
         R"({"TableData":[{"a":[[],{}],"id":4,"b":{"c":[1,{"d":null}]},"e":"x","f":1.5,"g":true,)"
         R"("h":-1,"i":18446744073709551615,"extra":6}]})",
         {4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the live accessor; otherwise every later case would see the rows of the first.
        TableRegistry::ResetAll();
        WriteText("Data/Table/ProbeTable.json", c.text);
        std::vector<int> ids;
        for (const ProbeRow& r : ProbeModel::Instance().Rows()) ids.push_back(r.id);
        EXPECT_EQ(ids, c.ids);
        EXPECT_EQ(ProbeModel::Instance().Status(), LoadStatus::Loaded);
    }
    // Numbers of each form into the fields that take them.
    TableRegistry::ResetAll();
    // The weight is 2^64 - 1, too large for a signed 64-bit integer but within a float's range,
    // and is rounded to about 1.8446744e19. The extra is the smallest 32-bit integer, which must
    // still be accepted.
    WriteTable("ProbeTable", R"({"id":2.0,"weight":18446744073709551615,"list":[1.0,-2],"extra":-2147483648},)"
                             R"({"id":3,"weight":-7,"list":[]})");
    const ProbeModel& m = ProbeModel::Instance();
    ASSERT_EQ(m.Rows().size(), 2u);
    EXPECT_EQ(m.Rows()[0].id, 2);
    EXPECT_FLOAT_EQ(m.Rows()[0].weight, 1.8446744e19f);
    EXPECT_EQ(m.Rows()[0].list, (std::vector<int>{1, -2}));
    EXPECT_EQ(m.Rows()[0].extra, -2147483648);
    EXPECT_FLOAT_EQ(m.Rows()[1].weight, -7.0f);
    EXPECT_TRUE(m.Rows()[1].list.empty());
}

TEST_F(TableModelTest, RepeatedIdGivesTheFirstRowAndTableOrderIsKept) {
    WriteTable("ProbeTable", R"({"id":5,"name":"first"},{"id":4,"name":"other"},{"id":5,"name":"second"})");
    const ProbeModel& m = ProbeModel::Instance();
    // Row 0 holds id 5 first, and the index ignores the repeat in row 2. That row stays reachable
    // through Rows().
    EXPECT_EQ(m.GetProbeById(5)->name, "first");
    ASSERT_EQ(m.Rows().size(), 3u);
    EXPECT_EQ(m.Rows()[2].name, "second");
}

TEST_F(TableModelTest, AccessorIsCreatedOnceAndResetAllMakesANewOne) {
    WriteTable("ProbeTable", R"({"id":1})");
    ProbeModel& first = ProbeModel::Instance();
    // Equal addresses show that the second call returned the stored accessor instead of building
    // another.
    EXPECT_EQ(&first, &ProbeModel::Instance());
    // A table changed on disk is not reread by the live accessor.
    WriteTable("ProbeTable", R"({"id":1},{"id":2})");
    EXPECT_FALSE(ProbeModel::Instance().GetProbeById(2));
    // The reset deletes the stored accessor, so the reference first must not be used from here on.
    TableRegistry::ResetAll();
    EXPECT_TRUE(ProbeModel::Instance().GetProbeById(2));
}

TEST_F(TableModelTest, UnusableFilesLeaveAnEmptyAccessorAndAreLoggedOnce) {
    // Some cases sit just past a limit: -1e39 is beyond the float range of about 3.4e38, and
    // 3000000000 is above 2147483647. An empty or absent list is a valid table with no rows, so
    // its status is Loaded.
    struct Case {
        const char* what;
        const char* text;  // nullptr: no file
        LoadStatus status;
    } cases[] = {
        {"missing file", nullptr, LoadStatus::NotFound},
        {"empty file", "", LoadStatus::Empty},
        {"empty table", R"({"TableData":[]})", LoadStatus::Loaded},
        {"no TableData", R"({"Other":[{"id":1}]})", LoadStatus::Loaded},
        {"text for an integer", R"({"TableData":[{"id":1},{"id":"2"}]})", LoadStatus::WrongType},
        {"fraction for an integer", R"({"TableData":[{"id":1.5}]})", LoadStatus::WrongType},
        {"number beyond a float", R"({"TableData":[{"id":1,"weight":-1e39}]})", LoadStatus::WrongType},
        {"integer beyond 32 bits", R"({"TableData":[{"id":3000000000}]})", LoadStatus::WrongType},
        {"number for a text", R"({"TableData":[{"id":1,"name":5}]})", LoadStatus::WrongType},
        {"number for a boolean", R"({"TableData":[{"id":1,"visible":1}]})", LoadStatus::WrongType},
        {"text in an integer list", R"({"TableData":[{"id":1,"list":[1,"x"]}]})", LoadStatus::WrongType},
        {"TableData not a list", R"({"TableData":{"id":1}})", LoadStatus::WrongType},
        {"row not an object", R"({"TableData":[{"id":1},7]})", LoadStatus::WrongType},
        {"top level not an object", R"([{"id":1}])", LoadStatus::WrongType},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TableRegistry::ResetAll();
        // Removes the previous case's file, without which the missing-file case would find one.
        std::filesystem::remove_all(root_ / "content");
        if (c.text) WriteText("Data/Table/ProbeTable.json", c.text);
        Engine::Log::ClearCaptured();
        ProbeModel& m = ProbeModel::Instance();
        // One bad row costs the whole table: in the case with ids 1 and "2", the valid first row
        // is dropped as well.
        EXPECT_TRUE(m.Rows().empty());
        EXPECT_FALSE(m.GetProbeById(1));
        EXPECT_EQ(m.Status(), c.status);
        // One line for a missing, empty or wrongly typed file, none for a table that loaded with
        // no rows.
        std::size_t expectedLines = c.status == LoadStatus::NotFound || c.status == LoadStatus::WrongType ||
                                            c.status == LoadStatus::Empty
                                        ? 1
                                        : 0;
        EXPECT_EQ(Engine::Log::Captured().size(), expectedLines);
        // Together with the total above, this shows that the one line logged names the table.
        EXPECT_EQ(CapturedCount("Data/Table/ProbeTable"), expectedLines);
        // Stored: the file is not read again.
        EXPECT_EQ(&m, &ProbeModel::Instance());
        EXPECT_EQ(Engine::Log::Captured().size(), expectedLines);
    }
}

TEST_F(TableModelTest, AnAccessorThatRetriesEveryFailedLoadReadsTheFileOnceItIsGood) {
    struct Case {
        const char* what;
        const char* text;  // nullptr: no file
        LoadStatus status;
        std::size_t lines;  // logged at each try
    } cases[] = {
        {"missing file", nullptr, LoadStatus::NotFound, 1},
        {"empty file", "", LoadStatus::Empty, 0},  // named by the start's check, not at each try
        {"text for an integer", R"({"TableData":[{"id":"1"}]})", LoadStatus::WrongType, 1},
        {"not JSON", R"({"TableData":[)", LoadStatus::InvalidJson, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TableRegistry::ResetAll();
        std::filesystem::remove_all(root_ / "content");
        if (c.text) WriteText("Data/Table/ProbeTable.json", c.text);
        // Two tries without a reset between them: a log line at the second shows that the file was
        // read again.
        for (int attempt = 0; attempt < 2; ++attempt) {
            Engine::Log::ClearCaptured();
            RetryingProbeModel& failed = RetryingProbeModel::Instance();
            EXPECT_EQ(failed.Status(), c.status);
            EXPECT_FALSE(failed.GetProbeById(1));
            EXPECT_EQ(Engine::Log::Captured().size(), c.lines) << "try " << attempt;
        }
        // Taken before the good file is written, to check below that a later success leaves it
        // alone.
        RetryingProbeModel& standIn = RetryingProbeModel::Instance();
        WriteTable("ProbeTable", R"({"id":1})");
        RetryingProbeModel& loaded = RetryingProbeModel::Instance();
        EXPECT_EQ(loaded.Status(), LoadStatus::Loaded);
        EXPECT_TRUE(loaded.GetProbeById(1));
        EXPECT_FALSE(standIn.GetProbeById(1));
        // Once read, kept: a later bad file is not read.
        WriteText("Data/Table/ProbeTable.json", "{");
        EXPECT_EQ(&loaded, &RetryingProbeModel::Instance());
    }
}

// Before any table is used, the start names every empty table file of the content, unless the
// hot update brought a file in its place.
TEST_F(TableModelTest, TheStartNamesEveryEmptyTableFileThatNoUpdateReplaces) {
    WriteText("Data/Table/ItemTable.json", "");
    // Empty in the content as well, but the downloaded copy written below replaces it, so it must
    // not be named.
    WriteText("Data/Table/RewardTable.json", "");
    WriteTable("ConstDataTable", R"({"id":1})");
    testkit::WriteFile(std::filesystem::path(PathHelper::AppRemoteDocPath()) / "Data/Table/RewardTable.json",
                       R"({"TableData":[{"id":1}]})");
    // The names come back as table paths without the .json ending.
    EXPECT_EQ(TableRegistry::ReportEmptyFiles(), std::vector<std::string>{"Data/Table/ItemTable"});
    EXPECT_EQ(CapturedCount("The table file Data/Table/ItemTable is empty"), 1u);
    EXPECT_EQ(Engine::Log::Captured().size(), 1u);
}

TEST_F(TableModelTest, InvalidJsonStoresNoAccessorSoTheNextUseRetries) {
    // The broken texts are a table cut short, a complete table followed by more text, plain words,
    // and a string with an escape that JSON does not have.
    for (const char* broken : {R"({"TableData":[{"id":1},)", R"({"TableData":[{"id":1}]} trailing)", "garbage",
                               R"({"TableData":[{"id":1,"name":"\q"}]})"}) {
        SCOPED_TRACE(broken);
        TableRegistry::ResetAll();
        WriteText("Data/Table/ProbeTable.json", broken);
        Engine::Log::ClearCaptured();
        ProbeModel& failed = ProbeModel::Instance();
        EXPECT_EQ(failed.Status(), LoadStatus::InvalidJson);
        EXPECT_FALSE(failed.GetProbeById(1));
        EXPECT_EQ(CapturedCount("Invalid JSON in file Data/Table/ProbeTable"), 1u);
        EXPECT_EQ(Engine::Log::Captured().size(), 1u);

        WriteTable("ProbeTable", R"({"id":1})");
        // No reset comes before this call: the failed load left nothing stored, so Instance()
        // reads the new file by itself.
        ProbeModel& loaded = ProbeModel::Instance();
        EXPECT_EQ(loaded.Status(), LoadStatus::Loaded);
        EXPECT_TRUE(loaded.GetProbeById(1));
        // The stand-in handed out before stays valid (and empty).
        EXPECT_FALSE(failed.GetProbeById(1));
    }
}

TEST_F(TableModelTest, EncipheredTablesAreReadThroughTheNativeRoutine) {
    // The key has to be in place before Encrypt below, since the same key must later decipher the
    // file.
    Engine::NativeDecryption::SetKey("test content key");
    Engine::NativeDecryption::SetMode(Engine::NativeDecryption::Mode::Cipher);
    WriteText("Data/Table/ProbeTable.json", *Engine::NativeDecryption::Encrypt(R"({"TableData":[{"id":8}]})"));
    EXPECT_TRUE(ProbeModel::Instance().GetProbeById(8));

    // Without the key the file cannot be deciphered: like invalid JSON, the next use retries.
    TableRegistry::ResetAll();
    // The reset above is needed for this key to matter; a stored accessor would be returned
    // without touching the file.
    Engine::NativeDecryption::SetKey("another key");
    EXPECT_EQ(ProbeModel::Instance().Status(), LoadStatus::Undecipherable);
    Engine::NativeDecryption::SetKey("test content key");
    // No reset this time: the undecipherable load was not stored, so restoring the key is enough.
    EXPECT_TRUE(ProbeModel::Instance().GetProbeById(8));
}

}  // namespace
}  // namespace Norvane
