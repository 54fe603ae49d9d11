/*
 * Checks the character, dialogue, skeleton action and loading tables and the default player
 * profile built from them. Each test writes small JSON tables through the fixture first, then
 * reads them through the models' Instance(). Log lines are captured, so the tests can also tell a
 * silent miss from a logged one.
 */
#include "tables/CharacterModel.h"
#include "tables/ConstDataModel.h"
#include "tables/DialogueModel.h"
#include "tables/LoadingModel.h"
#include "tables/PlayerInfo.h"
#include "tables/SkeletonActionModel.h"
#include "tables/TableEnvironment.h"
#include "ui/resources/TablesTestFixture.h"

#include <set>

namespace Norvane {
namespace {

using CharactersAndDialoguesTest = TablesTest;

TEST_F(CharactersAndDialoguesTest, DefaultCharacterRecordsAndListsByType) {
    // Row 1 alone has four plain parts; the others have too many, a non-number, empty pieces or no
    // parts at all. Types 1, 2 and 3 all occur, so the type filters have something to leave out.
    WriteTable("CharacterTable",
               R"({"id":1,"type":1,"initRP":10,"initCourage":1,"initTranscendence":6,"initParts":"101;102;103;104"},)"
               R"({"id":2,"type":1,"initParts":"201;202;203;204;205"},)"
               R"({"id":3,"type":2,"initParts":"301;x;303;304"},)"
               R"({"id":4,"type":3,"initParts":";401;;402;403;404;"},)"
               R"({"id":5,"type":1})");
    const auto now = std::chrono::system_clock::time_point(std::chrono::seconds(1700000000));
    // A fixed clock lets CD be compared exactly below.
    TableEnvironment::SetLocalNow([now] { return now; });
    const CharacterModel& m = CharacterModel::Instance();
    std::vector<CharacterInfo> infos = m.GetDefaultCharacterInfo();
    std::vector<int> states;
    for (const CharacterInfo& i : infos) states.push_back(i.State);
    // The state follows the position in the table: the first two rows give 0, the other three give
    // 1.
    EXPECT_EQ(states, (std::vector<int>{0, 0, 1, 1, 1}));
    EXPECT_EQ(infos[0].RP, 10);
    EXPECT_EQ(infos[0].Courage, 1);
    EXPECT_EQ(infos[0].Transcendence, 6);
    EXPECT_EQ(infos[4].id, 5);
    EXPECT_EQ(infos[2].CD, now);

    // Reduces the row pointers to ids, which also pins the order of the lists to the table's
    // order.
    auto ids = [](const std::vector<const Character*>& list) {
        std::vector<int> out;
        for (const Character* c : list) out.push_back(c->id);
        return out;
    };
    // Character 4 has type 3 and is left out; the next list also drops character 3, whose type is
    // 2.
    EXPECT_EQ(ids(m.GetMsgChrs()), (std::vector<int>{1, 2, 3, 5}));
    EXPECT_EQ(ids(m.GetMainCharacters()), (std::vector<int>{1, 2, 5}));

    struct Case {
        int chr;
        std::optional<std::vector<int>> parts;
    } cases[] = {
        {1, std::vector<int>{101, 102, 103, 104}},
        {2, std::nullopt},                            // a fifth number
        {3, std::nullopt},                            // a piece that is not a number
        {4, std::vector<int>{401, 402, 403, 404}},    // empty pieces are skipped
        {5, std::nullopt},                            // no parts
        {9, std::nullopt},                            // no row
    };
    for (const Case& c : cases) EXPECT_EQ(m.GetChrDefaultModelId(c.chr), c.parts) << c.chr;
    // Characters 2, 3, 5 and 9 fail, one log line each; the two successes log nothing.
    EXPECT_EQ(CapturedCount(" Character Default parts length not equal 4"), 4u);
}

// Dialogue id 700 is shared by rows 1 and 3, which differ in name and type. Lookups by dialogue id
// must give row 1, while the push checks must still notice row 3.
TEST_F(CharactersAndDialoguesTest, DialoguesByDialogueIdKeepTheFirstRow) {
    WriteTable("DialogueTable", R"({"id":1,"dlgid":700,"name":"first","type":1},)"
                                R"({"id":2,"dlgid":701,"name":"push","type":2},)"
                                R"({"id":3,"dlgid":700,"name":"second","type":2})");
    const DialogueModel& d = DialogueModel::Instance();
    EXPECT_EQ(d.GetDialogueFastByDlgId(700)->name, "first");
    EXPECT_EQ(d.GetDialogueInfo(700)->name, "first");
    EXPECT_TRUE(d.HasDialogue(701));
    EXPECT_FALSE(d.HasDialogue(702));
    // Rows 2 and 3 have type 2; the list counts rows, not distinct dialogue ids.
    EXPECT_EQ(d.GetAIPush().size(), 2u);
    EXPECT_TRUE(d.IsAIPush(700));  // a later row of the same dialogue id has type 2
    // Must come before the failing lookup below: it shows that HasDialogue(702) missed without
    // logging.
    EXPECT_TRUE(Engine::Log::Captured().empty());
    // Unlike HasDialogue, this lookup logs its miss.
    EXPECT_FALSE(d.GetDialogueFastByDlgId(702));
    EXPECT_EQ(CapturedCount("Can not find id(702) In DialogueTable"), 1u);
}

// "hug" occurs twice, first false and then true, and the later row wins. "wave" leaves the flag at
// its default, and "none" has no row; both read as false.
TEST_F(CharactersAndDialoguesTest, SkeletonActionsKeepTheLastFlagOfAName) {
    WriteTable("SkeletonActionTable",
               R"({"id":1,"resName":"hug","unskip":false},{"id":2,"resName":"hug","unskip":true},{"id":3,"resName":"wave"})");
    const SkeletonActionModel& s = SkeletonActionModel::Instance();
    EXPECT_TRUE(s.IsSkeletonActionUnskips("hug"));
    EXPECT_FALSE(s.IsSkeletonActionUnskips("wave"));
    EXPECT_FALSE(s.IsSkeletonActionUnskips("none"));
}

TEST_F(CharactersAndDialoguesTest, RandomLoadingKeepsToTheMatchingRows) {
    // Zero for chr and -1 for time, weather or love in a row match any request. Row 1000 is the
    // fallback, and its system 2 is not among the requested ones.
    WriteTable("LoadingTable",
               R"({"id":1000,"system":2,"time":-1,"chr":0,"res":"default"},)"
               R"({"id":1,"system":1,"chr":0,"time":-1},{"id":2,"system":1,"chr":3,"time":2},)"
               R"({"id":3,"system":1,"chr":4,"time":2},{"id":4,"system":1,"chr":3,"time":1},)"
               R"({"id":10,"system":3,"weather":-1,"time":2,"love":-1},{"id":11,"system":3,"weather":1,"time":-1,"love":1},)"
               R"({"id":12,"system":3,"weather":2,"time":2,"love":-1},)"
               R"({"id":20,"system":4,"chr":4,"time":3})");
    const LoadingModel& m = LoadingModel::Instance();
    struct Case {
        int system, chr, time, weather, love;
        std::set<int> allowed;
    } cases[] = {
        {1, 3, 2, -1, -1, {1, 2}},
        {3, 0, 2, 1, -1, {10}},
        {3, 0, 2, 1, 1, {10, 11}},
        {4, 1, 1, -1, -1, {20}},  // other systems filter by system alone
        {6, 1, 1, -1, -1, {1000}},  // no rows: the fallback
    };
    for (const Case& c : cases) {
        std::set<int> seen;
        // Many draws make it practically certain that every allowed row turns up, since the
        // comparison below fails on a row not seen as well as on a wrong one.
        for (int i = 0; i < 200; ++i) {
            const Loading* row = m.GetRandomLoading(c.system, c.chr, c.time, c.weather, c.love);
            // Stops the test before a null row is dereferenced.
            ASSERT_TRUE(row);
            seen.insert(row->id);
        }
        EXPECT_EQ(seen, c.allowed) << "system " << c.system;
    }
}

// System 5 has no rows and the table has no row 1000, so the result is null and callers must check
// for it.
TEST_F(CharactersAndDialoguesTest, RandomLoadingWithoutTheFallbackRowGivesNone) {
    WriteTable("LoadingTable", R"({"id":1,"system":1,"chr":0,"time":-1})");
    EXPECT_FALSE(LoadingModel::Instance().GetRandomLoading(5, 0, 1, -1, -1));
}

// LoadDefault combines fixed values, the character rows and constant 1010, whose valueInt becomes
// both the current and the maximum HP.
TEST_F(CharactersAndDialoguesTest, TheLocalDefaultProfileComesFromTheTables) {
    WriteTable("CharacterTable", R"({"id":1,"initRP":7},{"id":2},{"id":3,"initWisdom":4})");
    WriteTable("ConstDataTable", R"({"id":1010,"valueInt":120,"valueFloat":9.5})");
    PlayerInfo p;
    // Set beforehand, to show that LoadDefault leaves this field as it was.
    p.nextCovertyHP = 42;
    p.LoadDefault();
    EXPECT_EQ(p.UserId, 1000001);
    EXPECT_EQ(p.Name, "默认玩家");
    EXPECT_EQ(p.Diamond, 100);
    EXPECT_EQ(p.Gold, 100);
    EXPECT_EQ(p.Dust, 0);
    EXPECT_EQ(p.CurCharacter, 1);
    EXPECT_EQ(p.curHP, 120);
    EXPECT_EQ(p.maxHP, 120);
    EXPECT_EQ(p.nextCovertyHP, 42);  // not part of the defaults
    // Guards the indexing below, which reaches element 2.
    ASSERT_EQ(p.Characters.size(), 3u);
    EXPECT_EQ(p.Characters[0].RP, 7);
    EXPECT_EQ(p.Characters[2].Wisdom, 4);
    EXPECT_EQ(p.Characters[2].State, 1);

    // A hot update of the constants shows in a later default profile.
    WriteTable("ConstDataTable", R"({"id":1010,"valueInt":150})");
    // Writing the file is not enough: the accessor keeps the rows it has read until SetTable
    // replaces it.
    ConstDataModel::Instance().SetTable();
    // Loading again into the same object must overwrite the earlier 120.
    p.LoadDefault();
    EXPECT_EQ(p.maxHP, 150);
}

}  // namespace
}  // namespace Norvane
