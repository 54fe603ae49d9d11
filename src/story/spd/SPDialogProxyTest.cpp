/*
 * Runs SPDialogProxy, and the simpler SDialogProxy walker, against small JSON documents written
 * into the test content. The fixture supplies two playable documents, and tests that need a broken
 * or specially linked one write their own. The completed list is checked through the save file
 * itself, with new proxies standing in for a restart because the list is read on construction.
 */
#include "story/spd/SPDialogProxy.h"

#include "story/StoryTestSupport.h"
#include "story/spd/SDialogProxy.h"
#include "story/spd/SPDialogTestDocs.h"

#include "ui/resources/GameSaveUtil.h"

#include <filesystem>

namespace Norvane {
namespace {

using storytest::Block;
using storytest::Doc;
using storytest::Ending;
using storytest::Extra;
using storytest::Link;
using storytest::ToBlock;
using storytest::ToEnding;
using storytest::ToExtra;

constexpr int kRole = 1;
constexpr int kPlayer = 0;

class SPDialogProxyTest : public storytest::StoryTest {
protected:
    // No link leads to block 6 or ending 2; they show that the cast and the lookups cover the
    // whole document, not just the nodes a play can reach.
    void SetUp() override {
        // Speakers 2, 0, 2, 1 (zero-based) among the ROLE lines; a choice; a rewarding node.
        WriteContent("Data/SPDialog/5.json",
                     Doc(5,
                         {Block(0, {ToBlock(1)}, kRole, 2), Block(1, {ToBlock(2)}, kRole, 0),
                          Block(2, {Link(3, -1, -1, "a"), Link(-1, 4, -1, "b")}, kPlayer, 0),
                          Block(3, {ToEnding(1)}, kRole, 2, 101), Block(6, {ToEnding(1)}, kRole, 1)},
                         {Extra(4, {ToBlock(3)})}, {Ending(1, 1), Ending(2, 2)}));
        WriteContent("Data/SPDialog/6.json", Doc(6, {Block(0, {ToEnding(1)}, kRole, 3)}, {}, {Ending(1, 1)}));
    }
    std::string SaveFile() const { return GameSaveUtil::SaveFilePath(SaveDataType::SPDialogue); }
};

TEST_F(SPDialogProxyTest, LoadsADocumentWithItsCastAndResetsTheSceneLists) {
    SPDialogProxy spd;
    EXPECT_EQ(spd.ProxyName(), "SPDialogProxy");
    EXPECT_TRUE(spd.SData().BlockNodes.empty());

    spd.LoadData(5);
    ASSERT_TRUE(spd.HasDocument());
    EXPECT_EQ(spd.SData().Id, 5);
    // Speakers 2, 0, 2, 1 become enum values 3, 1, 2: each is raised by one and the second 2 is
    // dropped.
    EXPECT_EQ(spd.cast, (std::vector<CharEnum>{CharEnum::Mirel, CharEnum::Tavin, CharEnum::Quen}));
    ASSERT_NE(spd.GetNodeById(0), nullptr);
    EXPECT_EQ(spd.GetExtraNodeById(4)->linkPort[0].outBlock, 3);
    EXPECT_EQ(spd.GetEndingNodeById(2)->index, 2);
    // Id 4 belongs to an extra node, and the block lookup does not search the other kinds.
    EXPECT_EQ(spd.GetNodeById(4), nullptr);

    // What the players collect while the scene plays.
    for (int pick : {2, 0, 1}) spd.selections += std::to_string(pick);
    spd.rewards.push_back(3);
    spd.rewards.push_back(3);  // the rewarding node shown twice
    EXPECT_EQ(spd.selections, "201");
    EXPECT_EQ(spd.rewards, (std::vector<int>{3, 3}));

    // Ids below 1 keep the document and the lists.
    for (int id : {0, -3}) {
        spd.LoadData(id);
        EXPECT_EQ(spd.SData().Id, 5);
        // The choices survive because LoadData returns before it clears anything.
        EXPECT_EQ(spd.selections, "201");
    }

    spd.LoadData(6);
    EXPECT_EQ(spd.SData().Id, 6);
    EXPECT_EQ(spd.selections, "");
    EXPECT_TRUE(spd.rewards.empty());
    // Speaker 3 alone, as value 4: the cast is rebuilt for each document, not added to.
    EXPECT_EQ(spd.cast, (std::vector<CharEnum>{CharEnum::Sorra}));
}

TEST_F(SPDialogProxyTest, ADocumentThatCannotBePlayedIsNotHeld) {
    // Document 7 is valid JSON and is refused only by FindFault, for the eleven links on its one
    // block; 8 is cut off in the middle, and 9 is never written.
    std::vector<storytest::json> eleven(11, ToEnding(1));
    WriteContent("Data/SPDialog/7.json", Doc(7, {Block(0, eleven, kPlayer)}, {}, {Ending(1, 1)}));
    WriteContent("Data/SPDialog/8.json", "{\"Id\": 8, \"BlockNodes\": ");
    SPDialogProxy spd;
    struct Case {
        int id;
        const char* log;
    } cases[] = {{7, "has 11 links"}, {8, "Invalid JSON"}, {9, "Can not find file Data/SPDialog/9"}};
    for (const Case& c : cases) {
        // A good document goes first so that there is a block 0, a cast and a choice to lose; on a
        // new proxy the checks below would pass without any reset.
        spd.LoadData(5);
        spd.selections = "1";
        spd.LoadData(c.id);
        EXPECT_FALSE(spd.HasDocument()) << c.id;
        EXPECT_EQ(spd.GetNodeById(0), nullptr) << c.id;  // the player ends at once
        EXPECT_TRUE(spd.cast.empty()) << c.id;
        EXPECT_EQ(spd.selections, "") << c.id;
        EXPECT_EQ(LogCount(c.log), 1) << c.id;
    }
}

TEST_F(SPDialogProxyTest, TheCompletedListIsSavedOnceForEachNewId) {
    {
        SPDialogProxy spd;
        EXPECT_TRUE(spd.SPDialogCompleteList.empty());
        spd.AddSPDialogComplete(12);
        spd.AddSPDialogComplete(15);
        EXPECT_EQ(testkit::ReadFile(SaveFile()), R"({"CompleteList":[12,15]})");
        // A repeat neither adds nor writes.
        std::filesystem::remove(SaveFile());
        // With the file deleted, a write would bring it back, so its absence afterwards proves
        // that the repeat skipped Save.
        spd.AddSPDialogComplete(12);
        EXPECT_FALSE(std::filesystem::exists(SaveFile()));
        EXPECT_EQ(spd.SPDialogCompleteList, (std::vector<int>{12, 15}));
        EXPECT_TRUE(spd.SPDialogIsComplete(15));
        EXPECT_FALSE(spd.SPDialogIsComplete(13));
        // Puts the deleted file back for the restarted proxy below.
        spd.Save();
    }
    SPDialogProxy restarted;
    EXPECT_EQ(restarted.SPDialogCompleteList, (std::vector<int>{12, 15}));

    for (const char* broken : {"", "{\"CompleteList\":\"12\"}", "not json"}) {
        testkit::WriteFile(SaveFile(), broken);
        // The save is read in the constructor, so each broken text needs a new proxy; a list of
        // the wrong type must end as empty as text that is not JSON.
        SPDialogProxy fresh;
        EXPECT_TRUE(fresh.SPDialogCompleteList.empty()) << broken;
    }
}

TEST_F(SPDialogProxyTest, TheSimpleWalkerKeysEveryNodeAndFollowsBlockExtraEnding) {
    WriteContent("Data/SPDialog/10.json",
                 Doc(10, {Block(0, {Link(2, 3, 1)}), Block(2, {Link(-1, 3, 1)}), Block(1, {ToEnding(2)})},
                     {Extra(3, {Link(-1, -1, 1)})}, {Ending(1, 1), Ending(2, 2)}));
    SDialogProxy walker;
    EXPECT_EQ(walker.GetCurrentNode(), nullptr);
    walker.Load(10);
    const SDialogNode* node = walker.GetCurrentNode();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->type, ArticleDialog::NodeType::Normal);
    EXPECT_EQ(node->normal->ID, 0);
    // Ids shared by two kinds: the block node keeps the id (block 1, ending 1; block 2, ending 2).
    EXPECT_EQ(walker.nodes.size(), 4u);
    EXPECT_EQ(walker.nodes.at(1).type, ArticleDialog::NodeType::Normal);

    // This link names block 2, extra 3 and ending 1 at once, and the block wins.
    walker.SetNextNode(node->normal->linkPort[0]);
    EXPECT_EQ(walker.currentId, 2);
    // Block 2 links to extra 3 and ending 1 but to no block, so the extra node comes before the
    // ending.
    walker.SetNextNode(walker.GetCurrentNode()->normal->linkPort[0]);
    EXPECT_EQ(walker.GetCurrentNode()->type, ArticleDialog::NodeType::Extra);
    ArticleDialog::LinkPort nowhere;
    nowhere.outBlock = nowhere.outExtraBlock = nowhere.outEnding = -1;
    walker.SetNextNode(nowhere);
    EXPECT_EQ(walker.currentId, 3);  // a link to nowhere leaves the walker where it is

    walker.Load(0);  // ignored
    // Still 3 and not 0: an ignored load does not send the walker back to the start either.
    EXPECT_EQ(walker.currentId, 3);
    walker.Load(99);  // missing: an empty table, the box ends at once
    EXPECT_EQ(walker.GetCurrentNode(), nullptr);
}

}  // namespace
}  // namespace Norvane
