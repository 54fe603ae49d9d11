/*
 * Pins down the life of a component singleton: made on first access, kept across scene loads,
 * adopted when already placed, replaced after its object is destroyed, and refused during
 * shutdown. ProbeManager counts its OnSingletonInit calls, which tells a newly made instance from
 * one merely found. Destruction completes at the end of a frame, so the tests step a frame before
 * they look at its results.
 */
#include "core/util/ComponentSingletonProperty.h"

#include "core/time/TimeManager.h"
#include "core/util/ManagerBase.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "testkit/WorldTest.h"

namespace Norvane {
namespace {

class ProbeManager : public ManagerBase, public ISingleton {
public:
    static inline int inits = 0;
    static ProbeManager* Instance() { return ComponentSingletonProperty<ProbeManager>::Instance(); }
    void OnSingletonInit() override { ++inits; }
};

class ComponentSingletonTest : public testkit::WorldTest {
protected:
    // The counter is static and outlives each test's world, so it is zeroed before every fixture
    // test.
    void SetUp() override { ProbeManager::inits = 0; }
    void LoadNewScene() {
        Engine::Runtime& rt = world.runtime();
        // The old scene is taken before the switch, since activeScene() answers the new one
        // afterwards.
        Engine::Scene& old = rt.activeScene();
        rt.SetActiveScene(rt.CreateScene("Next"));
        rt.UnloadScene(old);
    }
};

TEST_F(ComponentSingletonTest, FirstAccessMakesAPersistentObjectNamedAfterTheClass) {
    ProbeManager* first = ProbeManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name(), "ProbeManager");
    EXPECT_TRUE(first->gameObject()->dontDestroyOnLoad());
    EXPECT_EQ(ProbeManager::inits, 1);
    EXPECT_EQ(ProbeManager::Instance(), first);
    EXPECT_EQ(ProbeManager::inits, 1);

    LoadNewScene();
    world.StepFrames(1);
    EXPECT_EQ(ProbeManager::Instance(), first);
    EXPECT_EQ(ProbeManager::inits, 1);

    EXPECT_EQ(TimeManager::Instance()->gameObject()->name(), "TimeManager");
}

TEST_F(ComponentSingletonTest, AComponentAlreadyInTheSceneIsTakenAsItIs) {
    auto* placed = Engine::GameObject::Create("Placed")->AddComponent<ProbeManager>();
    EXPECT_EQ(ProbeManager::Instance(), placed);
    // OnSingletonInit runs only for a component the creator adds itself, so an adopted one leaves
    // the count at 0.
    EXPECT_EQ(ProbeManager::inits, 0);
    EXPECT_FALSE(placed->gameObject()->dontDestroyOnLoad());

    // A disabled one does not count.
    ComponentSingletonProperty<ProbeManager>::Dispose();
    world.StepFrames(1);
    auto* disabled = Engine::GameObject::Create("Disabled")->AddComponent<ProbeManager>();
    disabled->SetEnabled(false);
    ProbeManager* made = ProbeManager::Instance();
    EXPECT_NE(made, disabled);
    EXPECT_EQ(ProbeManager::inits, 1);
}

TEST_F(ComponentSingletonTest, AfterDisposeTheNextAccessMakesANewOne) {
    // A weak handle lets the test ask later whether the object is gone, where a raw pointer would
    // dangle.
    Engine::Ref<ProbeManager> first = ProbeManager::Instance();
    ComponentSingletonProperty<ProbeManager>::Dispose();
    // Even in the same frame, the object on its way out is not handed out again.
    ProbeManager* second = ProbeManager::Instance();
    EXPECT_NE(second, first.Get());
    EXPECT_EQ(ProbeManager::inits, 2);
    world.StepFrames(1);
    EXPECT_FALSE(first);
    EXPECT_EQ(ProbeManager::Instance(), second);

    // An object destroyed some other way is noticed too.
    Engine::Destroy(second->gameObject());
    world.StepFrames(1);
    EXPECT_NE(ProbeManager::Instance(), nullptr);
    EXPECT_EQ(ProbeManager::inits, 3);
}

// Asks for the manager as it is switched off, the way a screen refills its list then.
class AsksWhenSwitchedOff : public Engine::Component {
public:
    // Both results are static because they are read after the world, and this component with it,
    // has been destroyed.
    static inline int asked = 0;
    static inline ProbeManager* answer = nullptr;
    void OnDisable() override {
        ++asked;
        answer = ProbeManager::Instance();
    }
};

// A plain TEST without the fixture: the world has to come down inside the test body, at the end of
// the inner block, so that the results can be checked afterwards.
TEST(ComponentSingletonShutdown, NoManagerIsMadeWhileTheRuntimeComesDown) {
    ProbeManager::inits = 0;
    AsksWhenSwitchedOff::asked = 0;
    {
        testkit::TestWorld world;
        Engine::GameObject::Create("Screen")->AddComponent<AsksWhenSwitchedOff>();
        world.StepFrames(1);
    }
    // Shows that OnDisable really ran; `answer` starts as null, so the next check alone would
    // prove nothing.
    EXPECT_EQ(AsksWhenSwitchedOff::asked, 1);
    EXPECT_EQ(AsksWhenSwitchedOff::answer, nullptr);
    EXPECT_EQ(ProbeManager::inits, 0) << "no manager was made during the teardown";
}

TEST(ComponentSingletonName, ShortTypeName) {
    EXPECT_EQ(ComponentSingletonCreator::ClassName<ProbeManager>(), "ProbeManager");
    EXPECT_EQ(ComponentSingletonCreator::ClassName<TimeManager>(), "TimeManager");
    // The text is cut at "]" and the start moves past "A::"; the "::" inside the angle brackets is
    // at depth 1 and is kept.
    EXPECT_EQ(detail::ShortTypeName("f() [with T = A::B<C::D>]"), "B<C::D>");
    EXPECT_EQ(detail::ShortTypeName("garbage"), "GameObject");
}

}  // namespace
}  // namespace Norvane
