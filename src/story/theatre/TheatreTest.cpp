/*
 * Tests the theatre walk, the ending lookups, the timeline switching and the loading quotes. The
 * walk and ending tests load the two small theatres that SetUp writes, while the others build
 * their own scene or table.
 */
#include "story/theatre/TheatreProxy.h"

#include "story/StoryTestSupport.h"
#include "story/theatre/OneWordInfoModel.h"
#include "story/theatre/OperaData.h"
#include "story/theatre/TheatreManager.h"

#include "story/StoryFeature.h"

#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/media/MediaComponents.h"
#include "engine/media/TimelineAsset.h"


namespace Norvane {
namespace {

class TheatreTest : public storytest::StoryTest {
protected:
    void SetUp() override {
        // 0 -> 5 -> 2 -> 9 (no such block); 7 has no link; endings listed out of id order.
        WriteContent("Data/TheatreData/3.json", R"({"Id":3,"Bgm":"12","BlockNodes":[
            {"linkPort":[{"OutBlock":5}],"ID":0,"Type":1},
            {"linkPort":[{"OutBlock":9,"Text":"t"}],"ID":2},
            {"linkPort":[{"OutBlock":2},{"OutBlock":7}],"ID":5,"ExtraData":"x"},
            {"linkPort":[],"ID":7}],
            "EndingNodes":[{"ID":4,"Index":1},{"ID":1,"Index":2},{"ID":0,"Index":3}]})");
        // A second, smaller theatre, used to show that loading replaces the first one.
        WriteContent("Data/TheatreData/4.json", R"({"Id":4,"BlockNodes":[{"linkPort":[{"OutBlock":7}],"ID":0},
            {"linkPort":[],"ID":7}]})");
    }
};

TEST_F(TheatreTest, TheWalkFollowsTheFirstLinkAndStartsAgainAfterAMissingBlock) {
    TheatreProxy theatre;
    EXPECT_EQ(theatre.ProxyName(), "TheatreProxy");
    EXPECT_EQ(theatre.CurNode(), nullptr);  // an empty theatre has no block 0

    theatre.LoadData(3);
    ASSERT_NE(theatre.CurNode(), nullptr);
    EXPECT_EQ(theatre.CurNode()->ID, 0);
    // Block 5 stands third in the list and block 2 second, so the walk goes by id and not by
    // position. Block 5 also links to 7, but only its first link, to 2, is followed.
    EXPECT_EQ(theatre.NextBlock()->ID, 5);
    EXPECT_EQ(theatre.NextBlock()->ID, 2);
    EXPECT_EQ(theatre.NextBlock(), nullptr);  // 9 is no block
    EXPECT_EQ(theatre.NextBlock()->ID, 0);    // and the walk starts over
    EXPECT_EQ(theatre.GetNextBlock(7)->ID, 7);
    EXPECT_EQ(theatre.CurNode()->ID, 7);
    EXPECT_EQ(theatre.NextBlock(), nullptr);  // a block without links ends the walk
    // CurNode restarts at block 0 by itself once the walk has ended; no NextBlock is needed in
    // between.
    EXPECT_EQ(theatre.CurNode()->ID, 0);

    for (int id : {0, -3}) {
        // Moves to block 5 first, so that a load that was not ignored would show as a return to
        // block 0.
        theatre.GetNextBlock(5);
        theatre.LoadData(id);
        EXPECT_EQ(theatre.SData().Id, 3) << id;
        EXPECT_EQ(theatre.CurNode()->ID, 5) << id;
    }

    theatre.LoadData(4);
    EXPECT_EQ(theatre.SData().Id, 4);
    // The walk stood at block 5 before this load, so the new theatre has set it back to its own
    // block 0.
    EXPECT_EQ(theatre.CurNode()->ID, 0);
    theatre.LoadData(40);  // missing: an empty theatre
    EXPECT_TRUE(theatre.SData().BlockNodes.empty());
    EXPECT_EQ(theatre.NextBlock(), nullptr);
}

TEST_F(TheatreTest, EndingsArePositionsInATheatreAndIdsInAnOpera) {
    TheatreProxy theatre;
    theatre.LoadData(3);
    const TheatreData::Theatre& t = theatre.SData();
    EXPECT_EQ(t.Bgm, "12");
    EXPECT_EQ(t.GetNodeById(5)->ExtraData, "x");
    ASSERT_NE(t.GetEndingNodeById(1), nullptr);
    EXPECT_EQ(t.GetEndingNodeById(1)->ID, 1);
    EXPECT_EQ(t.GetEndingNodeById(1)->Index, 2);  // the second in the list
    // Position 0 holds the ending with ID 4, which tells the two readings apart; at position 1 the
    // ID happens to be 1 as well.
    EXPECT_EQ(t.GetEndingNodeById(0)->ID, 4);
    // Three endings fill positions 0 to 2, so 3 is the first one outside.
    EXPECT_EQ(t.GetEndingNodeById(3), nullptr);
    EXPECT_EQ(t.GetEndingNodeById(-1), nullptr);

    OperaData::Opera opera;
    // The values are ID, Index and RewardId in that order.
    opera.EndingNodes = {{4, 1, 0}, {1, 2, 0}};
    opera.BlockNodes.resize(2);
    opera.BlockNodes[1].ID = 3;
    opera.BlockNodes[1].Image = "page";
    EXPECT_EQ(opera.GetEndingNodeById(1)->Index, 2);  // the ending whose ID is 1
    // Position 0 is filled, but no ending has ID 0, so an opera finds nothing where a theatre
    // would.
    EXPECT_EQ(opera.GetEndingNodeById(0), nullptr);
    EXPECT_EQ(opera.GetNodeById(3)->Image, "page");
    EXPECT_EQ(opera.GetNodeById(4), nullptr);
}

TEST_F(TheatreTest, ATransitionPlaysOncePerSceneRun) {
    auto director = [](const char* name) {
        auto* go = Engine::GameObject::Create(name);
        auto* d = go->AddComponent<Engine::PlayableDirector>();
        // With playing on awake switched off, a director runs only when the test or the manager
        // starts it.
        d->SetPlayOnAwake(false);
        d->SetPlayableAsset(std::make_shared<Engine::TimelineAsset>(name));
        return d;
    };
    auto* scene = director("Main");
    auto* first = director("Door");
    auto* second = director("Door");
    auto* other = director("Window");
    auto* manager = Engine::GameObject::Create("Theatre")->AddComponent<TheatreManager>();
    // The references are set directly and the template paths stay empty, so no search by path is
    // involved.
    manager->m_Scene = scene;
    // The two doors stand apart in the list, which shows that the search goes on past the first
    // match.
    manager->m_Transitions = {first, other, second};
    scene->Play();

    manager->OnPlayeTransition("Door");
    EXPECT_TRUE(first->isPlaying());
    EXPECT_TRUE(second->isPlaying());
    EXPECT_FALSE(other->isPlaying());
    // Both doors were started, and the reference holds the one started last.
    EXPECT_EQ(manager->m_Transition.Get(), second);
    EXPECT_EQ(scene->state(), Engine::PlayState::Paused);
    EXPECT_EQ(manager->m_DoneTransitions.size(), 2u);

    manager->Next();
    EXPECT_EQ(second->state(), Engine::PlayState::Paused);
    EXPECT_TRUE(scene->isPlaying());

    manager->OnPlayeTransition("Door");  // both played already
    // With nothing left to play under that name, the main timeline is not paused either.
    EXPECT_TRUE(scene->isPlaying());
    EXPECT_EQ(manager->m_DoneTransitions.size(), 2u);

    manager->OnPlayeTransition("Window");
    EXPECT_EQ(manager->m_Transition.Get(), other);
    manager->OnPlayeTransition("Nothing");
    // An unknown name changes nothing, so the window stays the current transition.
    EXPECT_EQ(manager->m_Transition.Get(), other);
}

TEST_F(TheatreTest, ATheatreSceneNamesItsTimelinesByPath) {
    // Both registrations come before Instantiate, since the prefab names its components by type.
    StoryFeature::Install();
    Engine::RegisterMediaComponents();
    // Main and Doors/Door are paths below the manager's object; Missing exists nowhere in the
    // tree.
    WriteContent("Prefabs/TheatreScene.json", R"({"name":"Theatre","components":[
        {"type":"Norvane.TheatreManager","scene":"Main","transitions":["Doors/Door","Missing"]}],
        "children":[{"name":"Main","components":[{"type":"PlayableDirector","playOnAwake":false}]},
                    {"name":"Doors","children":[{"name":"Door","components":[{"type":"PlayableDirector","playOnAwake":false}]}]}]})");
    Engine::GameObject* root = Engine::Instantiate("Prefabs/TheatreScene");
    ASSERT_NE(root, nullptr);
    auto* manager = root->GetComponent<TheatreManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->m_Scene);
    EXPECT_EQ(manager->m_Scene->gameObject()->name(), "Main");
    // The path that was not found adds no empty entry; it leaves only the warning counted below.
    ASSERT_EQ(manager->m_Transitions.size(), 1u);
    EXPECT_EQ(manager->m_Transitions[0]->gameObject()->name(), "Door");
    // One warning, although the path is looked up twice, below the object and below the root.
    EXPECT_EQ(LogCount("\"Missing\" names no timeline director"), 1);
}

TEST_F(TheatreTest, LoadingQuotesAnswerTheFirstRowOfAnId) {
    // Two rows share id 3, so the answer shows which one wins; id 4 is absent and gives null.
    WriteTable("OneWordInfoTable", R"({"num":1,"id":3,"content":"first","author":"A"},
        {"num":2,"id":3,"content":"second","author":"B"},{"num":3,"id":5,"content":"c","author":"C"})");
    const OneWordInfoModel& quotes = OneWordInfoModel::Instance();
    ASSERT_NE(quotes.GetOneWordInfoById(3), nullptr);
    EXPECT_EQ(quotes.GetOneWordInfoById(3)->content, "first");
    EXPECT_EQ(quotes.GetOneWordInfoById(5)->author, "C");
    EXPECT_EQ(quotes.GetOneWordInfoById(4), nullptr);
}

}  // namespace
}  // namespace Norvane
