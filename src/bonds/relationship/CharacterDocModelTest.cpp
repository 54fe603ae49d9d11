/*
 * Checks the text lookups of CharacterDocModel against a small table written afresh for each test.
 * One test runs the current opinion and the history side by side over a list of resonance values,
 * since the two treat a threshold differently; the other covers the exact matches of status lines
 * and the lookup by id. Character 2 has no rows and stands for the empty case.
 */
#include "bonds/relationship/CharacterDocModel.h"

#include "ui/resources/TablesTestFixture.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

class CharacterDocModelTest : public TablesTest {
protected:
    void SetUp() override {
        TablesTest::SetUp();
        // Character 1: opinions at 0, 100, 200 (docs 10/11, 20/21, 30/31), a status for level 5
        // and for the attribute 2; character 2 has none.
        WriteTable("CharacterDocTable",
                   R"({"id":1,"charId":1,"type":3,"valueBasis":0,"docId":10,"loveDocId":11},)"
                   R"({"id":2,"charId":1,"type":3,"valueBasis":100,"docId":20,"loveDocId":21},)"
                   R"({"id":3,"charId":1,"type":3,"valueBasis":200,"docId":30,"loveDocId":31},)"
                   R"({"id":4,"charId":1,"type":1,"valueBasis":5,"docId":40},)"
                   R"({"id":5,"charId":1,"type":2,"valueBasis":2,"docId":50})");
        // Each text spells out its own origin, "l100" being the couple's wording at threshold 100,
        // so a failed comparison shows at once which row was picked.
        WriteTable("DocTable", R"({"id":10,"content":"o0"},{"id":11,"content":"l0"},{"id":20,"content":"o100"},)"
                               R"({"id":21,"content":"l100"},{"id":30,"content":"o200"},{"id":31,"content":"l200"},)"
                               R"({"id":40,"content":"lv5"},{"id":50,"content":"wis"})");
    }
};

// The values sit on and just beside the thresholds, where a swapped < and <= would show. At 200
// the opinion is still "o100", because 100 < 200 <= 200, while the history already lists "o200".
TEST_F(CharacterDocModelTest, TheOpinionAndItsHistoryFollowTheThresholds) {
    struct Case {
        int rp;
        bool lover;
        std::string opinion;
        std::vector<std::string> history;
    };
    const auto& docs = CharacterDocModel::Instance();
    for (const Case& c : std::vector<Case>{
             {0, false, "o0", {}},                       // at the first threshold: its first words
             {50, false, "o0", {}},
             {100, false, "o0", {"o100"}},               // voiced in the history (<=), not yet current (<)
             {101, false, "o100", {"o100"}},
             {200, false, "o100", {"o100", "o200"}},
             {900, false, "o200", {"o100", "o200"}},     // above every threshold: the last row
             {101, true, "l100", {"l100"}},              // a couple reads the couple's wording everywhere
             {900, true, "l200", {"l100", "l200"}},
         }) {
        // Names the failing case in the output, as all cases share the same two expectations.
        SCOPED_TRACE(::testing::Message() << "rp " << c.rp << " lover " << c.lover);
        EXPECT_EQ(docs.GetPlayerOpinion(1, c.rp, c.lover), c.opinion);
        EXPECT_EQ(docs.GetPlayerOpinionHistory(1, c.rp, c.lover), c.history);
    }
    // A character without opinion rows has none to show.
    EXPECT_EQ(docs.GetPlayerOpinion(2, 100, false), "");
    // The history never lists the row of threshold 0 either, so an empty result alone doesn't mean
    // that a character has no opinions.
    EXPECT_TRUE(docs.GetPlayerOpinionHistory(2, 100, false).empty());
}

TEST_F(CharacterDocModelTest, StatusLinesAreFoundByLevelAndAttributeOrLeftEmpty) {
    const auto& docs = CharacterDocModel::Instance();
    EXPECT_EQ(docs.GetPlayerStatusByLevel(1, 5), "lv5");
    EXPECT_EQ(docs.GetPlayerStatusByAttr(1, 2), "wis");
    EXPECT_EQ(docs.GetPlayerStatusByLevel(1, 6), "");
    EXPECT_EQ(docs.GetPlayerStatusByAttr(1, 5), "") << "the level row of 5 is not an attribute row";
    // Looks up by id alone, whatever the type: row 3 is the opinion with threshold 200.
    EXPECT_EQ(docs.GetCharacterDocById(3)->valueBasis, 200);
}

}  // namespace
}  // namespace Norvane
