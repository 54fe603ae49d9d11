/*
 * Checks the constants, text formatting, error codes, id substitution by hour, and the resetting
 * of clocks and tables. A shared fixture writes the common tables before each test, and tests that
 * need other rows write their own. The substitution test leans on the constants too, because the
 * limits of the day's parts come from there.
 */
#include "tables/ConstDataModel.h"
#include "tables/DocModel.h"
#include "tables/ErrorCodeModel.h"
#include "tables/IdFixFunctionModel.h"
#include "tables/TableEnvironment.h"
#include "ui/resources/TablesTestFixture.h"

namespace Norvane {
namespace {

// Gives every test here the same constants, texts and substitution rows.
class ConstantsAndTextsTest : public TablesTest {
protected:
    void SetUp() override {
        // The base fixture is set up first, before any table is written.
        TablesTest::SetUp();
        // Row 91 has conflicting integer and float values to show which one is read. Rows 1050 to
        // 1052 set the starts of day, dusk and night to 6, 17 and 19.
        WriteTable("ConstDataTable",
                   R"({"id":91,"valueInt":250,"valueFloat":9.5},{"id":1050,"valueInt":6},)"
                   R"({"id":1051,"valueInt":17},{"id":1052,"valueInt":19},{"id":7101,"valueString":"skin_a;skin_b"})");
        WriteTable("DocTable", R"({"id":152,"content":"确定"},{"id":300,"content":"{1}送给了{0}"},)"
                               R"({"id":301,"content":"剩余{0}次"},{"id":302,"content":"{{{0}}} [{0,4}] [{0,-4}] {1:00}"},)"
                               R"({"id":303,"content":"unpaired { brace"})");
        // A parameter of -1 stands for none. Row 502 has such a gap in the middle, and row 501 has
        // a type that is not substituted.
        WriteTable("IdFixFunctionTable",
                   R"({"id":500,"type":1,"param1":11,"param2":12,"param3":13,"param4":-1,"param5":-1},)"
                   R"({"id":501,"type":2,"param1":21,"param2":22,"param3":23},)"
                   R"({"id":502,"type":1,"param1":5,"param2":-1,"param3":7,"param4":-1,"param5":-1})");
    }
};

TEST_F(ConstantsAndTextsTest, ConstantsReadIntegersThousandthsAndTexts) {
    const ConstDataModel& c = ConstDataModel::Instance();
    // 250 thousandths give 0.25.
    EXPECT_FLOAT_EQ(c.GetFloatById(91), 0.25f);  // valueFloat is not read
    EXPECT_EQ(c.GetIntById(1051), 17);
    EXPECT_EQ(c.GetStringById(7101), "skin_a;skin_b");
    EXPECT_EQ(c.GetStringById(7102), "");
    // The missing text 7102 was read just above, so this shows that GetStringById logs nothing for
    // it, unlike the two numeric reads below.
    EXPECT_TRUE(Engine::Log::Captured().empty());
    // A missing constant gives the default with a log line.
    EXPECT_EQ(c.GetIntById(4242), 0);
    EXPECT_FLOAT_EQ(c.GetFloatById(4243), 0.0f);
    EXPECT_EQ(CapturedCount("4242"), 1u);
    EXPECT_EQ(CapturedCount("4243"), 1u);
}

// A missing id yields a visible error text instead of an empty one. A format that cannot be
// filled, through too few arguments or an unpaired brace, comes back as the raw text with nothing
// substituted.
TEST_F(ConstantsAndTextsTest, DocTextsAndFormats) {
    const DocModel& d = DocModel::Instance();
    struct Case {
        const char* what;
        std::string got;
        const char* expected;
    } cases[] = {
        {"content", d.GetDocContentById(152), "确定"},
        {"named id", d.GetDocContent(DocEnum::confirm), "确定"},
        {"missing id", d.GetDocContentById(99), "Error doc id 99"},
        {"missing named id", d.GetDocContent(DocEnum::cancel), "Error doc id 153"},
        {"second argument first", d.GetDocFormatById(300, "小明", std::string("花")), "花送给了小明"},
        {"number argument", d.GetDocFormatById(301, 3), "剩余3次"},
        {"braces, width and zero padding", d.GetDocFormatById(302, "ab", 7), "{ab} [  ab] [ab  ] 07"},
        {"missing id with arguments", d.GetDocFormatById(98, 1), "Error doc id 98"},
        {"placeholder beyond the arguments", d.GetDocFormatById(300, "only one"), "{1}送给了{0}"},
        {"unpaired brace", d.GetDocFormatById(303, 1), "unpaired { brace"},
        {"named format", d.GetDocFormat(DocEnum::confirm, 1), "确定"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}

TEST_F(ConstantsAndTextsTest, ErrorCodesCarryTheMessageAndTheReloadFlag) {
    WriteTable("ErrorCodeTable", R"({"id":30,"code":"E30","cnDesc":"服务器列表不可用","client_need_reload":true})");
    const ErrorCode* e = ErrorCodeModel::Instance().GetErrorCodeById(30);
    // Ends the test here if the row is not found, as the next lines dereference it.
    ASSERT_TRUE(e);
    EXPECT_EQ(e->cnDesc, "服务器列表不可用");
    EXPECT_TRUE(e->client_need_reload);
    EXPECT_FALSE(ErrorCodeModel::Instance().GetErrorCodeById(31));
}

TEST_F(ConstantsAndTextsTest, IdFixSubstitutesByPartOfTheDay) {
    const IdFixFunctionModel& f = IdFixFunctionModel::Instance();
    // The -1 is dropped and the list closes up, so 7 moves from third to second place.
    EXPECT_EQ(IdFixFunctionModel::GetParams(f.GetIdFixFunctionById(502)), (std::vector<int>{5, 7}));
    EXPECT_TRUE(IdFixFunctionModel::GetParams(nullptr).empty());
    struct Case {
        int id, extra, expected;
    } cases[] = {
        {500, 6, 11},    // day starts at constant 1050
        {500, 16, 11},
        {500, 17, 12},   // dusk
        {500, 18, 12},
        {500, 19, 13},   // night
        {500, 3, 13},
        {501, 17, 501},  // type 2: no substitution
        {999, 17, 999},  // no row
        {502, 19, 502},  // night's parameter is missing: the id stays
    };
    for (const Case& c : cases) EXPECT_EQ(f.GetFixId(c.id, c.extra), c.expected) << c.id << " at " << c.extra;
    // A negative hour takes the current one.
    TableEnvironment::SetCurrentHour([] { return 18; });
    // Hour 18 is dusk, hence the second parameter; hour 8 below is day, hence the first.
    EXPECT_EQ(f.GetFixId(500, -1), 12);
    TableEnvironment::SetCurrentHour([] { return 8; });
    EXPECT_EQ(f.GetFixId(500, -1), 11);
}

// Both clocks get values that the real ones cannot give, so a leftover override would show after
// ResetAll.
TEST_F(ConstantsAndTextsTest, ResettingTheTablesPutsTheClocksBack) {
    const auto past = std::chrono::system_clock::time_point{} + std::chrono::hours(24 * 365);
    TableEnvironment::SetLocalNow([past] { return past; });
    TableEnvironment::SetCurrentHour([] { return 99; });
    TableRegistry::ResetAll();
    // The fake time is one year after the epoch; 40 more years of 365 days end around 2010, which
    // a real clock has passed.
    EXPECT_GT(TableEnvironment::LocalNow(), past + std::chrono::hours(24 * 365 * 40));
    // The override returned 99, so an hour below 24 shows that it is gone.
    EXPECT_LT(TableEnvironment::CurrentHour(), 24);
}

// SetTable swaps in a new accessor rather than changing the old one. A reference held across the
// call stays readable but stale, which is why callers should fetch Instance() at each use.
TEST_F(ConstantsAndTextsTest, SetTableRereadsTheConstantsAndEarlierReferencesKeepTheOldRows) {
    WriteTable("ConstDataTable", R"({"id":1111,"valueInt":30})");
    ConstDataModel& before = ConstDataModel::Instance();
    // This read happens before the file changes, so the old accessor has its rows loaded.
    EXPECT_EQ(before.GetIntById(1111), 30);
    // The hot update brings a new constants file.
    WriteTable("ConstDataTable", R"({"id":1111,"valueInt":45})");
    ConstDataModel::Instance().SetTable();
    ConstDataModel& after = ConstDataModel::Instance();
    EXPECT_NE(&before, &after);
    EXPECT_EQ(after.GetIntById(1111), 45);
    // The old accessor still answers from the rows it read first.
    EXPECT_EQ(before.GetIntById(1111), 30);
    EXPECT_EQ(&after, &ConstDataModel::Instance());
}

}  // namespace
}  // namespace Norvane
