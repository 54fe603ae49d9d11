// The story-card content shipped for the main program: the tables load, every shipped chapter
// holds a crack block with event tags, a cliff with two branches and an ending, and every link,
// tag and resource of them resolves; the reader's, pop-up's, block's, marker and effect templates
// load.
#include "articles/format/Article.h"
#include "articles/tables/AncestorsModel.h"
#include "articles/tables/DeepDivingConsumeModel.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/RichText.h"
#include "tables/ArticleAttrModel.h"
#include "tables/RewardModel.h"
#include "tables/TexIconModel.h"
#include "testkit/WorldTest.h"
#include "ui/resources/FileUtility.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace Norvane {
namespace {

// Points the content path at the shipped folder before a test body asks for a table, so the tests
// judge the real content and not files written for a test.
class ArticlesBundledContentTest : public testkit::WorldTest {
protected:
    void SetUp() override { Engine::Application::Settings().contentPath = NORVANE_CONTENT_DIR; }
};

TEST_F(ArticlesBundledContentTest, TheTablesLoadWithRows) {
    EXPECT_EQ(DeepDivingConsumeModel::Instance().Status(), LoadStatus::Loaded);
    EXPECT_GT(DeepDivingConsumeModel::Instance().GetConsumeByRp(0), 0) << "every resonance has points";
    EXPECT_EQ(AncestorsModel::Instance().Status(), LoadStatus::Loaded);
    for (const Ancestors& a : AncestorsModel::Instance().GetTable()) EXPECT_GE(a.chr, 1) << a.id;
    EXPECT_FALSE(AncestorsModel::Instance().GetAncestorsByCharacterId(1).empty());
    // A table can report Loaded and still have logged a complaint about its content; that fails
    // here too.
    EXPECT_TRUE(world.Logs().empty());
}

// Walks the blocks of each shipped chapter from block 0 along their links and checks what the
// links, tags and events point to. What every chapter must have is checked inside the loop, what
// the chapters must have between them after it.
TEST_F(ArticlesBundledContentTest, TheSampleArticlesHaveAllTheirPartsAndEveryLinkResolves) {
    // Both sets collect over all chapters and are checked at the end, so a single chapter may lack
    // a tag kind or an event type.
    std::set<Engine::BlockTagType> kinds;
    std::set<int> eventTypes;
    // Every story card's chapter the content ships (the world check makes sure every card a player
    // can own has one).
    int walked = 0;
    for (const ArticleAttr& card : ArticleAttrModel::Instance().GetArticleAttrs()) {
        const ArticleAttr* row = &card;
        const std::string file = Article::FilePath(row->chr, row->articleID);
        // A card without a chapter file is skipped, not failed. The check on walked at the end
        // keeps the test from passing when nearly all are skipped.
        if (!std::filesystem::exists(std::filesystem::path(NORVANE_CONTENT_DIR) / (file + ".json"))) continue;
        // Names the card in each failure below. A failed ASSERT leaves the whole test, so the
        // later cards are then not walked.
        SCOPED_TRACE(card.id);
        ++walked;
        auto article = FileUtility::LoadJson<Article>(Article::FilePath(row->chr, row->articleID), true);
        ASSERT_TRUE(article);
        ASSERT_NE(article->GetNodeById(0), nullptr) << "reading starts at block 0";

        bool crackWithTags = false, cliffWithTwoBranches = false, ending = false;
        // A block enters reached when it is queued, not when it is visited, so loops and joins
        // end. If 0 links to 1 and 2, and both link to 3, block 2 is taken first and queues 3;
        // when 1 is taken, the insert of 3 returns false and nothing is queued.
        std::set<int> reached{0};
        std::vector<int> todo{0};
        while (!todo.empty()) {
            const BlockNode* b = article->GetNodeById(todo.back());
            todo.pop_back();
            ASSERT_NE(b, nullptr);
            // A block without links would be a dead end: every block must lead to another block or
            // to an ending.
            ASSERT_FALSE(b->linkPort.empty()) << b->ID;
            for (const LinkPort& p : b->linkPort) {
                // An outEnding of 0 or more makes the link an ending, and outBlock is then not
                // looked at. A negative one makes it a link to outBlock.
                if (p.outEnding >= 0) {
                    EXPECT_NE(article->GetEndingNodeById(p.outEnding), nullptr) << b->ID;
                    ending = true;
                } else if (reached.insert(p.outBlock).second) {
                    todo.push_back(p.outBlock);
                }
            }
            const Engine::RichText text = Engine::RichText::Parse(b->text);
            for (const Engine::RichStory& s : text.Stories()) {
                EXPECT_NE(s.type, Engine::BlockTagType::NONE) << b->ID;
                kinds.insert(s.type);
                if (s.type == Engine::BlockTagType::ITEM || s.type == Engine::BlockTagType::TOPIC || s.type == Engine::BlockTagType::NOTE) {
                    // Of the tags, these three kinds must name an event of this chapter; the
                    // others are only collected.
                    EXPECT_NE(article->GetEventById(s.id), nullptr) << b->ID << " " << s.id;
                }
            }
            if (b->GetBlockType() == BlockType::MEMORY_CRACK) crackWithTags = !text.Stories().empty();
            if (b->GetBlockType() == BlockType::MEMORY_CLIFF) {
                const ArticleEvent* choice = article->GetEventById(b->blockEventId);
                ASSERT_NE(choice, nullptr);
                EXPECT_EQ(choice->GetTextEventType(), TextEventType::BRANCHSELETE);
                cliffWithTwoBranches = choice->Branch.size() == 2 && b->linkPort.size() == 2;
                // BranchIndex counts from 1: with two links, 1 and 2 pass while 0 and 3 fail.
                for (const BranchEvent& branch : choice->Branch)
                    EXPECT_TRUE(branch.BranchIndex >= 1 && branch.BranchIndex <= static_cast<int>(b->linkPort.size()));
            }
        }
        // reached holds distinct ids and each was found as a node above, so equal counts leave no
        // block out. With 5 nodes and 4 reached, one block has no way in.
        EXPECT_EQ(reached.size(), article->BlockNodes.size()) << "every block can be reached";
        EXPECT_TRUE(crackWithTags);
        EXPECT_TRUE(cliffWithTwoBranches);
        EXPECT_TRUE(ending);
        // The events' resources: the picture's icon and the rewards of the topic and the note.
        for (const ArticleEvent& e : article->Events) {
            eventTypes.insert(e.TextType);
            if (e.GetTextEventType() == TextEventType::IMAGE) {
                // Res is text that holds a number here. std::stoi throws when it finds none, and
                // GoogleTest reports that as a failure as well.
                EXPECT_NE(TexIconModel::Instance().GetTexIconById(std::stoi(e.Res)), nullptr) << e.ID;
            }
            if (e.GetTextEventType() == TextEventType::TOPIC || e.GetTextEventType() == TextEventType::NOTE) {
                EXPECT_NE(RewardModel::Instance().GetRewardById(std::stoi(e.Res)), nullptr) << e.ID;
            }
        }
    }
    EXPECT_GE(walked, 10) << "the sample cards' chapters";
    for (auto kind : {Engine::BlockTagType::ITEM, Engine::BlockTagType::TOPIC, Engine::BlockTagType::NOTE})
        EXPECT_TRUE(kinds.count(kind)) << static_cast<int>(kind);
    // TextType is compared as the raw number from the chapter file; each of these must occur in at
    // least one chapter.
    for (int type : {0, 2, 6, 7, 8}) EXPECT_TRUE(eventTypes.count(type)) << type;
}

TEST_F(ArticlesBundledContentTest, TheMarkerAndEffectTemplatesLoad) {
    // EXPECT lets the loop go on after a failure, so one run names every template that does not
    // load.
    for (const char* path : {"Prefabs/UI/Dream/TextEventItem", "Prefabs/UI/Dream/ArticleBlockKeywordBg",
                             "Prefabs/UI/Dream/BlockItemView", "Blueprints/UI/DreamArticlePanel",
                             "Blueprints/UI/DreamArticleEventPanel", "Blueprints/UI/AncestorPanel",
                             "Prefabs/UI/Ancestor/ancestor_01", "Prefabs/UI/Ancestor/ancestor_02",
                             "Prefabs/Effects/Article/TextEffect/default"})
        EXPECT_NE(Engine::Resources::LoadTemplate(path), nullptr) << path;
}

}  // namespace
}  // namespace Norvane
