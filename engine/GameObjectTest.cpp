#include "engine/GameObject.h"

#include "engine/Routine.h"
#include "engine/RoutineScheduler.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// Writes every lifecycle call into a shared journal as "<object>.<Hook>".
struct Probe : Component {
    explicit Probe(std::vector<std::string>* j = nullptr) : journal(j) {}
    std::vector<std::string>* journal;
    std::function<void(Probe&)> onUpdate;
    void Note(const char* what) {
        if (journal) journal->push_back(name() + "." + what);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate(*this);
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool p) override { Note(p ? "Pause" : "Resume"); }
};

Probe* AddProbe(GameObject* go, std::vector<std::string>& journal) { return go->AddComponent<Probe>(&journal); }

// The journal is declared before the world so that it outlives the world's teardown callbacks.
class GameObjectTest : public ::testing::Test {
protected:
    std::vector<std::string> journal;
    testkit::TestWorld world;
};

}  // namespace

// Each case builds a probe, then drives the object through a few steps; the journal must list
// the lifecycle calls in exactly this order.
TEST_F(GameObjectTest, LifecycleOrderFollowsActivationAndDestruction) {
    struct Case {
        const char* name;
        std::function<void(GameObject*, Probe*, testkit::TestWorld&)> drive;
        bool startInactive;
        std::vector<std::string> expected;
    };
    std::vector<Case> cases = {
        {"created active", [](GameObject*, Probe*, testkit::TestWorld& w) { w.StepFrames(2); }, false,
         {"Awake", "OnEnable", "Start", "Update", "Update"}},
        {"created inactive, then activated",
         [](GameObject* go, Probe*, testkit::TestWorld& w) {
             w.StepFrames(2);  // nothing while inactive
             go->SetActive(true);
             w.StepFrames(1);
         },
         true, {"Awake", "OnEnable", "Start", "Update"}},
        {"disabled and enabled again",
         [](GameObject*, Probe* p, testkit::TestWorld& w) {
             w.StepFrames(1);
             p->SetEnabled(false);
             w.StepFrames(2);  // no updates while disabled
             p->SetEnabled(true);
             w.StepFrames(1);
         },
         false, {"Awake", "OnEnable", "Start", "Update", "OnDisable", "OnEnable", "Update"}},
        {"object deactivated and reactivated",
         [](GameObject* go, Probe*, testkit::TestWorld& w) {
             w.StepFrames(1);
             go->SetActive(false);
             w.StepFrames(1);
             go->SetActive(true);
             w.StepFrames(1);
         },
         false, {"Awake", "OnEnable", "Start", "Update", "OnDisable", "OnEnable", "Update"}},
        {"destroyed: callbacks at the end of the frame",
         [](GameObject* go, Probe*, testkit::TestWorld& w) {
             w.StepFrames(1);
             Destroy(go);
             w.StepFrames(2);
         },
         false, {"Awake", "OnEnable", "Start", "Update", "OnDisable", "OnDestroy"}},
        {"destroyed while never active: no callbacks at all",
         [](GameObject* go, Probe*, testkit::TestWorld& w) {
             Destroy(go);
             w.StepFrames(1);
         },
         true, {}},
        {"disabled component destroyed: OnDestroy without OnDisable",
         [](GameObject*, Probe* p, testkit::TestWorld& w) {
             p->SetEnabled(false);
             Destroy(p);
             w.StepFrames(1);
         },
         false, {"Awake", "OnEnable", "OnDisable", "OnDestroy"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        GameObject* go = GameObject::Create("o");
        Ref<GameObject> goRef = go;
        if (c.startInactive) go->SetActive(false);
        Probe* p = AddProbe(go, journal);
        c.drive(go, p, world);
        std::vector<std::string> expected;
        for (const auto& e : c.expected) expected.push_back("o." + e);
        EXPECT_EQ(journal, expected);
        Destroy(goRef.Get());
        world.StepFrames(1);
    }
}

TEST_F(GameObjectTest, ChildrenFollowTheParentsActivation) {
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);  // created active, switched off before anything is added
    GameObject* child = GameObject::Create("child", parent);
    AddProbe(parent, journal);
    AddProbe(child, journal);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    parent->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"parent.Awake", "parent.OnEnable", "child.Awake", "child.OnEnable"}));
    journal.clear();
    child->SetActive(false);
    parent->SetActive(false);
    parent->SetActive(true);  // the child stays inactive by itself
    EXPECT_EQ(journal, (std::vector<std::string>{"child.OnDisable", "parent.OnDisable", "parent.OnEnable"}));
    EXPECT_FALSE(child->activeInHierarchy());
}

TEST_F(GameObjectTest, ComponentAddedDuringUpdateStartsNextFrame) {
    GameObject* host = GameObject::Create("host");
    GameObject* other = GameObject::Create("late");
    bool added = false;
    Probe* p = host->AddComponent<Probe>();
    p->onUpdate = [&](Probe&) {
        if (added) return;
        added = true;
        AddProbe(other, journal);  // Awake/OnEnable at once, Start and Update next frame
    };
    world.StepFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
    world.StepFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"late.Awake", "late.OnEnable", "late.Start", "late.Update"}));
}

namespace {
Routine CountFrames(int* counter) {
    for (;;) {
        co_await NextFrame();
        ++*counter;
    }
}
}  // namespace

TEST_F(GameObjectTest, RefsReadNullAtTheEndOfTheFrameAndOwnedWorkStops) {
    GameObject* go = GameObject::Create("doomed");
    GameObject* child = GameObject::Create("child", go);
    Probe* probe = go->AddComponent<Probe>();
    Ref<GameObject> goRef = go;
    Ref<Probe> probeRef = probe;
    Ref<Transform> childTransform = child->transform();

    int routineTicks = 0;
    probe->StartCoroutine(CountFrames(&routineTicks));
    int tweenSets = 0;
    Tweens::To([] { return 0.0f; }, [&](float) { ++tweenSets; }, 1.0f, 10.0f).SetTarget(go).SetLoops(-1);
    int childTweenSets = 0;
    Tweens::To([] { return 0.0f; }, [&](float) { ++childTweenSets; }, 1.0f, 10.0f).SetTarget(child->transform());
    world.StepFrames(3);
    ASSERT_GT(routineTicks, 0);
    ASSERT_GT(tweenSets, 0);
    ASSERT_GT(childTweenSets, 0);

    // Destroy from inside the frame (an Update), as game code does.
    bool destroyedInFrame = false;
    GameObject* killer = GameObject::Create("killer");
    killer->AddComponent<Probe>()->onUpdate = [&](Probe&) {
        if (destroyedInFrame) return;
        destroyedInFrame = true;
        Destroy(goRef.Get());
        EXPECT_TRUE(goRef);  // still there until the end of this frame
        EXPECT_FALSE(goRef.IsAlive());
    };
    int ticks = routineTicks, sets = tweenSets, childSets = childTweenSets;
    world.StepFrames(1);
    EXPECT_TRUE(destroyedInFrame);
    EXPECT_FALSE(goRef);
    EXPECT_FALSE(probeRef);
    EXPECT_FALSE(childTransform);
    EXPECT_EQ(goRef.Get(), nullptr);
    world.StepFrames(5);
    EXPECT_EQ(routineTicks, ticks);
    EXPECT_EQ(tweenSets, sets);
    EXPECT_EQ(childTweenSets, childSets);
    EXPECT_EQ(Tweens::ActiveCount(), 0);

    // A later object in the same slot is not reached through the old Ref.
    GameObject* reuse = GameObject::Create("reuse");
    EXPECT_NE(Ref<GameObject>(reuse), goRef);
    EXPECT_FALSE(goRef);
}

TEST_F(GameObjectTest, DestroyTwiceAndDestroyFromOnDestroyRunCallbacksOnce) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    struct Chain : Probe {
        using Probe::Probe;
        Ref<GameObject> next;
        void OnDestroy() override {
            Probe::OnDestroy();
            Destroy(next.Get());
        }
    };
    a->AddComponent<Chain>(&journal)->next = b;
    AddProbe(b, journal);
    journal.clear();
    Destroy(a);
    Destroy(a);
    world.StepFrames(1);
    // a is skipped by the update once Destroy was called; b still updates in that frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"b.Start", "b.Update", "a.OnDisable", "a.OnDestroy", "b.OnDisable",
                                                 "b.OnDestroy"}));
    EXPECT_EQ(world.runtime().activeScene().rootCount(), 0u);
}

TEST_F(GameObjectTest, DeactivationStopsRoutinesButDisablingTheComponentDoesNot) {
    GameObject* go = GameObject::Create("host");
    Probe* p = go->AddComponent<Probe>();
    int ticks = 0;
    RoutineHandle h = p->StartCoroutine(CountFrames(&ticks));
    p->SetEnabled(false);
    world.StepFrames(2);
    EXPECT_EQ(ticks, 2);
    EXPECT_TRUE(world.runtime().routines().IsRunning(h));
    go->SetActive(false);
    EXPECT_FALSE(world.runtime().routines().IsRunning(h));
    go->SetActive(true);
    world.StepFrames(2);
    EXPECT_EQ(ticks, 2);
    go->SetActive(false);
    EXPECT_FALSE(p->StartCoroutine(CountFrames(&ticks)));  // refused on an inactive object
    EXPECT_TRUE(world.LogContains("inactive"));
}

TEST_F(GameObjectTest, TransformHierarchyAndWorldValues) {
    GameObject* root = GameObject::Create("root");
    root->transform()->SetLocalPosition({10, 0, 0});
    root->transform()->SetLocalEulerAngles({0, 0, 90});
    root->transform()->SetLocalScale({2, 2, 2});
    GameObject* a = GameObject::Create("a", root);
    GameObject* b = GameObject::Create("b", a);
    GameObject::Create("c", b);
    a->transform()->SetLocalPosition({1, 0, 0});
    // (1,0,0) scaled by 2 and turned 90 degrees about z is (0,2,0).
    EXPECT_TRUE(Vector3::Approximately(a->transform()->position(), {10, 2, 0}));

    EXPECT_EQ(root->transform()->Find("a/b/c")->gameObject()->name(), "c");
    EXPECT_EQ(root->transform()->Find("a")->gameObject(), a);
    EXPECT_EQ(root->transform()->Find("b"), nullptr);  // only direct children by name
    EXPECT_EQ(root->transform()->Find("a//b"), nullptr);
    EXPECT_EQ(root->transform()->Find("a/x"), nullptr);

    // Keeping the world position re-expresses it under the new parent; not keeping keeps local.
    GameObject* loose = GameObject::Create("loose");
    loose->transform()->SetLocalPosition({10, 4, 0});
    loose->transform()->SetParent(root->transform(), true);
    EXPECT_TRUE(Vector3::Approximately(loose->transform()->position(), {10, 4, 0}));
    EXPECT_TRUE(Vector3::Approximately(loose->transform()->localPosition(), {2, 0, 0}));
    EXPECT_TRUE(Vector3::Approximately(loose->transform()->lossyScale(), {1, 1, 1}));
    loose->transform()->SetParent(nullptr, false);
    EXPECT_TRUE(Vector3::Approximately(loose->transform()->position(), {2, 0, 0}));
    EXPECT_EQ(loose->parent(), nullptr);

    // A parent cannot move below its own descendant.
    root->transform()->SetParent(b->transform());
    EXPECT_EQ(root->parent(), nullptr);
    EXPECT_EQ(b->parent(), a);
    EXPECT_TRUE(world.LogContains("cannot become a child"));
}

TEST_F(GameObjectTest, SiblingOrderAndComponentQueries) {
    GameObject* root = GameObject::Create("root");
    GameObject* x = GameObject::Create("x", root);
    GameObject* y = GameObject::Create("y", root);
    GameObject* z = GameObject::Create("z", root);
    z->transform()->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), z);
    EXPECT_EQ(root->GetChild(1), x);
    x->transform()->SetSiblingIndex(99);
    EXPECT_EQ(x->transform()->GetSiblingIndex(), 2u);
    EXPECT_EQ(root->GetChild(1), y);

    root->AddComponent<Probe>();
    x->AddComponent<Probe>();
    y->AddComponent<Probe>();
    y->SetActive(false);
    EXPECT_EQ(root->GetComponentsInChildren<Probe>().size(), 2u);
    EXPECT_EQ(root->GetComponentsInChildren<Probe>(true).size(), 3u);
    EXPECT_EQ(z->GetComponentInParent<Probe>(), root->GetComponent<Probe>());
    EXPECT_EQ(z->GetComponent<Probe>(), nullptr);
    Probe* own = z->GetOrAddComponent<Probe>();
    EXPECT_EQ(z->GetOrAddComponent<Probe>(), own);
    EXPECT_EQ(z->GetComponentInParent<Probe>(), own);
    EXPECT_NE(z->GetComponent<Transform>(), nullptr);
}

TEST_F(GameObjectTest, SurvivorsOutliveTheirSceneAndPauseReachesActiveComponents) {
    Scene& level = world.runtime().CreateScene("Level");
    world.runtime().SetActiveScene(level);
    GameObject* keeper = GameObject::Create("keeper");
    GameObject* local = GameObject::Create("local");
    AddProbe(keeper, journal);
    AddProbe(local, journal);
    DontDestroyOnLoad(keeper);
    Ref<GameObject> keeperRef = keeper, localRef = local;
    world.runtime().UnloadScene(level);
    EXPECT_TRUE(keeperRef);
    EXPECT_FALSE(localRef);
    EXPECT_TRUE(keeper->dontDestroyOnLoad());
    EXPECT_EQ(keeper->scene(), &world.runtime().dontDestroyOnLoadScene());
    EXPECT_NE(&world.runtime().activeScene(), &world.runtime().dontDestroyOnLoadScene());
    journal.clear();
    world.runtime().SetApplicationPaused(true);
    world.runtime().SetApplicationPaused(true);
    world.runtime().SetApplicationPaused(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"keeper.Pause", "keeper.Resume"}));
}

TEST_F(GameObjectTest, FindByTagTakesActiveObjectsOfEveryLoadedScene) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", a);
    GameObject* hidden = GameObject::Create("hidden");
    GameObject* gone = GameObject::Create("gone");
    GameObject* keeper = GameObject::Create("keeper");
    GameObject::Create("other")->SetTag("Start");
    for (GameObject* go : {a, b, hidden, gone, keeper}) go->SetTag("Obstacle");
    DontDestroyOnLoad(keeper);
    hidden->SetActive(false);
    Destroy(gone);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Obstacle"), (std::vector<GameObject*>{a, b, keeper}));
    EXPECT_EQ(GameObject::FindWithTag("Obstacle"), a);
    EXPECT_EQ(GameObject::FindWithTag("End"), nullptr);
}
