// The temple fair's tables: a riddle's answer words and word grid from its counts, the random
// wish word with exclusions, the draw-number lookup and the prizes by type; and the shipped
// sample content: every table loads and every word, item and text it names exists.
#include "engine/Application.h"
#include "engine/Log.h"
#include "festivals/temple/ActivityTempleLotteryModel.h"
#include "festivals/temple/ActivityTemplePrayWordModel.h"
#include "festivals/temple/ActivityTempleRiddleQAExtension.h"
#include "festivals/temple/ActivityTempleRiddleQAModel.h"
#include "festivals/temple/ActivityTempleRiddleWordModel.h"
#include "festivals/temple/ActivityTempleSignRewardModel.h"
#include "festivals/temple/ActivityTempleSignWordModel.h"
#include "tables/ArticleAttrModel.h"
#include "tables/DocModel.h"
#include "tables/ItemModel.h"
#include "testkit/TempDir.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace Norvane {
namespace {

class TempleTablesTest : public testkit::WorldTest {
protected:
    // Takes the rows as comma-separated JSON objects without the enclosing brackets and wraps them
    // as the table file. The tests write their tables before they first touch the model that reads
    // them.
    void Write(const std::string& container, const std::string& rows) {
        testkit::WriteFile(std::filesystem::path(world.contentPath()) / "Data/Table" / (container + ".json"),
                           "{\"TableData\":[" + rows + "]}");
    }
    // Keeps the order of the words, so comparing the result checks their sequence as well as their
    // presence. Each entry is dereferenced, so the lists must hold no null.
    static std::vector<int> Ids(const ActivityTempleRiddleQAExtension::Words& words) {
        std::vector<int> ids;
        for (const auto* w : words) ids.push_back(w->id);
        return ids;
    }
};

TEST_F(TempleTablesTest, AnswerWordsAndGridFollowTheCountsInFieldOrder) {
    std::string words;
    // Ids 1 to 30 cover the answers and the decoys, so no word is left out here for want of a row.
    for (int id = 1; id <= 30; ++id) words += (id > 1 ? "," : "") + std::string("{\"id\":") + std::to_string(id) + ",\"word\":\"w\"}";
    Write("ActivityTempleRiddleWordTable", words);
    // Answers 1-4, decoys 11-27 in every row; only the counts differ.
    std::string fields = "\"answer_1\":1,\"answer_2\":2,\"answer_3\":3,\"answer_4\":4";
    // Fills the 17 decoy fields: wrong_1 names word 11 and wrong_17 names word 27. The ranges of
    // answers and decoys do not meet, so an id in the result tells which field it came from.
    for (int k = 1; k <= 17; ++k) fields += ",\"wrong_" + std::to_string(k) + "\":" + std::to_string(10 + k);
    auto row = [&](int id, int answers, int wrong) {
        return "{\"id\":" + std::to_string(id) + ",\"num_answer\":" + std::to_string(answers) + ",\"num_wrong\":" +
               std::to_string(wrong) + "," + fields + "}";
    };
    Write("ActivityTempleRiddleQATable", row(1, 2, 6) + "," + row(2, 5, 3) + "," + row(3, 0, 2) + "," + row(4, 4, 17));
    struct Case {
        int id;
        std::vector<int> answer, grid;
    };
    // The grid has num_answer + num_wrong places, answers first: row 1 has 2 + 6 = 8, and row 4
    // uses every field with 4 + 17 = 21. Row 2 also has 5 + 3 = 8 places but only four answer
    // fields, so it shows four decoys although num_wrong is 3.
    const std::vector<Case> cases = {
        {1, {1, 2}, {1, 2, 11, 12, 13, 14, 15, 16}},
        {2, {1, 2, 3, 4}, {1, 2, 3, 4, 11, 12, 13, 14}},  // a fifth answer place goes to a decoy
        {3, {}, {11, 12}},
        {4, {1, 2, 3, 4}, {1, 2, 3, 4, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27}},
    };
    for (const Case& c : cases) {
        const ActivityTempleRiddleQA* qa = ActivityTempleRiddleQAModel::Instance().GetActivityTempleRiddleQAById(c.id);
        ASSERT_NE(qa, nullptr) << c.id;
        EXPECT_EQ(Ids(ActivityTempleRiddleQAExtension::GetAnswerWords(*qa)), c.answer) << c.id;
        EXPECT_EQ(Ids(ActivityTempleRiddleQAExtension::GetWords(*qa)), c.grid) << c.id;
    }
}

TEST_F(TempleTablesTest, AWordIdWithoutItsRowIsLeftOut) {
    Write("ActivityTempleRiddleWordTable", R"({"id":1,"word":"a"},{"id":3,"word":"c"})");
    // answer_2 names word 2, which has no row. The lists close up instead of holding a null: one
    // answer although num_answer is 2, and a grid of two although the counts add up to three.
    Write("ActivityTempleRiddleQATable", R"({"id":1,"num_answer":2,"answer_1":1,"answer_2":2,"num_wrong":1,"wrong_1":3})");
    const auto* qa = ActivityTempleRiddleQAModel::Instance().GetActivityTempleRiddleQAById(1);
    ASSERT_NE(qa, nullptr);
    EXPECT_EQ(Ids(ActivityTempleRiddleQAExtension::GetAnswerWords(*qa)), (std::vector<int>{1}));
    EXPECT_EQ(Ids(ActivityTempleRiddleQAExtension::GetWords(*qa)), (std::vector<int>{1, 3}));
}

TEST_F(TempleTablesTest, RandomWishesSkipTheExcludedIds) {
    Write("ActivityTemplePrayWordTable", R"({"id":1,"word":"a"},{"id":2,"word":"b"},{"id":3,"word":"c"})");
    const ActivityTemplePrayWordModel& words = ActivityTemplePrayWordModel::Instance();
    // With every id excluded there is nothing to pick, and callers get null, not a repeated word.
    EXPECT_EQ(words.GetRandom({1, 2, 3}), nullptr);
    std::set<int> seen;
    // Repeated because the pick is random. If the three words are equally likely, the chance that
    // 100 free picks miss one of them is below one in 10^16, so the set check after the loop does
    // not fail by bad luck.
    for (int i = 0; i < 100; ++i) {
        const ActivityTemplePrayWord* only = words.GetRandom({1, 3});
        ASSERT_NE(only, nullptr);
        EXPECT_EQ(only->id, 2);
        seen.insert(words.GetRandom({})->id);
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
}

TEST_F(TempleTablesTest, SignRowsByDrawNumberAndPrizesByType) {
    // Ids and draw numbers are crossed on purpose: row id 3 has number 1, and two rows share
    // number 3. A lookup by id would return the wrong row.
    Write("ActivityTempleSignRewardTable", R"({"id":1,"num":3,"sp_id":12},{"id":2,"num":3,"sp_id":13},{"id":3,"num":1,"sp_id":-1})");
    Write("ActivityTempleLotteryTable",
          R"({"id":1,"type":2,"reward_id":9},{"id":2,"type":1,"reward_id":5},{"id":3,"type":2,"reward_id":9},{"id":4,"type":1,"reward_id":4})");
    const auto* third = ActivityTempleSignRewardModel::Instance().GetActivityTempleSignRewardByTime(3);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->id, 1) << "the first row of the number";
    // A row with id 2 exists, but none with number 2, so null shows that the number is the key.
    EXPECT_EQ(ActivityTempleSignRewardModel::Instance().GetActivityTempleSignRewardByTime(2), nullptr);
    const ActivityTempleLotteryModel& prizes = ActivityTempleLotteryModel::Instance();
    // Prizes come in table order with duplicates kept: 9 appears twice and 5 stays before 4. A
    // type without rows gives an empty list.
    EXPECT_EQ(prizes.GetRewardsByType(2), (std::vector<int>{9, 9}));
    EXPECT_EQ(prizes.GetRewardsByType(1), (std::vector<int>{5, 4}));
    EXPECT_TRUE(prizes.GetRewardsByType(3).empty());
}

class TempleBundledContentTest : public testkit::WorldTest {
protected:
    // Replaces the base SetUp without calling it and points the content path at the shipped files,
    // so these checks read real tables. It has to happen before a model is first used.
    void SetUp() override { Engine::Application::Settings().contentPath = NORVANE_CONTENT_DIR; }
};

TEST_F(TempleBundledContentTest, TheTablesLoadAndEveryNamedWordItemAndTextExists) {
    // The load states come first because the loops below would pass without checking anything if a
    // table had no rows.
    EXPECT_EQ(ActivityTempleLotteryModel::Instance().Status(), LoadStatus::Loaded);
    EXPECT_EQ(ActivityTemplePrayWordModel::Instance().Status(), LoadStatus::Loaded);
    EXPECT_EQ(ActivityTempleRiddleQAModel::Instance().Status(), LoadStatus::Loaded);
    EXPECT_EQ(ActivityTempleRiddleWordModel::Instance().Status(), LoadStatus::Loaded);
    EXPECT_EQ(ActivityTempleSignRewardModel::Instance().Status(), LoadStatus::Loaded);
    EXPECT_EQ(ActivityTempleSignWordModel::Instance().Status(), LoadStatus::Loaded);
    EXPECT_GE(ActivityTemplePrayWordModel::Instance().Rows().size(), 12u) << "more words than wishes on screen";
    for (const ActivityTempleRiddleQA& qa : ActivityTempleRiddleQAModel::Instance().Rows()) {
        // Words without a row are left out of these lists, so a size below the count reveals a
        // missing word. A num_answer above the four answer fields would fail here too.
        EXPECT_EQ(static_cast<int>(ActivityTempleRiddleQAExtension::GetAnswerWords(qa).size()), qa.num_answer) << qa.id;
        EXPECT_EQ(static_cast<int>(ActivityTempleRiddleQAExtension::GetWords(qa).size()), qa.num_answer + qa.num_wrong) << qa.id;
    }
    for (int id : {1, 2, 3, 4, 5, 6}) EXPECT_TRUE(ActivityTempleRiddleQAModel::Instance().GetActivityTempleRiddleQAById(id)) << id;
    for (const ActivityTempleLottery& prize : ActivityTempleLotteryModel::Instance().Rows()) {
        const Item* item = ItemModel::Instance().GetItemById(prize.reward_id);
        // Stops the test on a missing item, since the card check dereferences it.
        ASSERT_TRUE(item) << prize.id;
        // Only for card prizes does effect_1 have to name an attribute row; other prizes need just
        // their item.
        if (prize.type == ActivityTempleLottery::kCardPrize) {
            EXPECT_TRUE(ArticleAttrModel::Instance().GetArticleAttrById(item->effect_1)) << prize.id;
        }
    }
    // The signature panel looks up its stick pictures by grades 1 to 3, so another grade would
    // have no picture.
    for (const ActivityTempleSignWord& stick : ActivityTempleSignWordModel::Instance().Rows())
        EXPECT_TRUE(stick.lucky >= 1 && stick.lucky <= 3) << stick.id;
    for (int doc = 1750; doc <= 1760; ++doc) EXPECT_TRUE(DocModel::Instance().GetDocById(doc)) << doc;
    EXPECT_TRUE(DocModel::Instance().GetDocById(324));
    // The message calls front() on the log, which is fine because gtest evaluates it only when the
    // check fails, that is, when there is an entry.
    EXPECT_TRUE(Engine::Log::Captured().empty()) << Engine::Log::Captured().front().text;
}

}  // namespace
}  // namespace Norvane
