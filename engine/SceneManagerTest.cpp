/*
 * Loads and unloads scenes in a test world, using small level files written into its content
 * folder. Operations advance when frames are stepped, so the tests count frames exactly and look
 * at the state between them. Probe components count their teardowns and note what they saw on
 * waking, while listeners write events into a vector whose order is then compared.
 */
#include "engine/SceneManager.h"

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Singleton.h"
#include "testkit/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {
using namespace Engine;

// Counts its lifecycle, and looks for the other roots of its scene when it wakes.
class SceneProbe : public Component {
public:
    // Static because the probes themselves are gone by the time they are counted. It outlives a
    // single test, so the fixture sets it back to zero.
    static inline int destroyed = 0;
    std::string label;
    std::size_t rootsSeenAtAwake = 0;
    // Lets the "label" value in a level file reach the component.
    void VisitProperties(PropertyVisitor& v) override { v.Field("label", label); }

protected:
    void Awake() override {
        if (Scene* s = gameObject()->scene()) rootsSeenAtAwake = s->rootCount();
    }
    void OnDestroy() override { ++destroyed; }
};
// The level files name this component by its type, so it has to be registered before a level can
// create it.
ENGINE_REGISTER_COMPONENT(SceneProbe)

class SceneManagerTest : public ::testing::Test {
protected:
    SceneManagerTest() { SceneProbe::destroyed = 0; }

    void Content(const std::string& rel, const std::string& text) {
        auto file = std::filesystem::path(world.contentPath()) / rel;
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a load reads it.
        std::ofstream(file, std::ios::binary) << text;
    }
    // Each level has two roots with one probe each, so tearing down a level adds 2 to the
    // destroyed count. Only the probe on Ground carries the level's name as its label.
    void WriteLevel(const std::string& name) {
        Content("Scenes/" + name + ".json", R"({"children": [
            {"name": "Ground", "components": [{"type": "SceneProbe", "label": ")" + name + R"("}],
             "children": [{"name": "Rock"}]},
            {"name": "Sky", "components": [{"type": "SceneProbe"}]}]})");
    }

    testkit::TestWorld world;
};

TEST_F(SceneManagerTest, AdditiveLoadWithHeldActivationWaitsAtNinetyPercent) {
    WriteLevel("Level");
    Scene* before = SceneManager::GetActiveScene();
    std::vector<std::string> loaded;
    SceneManager::AddSceneLoaded([&](Scene& s, LoadSceneMode mode) {
        loaded.push_back(s.name() + (mode == LoadSceneMode::Additive ? "+" : ""));
    });

    auto op = SceneManager::LoadSceneAsync("Level", LoadSceneMode::Additive);
    // Set before the first frame; the hold takes effect once the three progress steps are done.
    op->SetAllowSceneActivation(false);
    int completed = 0;
    op->OnCompleted([&](SceneOperation& o) {
        ++completed;
        EXPECT_NE(o.scene(), nullptr);
    });
    // Queued behind the held load: it waits too.
    auto later = SceneManager::LoadSceneAsync("Level", LoadSceneMode::Additive);

    std::vector<float> progress;
    // Three frames of progress, then seven in which the load is held at 0.9.
    for (int i = 0; i < 10; ++i) {
        world.StepFrames(1);
        progress.push_back(op->progress());
    }
    EXPECT_FLOAT_EQ(progress.front(), 0.3f);
    for (std::size_t i = 1; i < progress.size(); ++i) EXPECT_GE(progress[i], progress[i - 1]);
    EXPECT_FLOAT_EQ(progress.back(), 0.9f);
    EXPECT_FALSE(op->isDone());
    // The scene is created only on activation, so a held load cannot be found by name.
    EXPECT_EQ(SceneManager::GetSceneByName("Level"), nullptr);
    EXPECT_TRUE(loaded.empty());
    EXPECT_EQ(completed, 0);
    EXPECT_FLOAT_EQ(later->progress(), 0.0f);

    op->SetAllowSceneActivation(true);
    // One frame is enough because the progress steps already ran during the hold.
    world.StepFrames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(op->failed());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Level+"}));
    Scene* level = op->scene();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->name(), "Level");
    EXPECT_EQ(SceneManager::GetActiveScene(), before);  // additive leaves the active scene
    ASSERT_EQ(level->rootCount(), 2u);
    GameObject* ground = level->FindRoot("Ground");
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->GetComponent<SceneProbe>()->label, "Level");
    EXPECT_EQ(ground->GetComponent<SceneProbe>()->rootsSeenAtAwake, 2u);  // every root exists before any wakes
    EXPECT_NE(ground->transform()->Find("Rock"), nullptr);

    // The one behind it runs now.
    world.StepFrames(4);
    EXPECT_TRUE(later->isDone());
    // The starting scene plus two scenes that are both named "Level".
    EXPECT_EQ(SceneManager::sceneCount(), 3u);
    // A callback added after the end runs at once.
    bool late = false;
    op->OnCompleted([&](SceneOperation&) { late = true; });
    EXPECT_TRUE(late);
}

TEST_F(SceneManagerTest, SingleLoadReplacesScenesButKeepsSurvivingObjects) {
    WriteLevel("Town");
    WriteLevel("Forest");
    SceneManager::LoadScene("Town");
    world.StepFrames(1);
    Scene* town = SceneManager::GetActiveScene();
    ASSERT_EQ(town->name(), "Town");
    auto extra = SceneManager::LoadSceneAsync("Scenes/Forest", LoadSceneMode::Additive);
    // Three progress steps and the activation.
    world.StepFrames(4);
    ASSERT_TRUE(extra->isDone());
    ASSERT_EQ(SceneManager::sceneCount(), 2u);

    // Refs read null once their object is destroyed, so they can be tested after the load, when
    // plain pointers would dangle.
    Ref<GameObject> townGround = town->FindRoot("Ground");
    Ref<GameObject> townRock = townGround->transform()->Find("Rock")->gameObject();
    Ref<SceneProbe> townProbe = townGround->GetComponent<SceneProbe>();
    Ref<GameObject> forestSky = extra->scene()->FindRoot("Sky");
    // Created in the active scene, Town, and then moved out with its child; without the move both
    // would go with Town.
    GameObject* keeper = GameObject::Create("Keeper");
    GameObject::Create("KeeperChild", keeper);
    DontDestroyOnLoad(keeper);
    Ref<GameObject> keeperRef = keeper;

    std::vector<std::string> events;
    SceneManager::AddActiveSceneChanged(
        [&](Scene& previous, Scene& next) { events.push_back("active " + previous.name() + ">" + next.name()); });
    SceneManager::AddSceneUnloaded([&](Scene& s) {
        events.push_back("unloaded " + s.name() + " " + std::to_string(s.rootCount()));
    });
    SceneManager::AddSceneLoaded([&](Scene& s, LoadSceneMode) { events.push_back("loaded " + s.name()); });

    // Loads a second Town while the first is still loaded. The old one is replaced, not reused, so
    // for a moment two scenes share the name.
    auto op = SceneManager::LoadSceneAsync("Town");
    world.StepFrames(3);
    EXPECT_TRUE(townGround);  // nothing goes before activation
    world.StepFrames(1);
    ASSERT_TRUE(op->isDone());

    EXPECT_FALSE(townGround);
    EXPECT_FALSE(townRock);
    EXPECT_FALSE(townProbe);
    EXPECT_FALSE(forestSky);
    EXPECT_EQ(SceneProbe::destroyed, 4);  // two probes in each old scene
    EXPECT_TRUE(keeperRef);
    EXPECT_EQ(keeperRef->childCount(), 1u);
    EXPECT_TRUE(keeperRef->dontDestroyOnLoad());

    EXPECT_EQ(SceneManager::sceneCount(), 1u);
    // Fetched anew because the pointer to the old Town is stale by now.
    Scene* fresh = SceneManager::GetActiveScene();
    EXPECT_EQ(fresh, op->scene());
    EXPECT_EQ(fresh->name(), "Town");
    EXPECT_EQ(fresh->rootCount(), 2u);
    // The new scene becomes active before the old ones go, in load order, and is reported last.
    // The zeros show that unload listeners get a scene already emptied of its roots.
    EXPECT_EQ(events, (std::vector<std::string>{"active Town>Town", "unloaded Town 0", "unloaded Forest 0",
                                                "loaded Town"}));
}

TEST_F(SceneManagerTest, UnknownScenesLoadEmptyAndBadRequestsFail) {
    auto op = SceneManager::LoadSceneAsync("Nowhere");
    world.StepFrames(4);
    ASSERT_TRUE(op->isDone());
    // Missing content is not a failure: the scene exists, is empty, and only a warning is logged.
    EXPECT_FALSE(op->failed());
    ASSERT_NE(op->scene(), nullptr);
    EXPECT_EQ(op->scene()->rootCount(), 0u);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Nowhere");
    EXPECT_TRUE(world.LogContains("Scenes/Nowhere"));

    for (const char* name : {"../Secret", "/etc/passwd", ""}) {
        // Refused names are finished on return, without a frame, and do not enter the queue.
        auto bad = SceneManager::LoadSceneAsync(name);
        EXPECT_TRUE(bad->isDone()) << name;
        EXPECT_TRUE(bad->failed()) << name;
    }
    EXPECT_EQ(SceneManager::pendingCount(), 0u);

    auto missing = SceneManager::UnloadSceneAsync("NotLoaded");
    // Whether the named scene is loaded is only found out in the operation's turn, so this failure
    // needs a frame, unlike the refusal of the surviving scene below.
    world.StepFrames(1);
    EXPECT_TRUE(missing->isDone());
    EXPECT_TRUE(missing->failed());
    auto survivors = SceneManager::UnloadSceneAsync(world.runtime().dontDestroyOnLoadScene());
    EXPECT_TRUE(survivors->failed());
    EXPECT_FALSE(SceneManager::SetActiveScene(world.runtime().dontDestroyOnLoadScene()));
}

TEST_F(SceneManagerTest, UnloadingTheActiveSceneHandsActivityOnAndTearsItDown) {
    WriteLevel("A");
    WriteLevel("B");
    SceneManager::LoadScene("A");
    SceneManager::LoadScene("B", LoadSceneMode::Additive);
    // One operation finishes per frame: A replaces the starting scene in the first, and B is added
    // in the second.
    world.StepFrames(2);
    Scene* a = SceneManager::GetSceneByName("A");
    Scene* b = SceneManager::GetSceneByName("B");
    ASSERT_TRUE(a && b);
    ASSERT_EQ(SceneManager::GetActiveScene(), a);
    Ref<GameObject> aSky = a->FindRoot("Sky");
    std::vector<std::string> events;
    SceneManager::AddActiveSceneChanged([&](Scene& p, Scene& n) { events.push_back(p.name() + ">" + n.name()); });
    int unloadedId = SceneManager::AddSceneUnloaded([&](Scene& s) { events.push_back("gone " + s.name()); });

    auto op = SceneManager::UnloadSceneAsync(*a);
    // The request alone tears nothing down; that happens in the next frame.
    EXPECT_TRUE(aSky);
    world.StepFrames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(aSky);
    EXPECT_EQ(SceneManager::GetActiveScene(), b);
    // B is made active before A is torn down and reported.
    EXPECT_EQ(events, (std::vector<std::string>{"A>B", "gone A"}));

    // A removed listener hears nothing more; the last scene gives way to an empty one.
    SceneManager::RemoveListener(unloadedId);
    // B is the last scene, so a new empty one is created and made active before B goes.
    SceneManager::UnloadSceneAsync("B");
    world.StepFrames(1);
    EXPECT_EQ(SceneManager::sceneCount(), 1u);
    EXPECT_EQ(SceneManager::GetActiveScene()->rootCount(), 0u);
    // The third event is the change from B to the new empty scene; the removed listener would have
    // added a fourth.
    EXPECT_EQ(events.size(), 3u);
    // Two probes from A and two from B.
    EXPECT_EQ(SceneProbe::destroyed, 4);
}

TEST_F(SceneManagerTest, ARestartOfTheServicesDropsQueuedWorkAndKeepsTheFramePace) {
    WriteLevel("Level");
    auto dropped = SceneManager::LoadSceneAsync("Level", LoadSceneMode::Additive);
    // Takes the first load one step along, so it is dropped while under way.
    world.StepFrames(1);
    // Drops the queue with its state and marks the old driver for destruction, so it can still be
    // there when the next frame begins.
    SingletonRegistry::DisposeAll();  // as a restart of the client does, with the runtime running

    auto op = SceneManager::LoadSceneAsync("Level", LoadSceneMode::Additive);
    world.StepFrames(1);
    // A tick from the old driver as well would make this 0.6.
    EXPECT_FLOAT_EQ(op->progress(), 0.3f);  // one step per frame, not two
    // Two more progress steps, then the activation.
    world.StepFrames(3);
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(dropped->isDone());
    // The starting scene and the Level of the second request; the dropped one created nothing.
    EXPECT_EQ(SceneManager::sceneCount(), 2u);
    std::size_t drivers = 0;
    // The new driver should be the only one left, as the old one has been destroyed by now.
    for (GameObject* go : world.runtime().dontDestroyOnLoadScene().GetRootGameObjects())
        if (go->name() == "[SceneManager]") ++drivers;
    EXPECT_EQ(drivers, 1u);
}

}  // namespace
