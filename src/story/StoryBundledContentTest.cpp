// The story content shipped for the main program: its tables, the sample dialogue, dream-scene
// script and theatre load and can be played.
#include "story/StoryTestSupport.h"
#include "story/eds/EDSDialogueModel.h"
#include "story/eds/EdsExtension.h"
#include "story/eds/EdsModel.h"
#include "story/spd/SPDialogProxy.h"
#include "story/theatre/OneWordInfoModel.h"
#include "story/theatre/TheatreProxy.h"

#include "engine/Application.h"
#include "tables/SPDialogueModel.h"

namespace Norvane {
namespace {

class StoryBundledContentTest : public storytest::StoryTest {
protected:
    void SetUp() override { Engine::Application::Settings().contentPath = NORVANE_CONTENT_DIR; }
};

TEST_F(StoryBundledContentTest, TheStoryTablesLoadWithRows) {
    EXPECT_EQ(EdsModel::Instance().Status(), LoadStatus::Loaded);
    EXPECT_FALSE(EdsModel::Instance().Rows().empty());
    EXPECT_EQ(OneWordInfoModel::Instance().Status(), LoadStatus::Loaded);
    // The dream-scene loading screen shows one of the quotes 1 to 5.
    for (int id = 1; id <= 5; ++id) {
        const OneWordInfo* quote = OneWordInfoModel::Instance().GetOneWordInfoById(id);
        ASSERT_NE(quote, nullptr) << id;
        EXPECT_FALSE(quote->content.empty()) << id;
        EXPECT_FALSE(quote->author.empty()) << id;
    }
    EXPECT_TRUE(world.Logs().empty());
}

TEST_F(StoryBundledContentTest, TheSampleDialogueHasAChoiceARewardAndEndings) {
    ASSERT_NE(SPDialogueModel::Instance().GetSPDialogueById(1), nullptr);
    SPDialogProxy spd;
    spd.LoadData(1);
    ASSERT_TRUE(spd.HasDocument());
    const auto& doc = spd.SData();
    bool choice = false, reward = false;
    for (const auto& node : doc.BlockNodes) {
        choice = choice || node.IsChoice();
        reward = reward || node.Award > 0;
    }
    EXPECT_TRUE(choice);
    EXPECT_TRUE(reward);
    EXPECT_FALSE(doc.EndingNodes.empty());
    EXPECT_EQ(spd.cast, (std::vector<CharEnum>{CharEnum::Tavin}));
}

TEST_F(StoryBundledContentTest, EveryDreamSceneRowHasAWalkableScript) {
    for (const Eds& row : EdsModel::Instance().Rows()) {
        auto script = EDSDialogueModel::Instance().GetDialogueData(row.edsID);
        ASSERT_TRUE(script) << row.edsID;
        EXPECT_FALSE(script->nodes.empty()) << row.edsID;
        EXPECT_FALSE(EdsExtension::Get(&row, 1).empty()) << row.edsID;
    }
}

TEST_F(StoryBundledContentTest, TheSampleTheatreWalksFromItsFirstBlock) {
    TheatreProxy theatre;
    theatre.LoadData(1);
    ASSERT_NE(theatre.CurNode(), nullptr);
    EXPECT_EQ(theatre.CurNode()->ID, 0);
    ASSERT_NE(theatre.NextBlock(), nullptr);
    EXPECT_EQ(theatre.CurNode()->ID, 1);
    EXPECT_NE(theatre.SData().GetEndingNodeById(0), nullptr);
}

}  // namespace
}  // namespace Norvane
