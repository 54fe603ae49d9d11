// The story content shipped for the main program: its tables, the sample dialogue, dream-scene
// script and theatre load and can be played.
#include "story/StoryTestSupport.h"
#include "story/eds/EDSDialogueModel.h"
#include "story/eds/EdsExtension.h"
#include "story/eds/EdsModel.h"
#include "story/spd/SPDialogProxy.h"
#include "story/theatre/OneWordInfoModel.h"
#include "story/theatre/TheatreProxy.h"

#include "story/StoryFeature.h"
#include "story/eds/DialogueItemView.h"
#include "story/eds/DialogueScene.h"
#include "story/simple/ChatMsgItem.h"
#include "story/simple/ChatMsgRecord.h"
#include "story/timeline/DynamicTimelineBinding.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/media/TimelineAsset.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/Text.h"
#include "tables/SPDialogueModel.h"

namespace Norvane {
namespace {

// Fixture that points the content path at the shipped content directory before each test body, so
// the table models and proxies used below read real data instead of test samples. A failure here
// therefore usually means that a content file and the code that reads it no longer agree.
class StoryBundledContentTest : public storytest::StoryTest {
protected:
    void SetUp() override { Engine::Application::Settings().contentPath = NORVANE_CONTENT_DIR; }
};

TEST_F(StoryBundledContentTest, TheStoryTablesLoadWithRows) {
    // The status and the rows are checked apart, because a table can load correctly and still be
    // empty.
    EXPECT_EQ(EdsModel::Instance().Status(), LoadStatus::Loaded);
    EXPECT_FALSE(EdsModel::Instance().Rows().empty());
    EXPECT_EQ(OneWordInfoModel::Instance().Status(), LoadStatus::Loaded);
    // The dream-scene loading screen shows one of the quotes 1 to 5.
    for (int id = 1; id <= 5; ++id) {
        const OneWordInfo* quote = OneWordInfoModel::Instance().GetOneWordInfoById(id);
        // ASSERT stops the test before the null row would be read; the id in the message tells
        // which quote is absent.
        ASSERT_NE(quote, nullptr) << id;
        EXPECT_FALSE(quote->content.empty()) << id;
        EXPECT_FALSE(quote->author.empty()) << id;
    }
    // Checked last so that it covers all the loads above: a table that loads but logs a complaint
    // on the way fails here.
    EXPECT_TRUE(world.Logs().empty());
}

TEST_F(StoryBundledContentTest, TheSampleDialogueHasAChoiceARewardAndEndings) {
    ASSERT_NE(SPDialogueModel::Instance().GetSPDialogueById(1), nullptr);
    SPDialogProxy spd;
    spd.LoadData(1);
    // SData is read only after this check, since the rest of the test has no meaning without a
    // document.
    ASSERT_TRUE(spd.HasDocument());
    const auto& doc = spd.SData();
    // Each flag gathers over all nodes with "or", so one matching node anywhere in the dialogue is
    // enough and its position does not matter.
    bool choice = false, reward = false;
    for (const auto& node : doc.BlockNodes) {
        choice = choice || node.IsChoice();
        reward = reward || node.Award > 0;
    }
    EXPECT_TRUE(choice);
    EXPECT_TRUE(reward);
    EXPECT_FALSE(doc.EndingNodes.empty());
    // The whole list is compared, so an additional speaker or a second entry for the same one
    // fails the test.
    EXPECT_EQ(spd.cast, (std::vector<CharEnum>{CharEnum::Tavin}));
    // What the dialogue player shows of it: a timed choice, a black screen; its row asks for the
    // finish report.
    bool timed = false, black = false;
    // A link counts as timed only with a positive replaceTime and a replaceId of at least 0,
    // because 0 is a valid index: it names the first link of the same node.
    for (const auto& node : doc.BlockNodes)
        for (const auto& link : node.linkPort) timed = timed || (link.replaceTime > 0 && link.replaceId >= 0);
    // The black screen is looked for among the extra nodes, a separate list from the BlockNodes
    // walked above.
    for (const auto& node : doc.ExtraBlockNodes) black = black || node.ScreenBlack;
    EXPECT_TRUE(timed);
    EXPECT_TRUE(black);
    EXPECT_TRUE(SPDialogueModel::Instance().GetSPDialogueById(1)->isReport);
}

TEST_F(StoryBundledContentTest, EveryDialogueRowHasItsFileAndNoTimedChoiceTurnsIntoAnotherOneOnShow) {
    // A timed choice turns into a link of its own: were it another choice shown beside it, two
    // buttons would read the same and the hesitant one would play the other's line.
    for (const SPDialogue& row : SPDialogueModel::Instance().Rows()) {
        SCOPED_TRACE(row.id);
        // A new proxy for each row keeps the document of the previous row from satisfying the
        // check below.
        SPDialogProxy spd;
        spd.LoadData(row.id);
        ASSERT_TRUE(spd.HasDocument());
        for (const auto& node : spd.SData().BlockNodes)
            for (std::size_t i = 0; i < node.linkPort.size(); ++i) {
                const auto& link = node.linkPort[i];
                // Links without a usable replacement are skipped, and the upper bound keeps the
                // index below inside the list. With three links, a replaceId of 2 is checked,
                // while 3 is passed over without a failure.
                if (link.replaceTime <= 0 || link.replaceId < 0 || link.replaceId >= static_cast<int>(node.linkPort.size())) continue;
                // A link that names itself would change into the same choice. For link 0 with
                // replaceId 2, this compares 2 with 0 and the next check wants link 2 not to be
                // visible at the start.
                EXPECT_NE(static_cast<std::size_t>(link.replaceId), i) << "node " << node.ID;
                EXPECT_FALSE(node.linkPort[static_cast<std::size_t>(link.replaceId)].visible) << "node " << node.ID;
            }
    }
}

TEST_F(StoryBundledContentTest, EveryDreamSceneRowHasAWalkableScript) {
    for (const Eds& row : EdsModel::Instance().Rows()) {
        auto script = EDSDialogueModel::Instance().GetDialogueData(row.edsID);
        // The script pointer is dereferenced on the next line, so a missing script ends the test
        // at this row; the EXPECT checks after it let the loop go on to later rows.
        ASSERT_TRUE(script) << row.edsID;
        EXPECT_FALSE(script->nodes.empty()) << row.edsID;
        // Entry 1 of the row is the timeline name that the sample scene test compares with the
        // loaded asset.
        EXPECT_FALSE(EdsExtension::Get(&row, 1).empty()) << row.edsID;
    }
}

TEST_F(StoryBundledContentTest, TheDreamScenePlayerTemplateHoldsEveryPartItBinds) {
    // Install registers the component types by name, and it comes before Instantiate so that the
    // template's story behaviours can be created.
    StoryFeature::Install();
    Engine::GameObject* panel = Engine::Instantiate(std::string("Blueprints/UI/DialogueStoryPanel"));
    ASSERT_NE(panel, nullptr);
    Engine::Transform* root = panel->transform();
    for (const char* path : {"content", "content/aIDialog", "content/playerDialog", "content/asideDialog", "content/optionDialog",
                             "content/continuebtn", "qtePanel", "ChatLog", "LoadingCanvas"})
        EXPECT_NE(root->Find(path), nullptr) << path;
    for (const char* path : {"content/aIDialog/npcDlgText", "content/aIDialog/aIName", "content/playerDialog/playerDlgText",
                             "content/playerDialog/playerName", "content/asideDialog/asideDlgText"}) {
        // The path is tested before its component, so a renamed child gives a failure with its
        // path and not a null access.
        Engine::Transform* t = root->Find(path);
        EXPECT_TRUE(t && t->gameObject()->GetComponent<Engine::Text>()) << path;
    }
    for (const char* path : {"content/EmptyButton", "content/toggleMenu/chatLogBtn", "content/toggleMenu/backbtn",
                             "content/backBtn", "ChatLog/ChatLogBackBtn"}) {
        Engine::Transform* t = root->Find(path);
        EXPECT_TRUE(t && t->gameObject()->GetComponent<Engine::Button>()) << path;
    }
    // The slots are numbered from 0, so the paths run from PlayerSelection0 to PlayerSelection4,
    // and a gap in the numbering stops the test.
    for (int i = 0; i < 5; ++i) {
        Engine::Transform* slot = root->Find("content/optionDialog/PlayerSelection" + std::to_string(i));
        ASSERT_NE(slot, nullptr) << i;
        auto* view = slot->gameObject()->GetComponent<DialogueItemView>();
        ASSERT_NE(view, nullptr) << i;
        view->Bind();  // hidden in the template: the player binds it
        EXPECT_TRUE(view->Selection && view->text && view->canvasGroup && view->clockObject && view->clockImage) << i;
    }
    Engine::Transform* log = root->Find("ChatLog/chatMsgLog");
    ASSERT_NE(log, nullptr);
    auto* record = log->gameObject()->GetComponent<ChatMsgRecord>();
    ASSERT_NE(record, nullptr);
    // The list view field is checked only after Bind, which does the lookup of the record's parts.
    record->Bind();
    EXPECT_TRUE(record->mLoopListView);
    // The row is searched from the log's transform, so it must lie below chatMsgLog and not merely
    // somewhere in the panel.
    Engine::Transform* row = log->Find("ChatMsgItem");
    ASSERT_NE(row, nullptr);
    EXPECT_NE(row->gameObject()->GetComponent<ChatMsgItem>(), nullptr);
    // The quick-time targets.
    EXPECT_TRUE(Engine::Resources::HasTemplate("Prefabs/EDS/EDSPathFollow"));
    EXPECT_TRUE(Engine::Resources::HasTemplate("Prefabs/EDS/EDSTouchBtn"));
}

TEST_F(StoryBundledContentTest, TheSampleDreamSceneMovesItsCameraByTheSceneRow) {
    StoryFeature::Install();
    // The scene is loaded additively, next to whatever the test world already holds, and is then
    // looked up by its own name after two frames have been stepped.
    Engine::SceneManager::LoadScene("Dream_201", Engine::LoadSceneMode::Additive);
    world.StepFrames(2);
    Engine::Scene* scene = Engine::SceneManager::GetSceneByName("Dream_201");
    ASSERT_NE(scene, nullptr);
    DynamicTimelineBinding* binding = nullptr;
    // The binding may sit at any depth under any root; the first one found is kept and later roots
    // are not searched.
    for (Engine::GameObject* r : scene->GetRootGameObjects())
        if (!binding) binding = r->GetComponentInChildren<DynamicTimelineBinding>();
    ASSERT_NE(binding, nullptr);
    EXPECT_NE(scene->FindRoot("Scene")->GetComponent<DialogueScene>(), nullptr);
    const Eds* row = EdsModel::Instance().GetRes(201);
    ASSERT_NE(row, nullptr);
    // Exactly one asset is required, which also makes the index 0 used below valid.
    ASSERT_EQ(binding->assetsList.size(), 1u);
    // This ties three places together: row 201 of the table, the name it gives for the timeline,
    // and the asset the scene's binding carries. Changing one of them alone fails here.
    EXPECT_EQ(DynamicTimelineBinding::AssetName(binding->assetsList[0].get()), EdsExtension::Get(row, 1));
    // Each binding needs both ends: an object in the scene as its value, and a track in the
    // timeline under its key. A renamed track leaves the key without a match.
    for (const auto& entry : binding->dSTimelineDatas.OtherBindingDatas) {
        EXPECT_TRUE(entry.Value) << entry.Key;
        EXPECT_NE(binding->assetsList[0]->FindTrack(entry.Key), nullptr) << entry.Key;
    }
}

TEST_F(StoryBundledContentTest, TheSampleTheatreWalksFromItsFirstBlock) {
    TheatreProxy theatre;
    theatre.LoadData(1);
    ASSERT_NE(theatre.CurNode(), nullptr);
    // Loading alone places the theatre on block 0; no first step is needed.
    EXPECT_EQ(theatre.CurNode()->ID, 0);
    // NextBlock both moves the position and returns the block, so this check is also the step that
    // makes the current ID 1 below.
    ASSERT_NE(theatre.NextBlock(), nullptr);
    EXPECT_EQ(theatre.CurNode()->ID, 1);
    EXPECT_NE(theatre.SData().GetEndingNodeById(0), nullptr);
}

}  // namespace
}  // namespace Norvane
