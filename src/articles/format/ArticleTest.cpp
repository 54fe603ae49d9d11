/*
 * Checks the reader's view of an article file by writing JSON into the test world and loading it
 * back through FileUtility::LoadJson. The tests cover a full file as exported, records with
 * missing members or repeated ids, and texts that must fail with a particular status. Loading goes
 * through the same path function the reader uses, so the path and the parsing are tested together.
 */
#include "articles/format/Article.h"

#include "articles/ArticleTestSupport.h"
#include "testkit/WorldTest.h"
#include "ui/resources/FileUtility.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

class ArticleFormatTest : public testkit::WorldTest {
protected:
    // Each call writes the text to the same content path, 2/77, and loads it from there. The file
    // is written with ".json" while the path asked for has no extension. An empty result means the
    // load failed, and status, when given, says why.
    std::optional<Article> Load(std::string_view text, LoadStatus* status = nullptr) {
        articletest::WriteContent(world, "Data/Article/2/77.json", text);
        return FileUtility::LoadJson<Article>(Article::FilePath(2, 77), true, status);
    }
};

// A file as the exporter writes it: the events carry "RewardId", the blocks lack the reader-only
// members, unknown members are ignored.
TEST_F(ArticleFormatTest, AnExportedFileLoadsWithItsDefaults) {
    auto article = Load(R"({"Id":77,"BGM":"bgm_1","BG":"bg","Extra":1,
        "BlockNodes":[{"ID":0,"text":"a\tb <OB TI=101>word</OB>","extraData":"x","blockType":1,"blockBGM":"",
                       "blockEventId":0,"linkPort":[{"outBlock":5,"outEnding":-1}]},
                      {"ID":5,"text":"end","blockType":0,"linkPort":[{"outBlock":-1,"outEnding":1}]}],
        "EndingNodes":[{"ID":1,"docId":900,"rewardId":3}],
        "Events":[{"ID":101,"Name":"n","EventType":0,"TextType":2,"Consum":0,"Tips":"t","Res":"55","RewardId":"66",
                   "Branch":[{"Tips":"a","BranchIndex":1,"AwardId":0}]}]})");
    ASSERT_TRUE(article);
    EXPECT_EQ(article->BGM, "bgm_1");
    ASSERT_EQ(article->BlockNodes.size(), 2u);
    const BlockNode& start = article->BlockNodes[0];
    EXPECT_EQ(start.GetBlockType(), BlockType::MEMORY_CRACK);
    EXPECT_EQ(start.blockOpt, 0);
    EXPECT_EQ(start.textShowType, 0);
    EXPECT_EQ(start.blockBg, "");
    ASSERT_EQ(start.linkPort.size(), 1u);
    EXPECT_EQ(start.linkPort[0].outBlock, 5);
    EXPECT_EQ(start.linkPort[0].outEnding, -1);
    const ArticleEvent* event = article->GetEventById(101);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->GetTextEventType(), TextEventType::AWARDS);
    EXPECT_EQ(event->GetEventType(), ArticleEventType::TEXTEVENT);
    // The resource stays 55: the file's "RewardId" of 66 is ignored as unknown and does not
    // replace it.
    EXPECT_EQ(event->Res, "55");
    ASSERT_EQ(event->Branch.size(), 1u);
    EXPECT_EQ(event->Branch[0].BranchIndex, 1);
    // Comparing addresses shows that the lookup returns the stored record itself, not a copy.
    EXPECT_EQ(article->GetNodeById(5), &article->BlockNodes[1]);
    EXPECT_EQ(article->GetEndingNodeById(1)->docId, 900);
    // Lookups by an id that is not there find nothing.
    EXPECT_EQ(article->GetNodeById(6), nullptr);
    EXPECT_EQ(article->GetEventById(0), nullptr);
    EXPECT_EQ(article->GetEndingNodeById(2), nullptr);
}

TEST_F(ArticleFormatTest, MissingMembersTakeTheDefaultsAndTheFirstOfARepeatedIdIsFound) {
    // The empty block record is still added to the list, with the defaults for all its members.
    // Its ID is therefore 0, the id at which reading starts.
    auto article = Load(R"({"BlockNodes":[{"ID":3,"text":"first"},{"ID":3,"text":"second"},{}],"EndingNodes":[{}]})");
    ASSERT_TRUE(article);
    EXPECT_EQ(article->GetNodeById(3)->text, "first");
    const BlockNode& empty = article->BlockNodes[2];
    EXPECT_EQ(empty.ID, 0);
    EXPECT_EQ(empty.blockEventId, 0);
    EXPECT_TRUE(empty.linkPort.empty());
    EXPECT_TRUE(article->Events.empty());
    EXPECT_EQ(article->EndingNodes[0].docId, 0);
}

TEST_F(ArticleFormatTest, FilesThatDoNotLoad) {
    // The last two texts are valid JSON of the wrong shape: a list where an object is needed, and
    // a word where ID needs a number. They must be told apart from text that does not parse at
    // all.
    struct Case { const char* text; LoadStatus status; } cases[] = {
        {"", LoadStatus::Empty},
        {"not json", LoadStatus::InvalidJson},
        {"[1, 2]", LoadStatus::WrongType},
        {R"({"BlockNodes":[{"ID":"zero"}]})", LoadStatus::WrongType},
    };
    for (const Case& c : cases) {
        // Starting from Loaded makes a failure that forgets to set the status show up as a
        // mismatch.
        LoadStatus status = LoadStatus::Loaded;
        EXPECT_FALSE(Load(c.text, &status)) << c.text;
        EXPECT_EQ(status, c.status) << c.text;
    }
    LoadStatus status = LoadStatus::Loaded;
    // Nothing was written for 9/9, so a missing file has its own status, apart from Empty for a
    // file without text.
    EXPECT_FALSE(FileUtility::LoadJson<Article>(Article::FilePath(9, 9), true, &status));
    EXPECT_EQ(status, LoadStatus::NotFound);
    EXPECT_EQ(Article::FilePath(1, 3101), "Data/Article/1/3101");
}

}  // namespace
}  // namespace Norvane
