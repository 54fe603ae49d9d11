/*
 * Checks the two table models on small tables written into a test world: the points found by
 * threshold, and the family-tree entries found by character and by id. Rows are written before the
 * model is asked for, because DeepDivingConsumeModel sorts what it finds at construction.
 */
#include "articles/tables/AncestorsModel.h"
#include "articles/tables/DeepDivingConsumeModel.h"

#include "articles/ArticleTestSupport.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

// The points of a resonance come from the highest threshold not above it, whatever the rows'
// order in the file.
TEST(ArticleTables, ActionPointsByResonance) {
    // With thresholds 0 and 100, a value of 99 stays on the first row (5 points) and 100 already
    // reaches the second (6). The third case lists the higher threshold first.
    struct Case { const char* rows; int rp; int points; } cases[] = {
        {R"({"id":1,"rp":0,"actionPoiont":5},{"id":2,"rp":100,"actionPoiont":6})", 99, 5},
        {R"({"id":1,"rp":0,"actionPoiont":5},{"id":2,"rp":100,"actionPoiont":6})", 100, 6},
        {R"({"id":2,"rp":100,"actionPoiont":6},{"id":1,"rp":0,"actionPoiont":5})", 250, 6},
        {R"({"id":1,"rp":10,"actionPoiont":5})", 5, 0},  // every threshold above the value
        {R"({"id":1,"rp":0,"actionPoiont":5})", -1, 0},
    };
    for (const Case& c : cases) {
        // A world per case, so that one case's rows do not mix with the next one's.
        testkit::TestWorld w;
        articletest::WriteTable(w, "DeepDivingConsumeTable", c.rows);
        EXPECT_EQ(DeepDivingConsumeModel::Instance().GetConsumeByRp(c.rp), c.points) << c.rows << " rp " << c.rp;
        EXPECT_EQ(DeepDivingConsumeModel::Instance().GetDeepDivingConsumeById(1)->id, 1);
    }
}

TEST(ArticleTables, FamilyTreeEntriesByCharacterAndId) {
    testkit::TestWorld world;
    // Id 10 stands twice under character 1: the character's list keeps both in table order, while
    // the lookup by id gives the first, named "a".
    articletest::WriteTable(world, "AncestorsTable",
                            R"({"id":10,"name":"a","chr":1,"type":1,"generation":3,"status":"s","desc":"d"},
                               {"id":11,"name":"b","chr":2,"type":2,"generation":2},
                               {"id":12,"name":"c","chr":1,"type":3,"generation":1},
                               {"id":10,"name":"again","chr":1})");
    const AncestorsModel& m = AncestorsModel::Instance();
    std::vector<int> ids;
    for (const Ancestors* a : m.GetAncestorsByCharacterId(1)) ids.push_back(a->id);
    EXPECT_EQ(ids, (std::vector<int>{10, 12, 10}));
    EXPECT_EQ(m.GetAncestorsById(10)->name, "a");
    EXPECT_EQ(m.GetAncestorsById(10)->status, "s");
    EXPECT_EQ(m.GetAncestorsById(13), nullptr);
    EXPECT_TRUE(m.GetAncestorsByCharacterId(4).empty());
    EXPECT_EQ(m.GetTable().size(), 4u);
}

}  // namespace
}  // namespace Norvane
