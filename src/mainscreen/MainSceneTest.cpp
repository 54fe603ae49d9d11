// The main scene's components: the static scene's controller and the park's foreground.
#include "mainscreen/MainParkFgController.h"
#include "mainscreen/MainSceneStart.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "mainscreen/MainSceneTimelines.h"
#include "testkit/TempDir.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace Norvane {
namespace {

// The story layer's timelines: the controller is the object named "Timelines".
struct Timelines : MainSceneTimelines {
    // A transform is itself a component, so it can serve as the controller handle. Play ignores
    // the handle, and a root without such a child gives null.
    Engine::Component* Find(Engine::GameObject* root) override {
        Engine::Transform* t = root->transform()->Find("Timelines");
        return t ? t : nullptr;
    }
    void Play(Engine::Component*, const std::string& name, std::function<void()> done) override { play(name, std::move(done)); }
    std::function<void(const std::string&, std::function<void()>)> play;
};

class MainSceneTest : public testkit::WorldTest {
protected:
    // The references are assigned by hand after the component is added, so no template paths are
    // involved. The tests then call the scene handlers themselves, because loading a scene does
    // not trigger them.
    void SetUp() override {
        MainSceneStart::RegisterType();
        // A static scene with a camera and a stand-in for the story layer's timeline controller.
        testkit::WriteFile(std::filesystem::path(world.contentPath()) / "Scenes/Indoor_01.json",
                           R"({"name": "Indoor_01", "children": [{"name": "Stage", "children": [
                                {"name": "Cam", "components": [{"type": "Camera"}]},
                                {"name": "Timelines"}]}]})");
        // This scene has a camera too, so taking it over by mistake would show up as a camera
        // reference that is set.
        testkit::WriteFile(std::filesystem::path(world.contentPath()) / "Scenes/Other.json",
                           R"({"name": "Other", "children": [{"name": "Cam", "components": [{"type": "Camera"}]}]})");
        timelines = std::make_shared<Timelines>();
        // By default a timeline ends within the call that plays it, so its effects can be checked
        // at once. The first entry comes without a callback, hence the test of done. Single tests
        // may replace this function.
        timelines->play = [this](const std::string& name, std::function<void()> done) {
            played.push_back(name);
            if (done) done();
        };
        Ports::Stand<MainSceneTimelines>(timelines);
        auto* go = Engine::GameObject::Create("MainSceneStart");
        Engine::GameObject::Create("overlay", go)->AddComponent<Engine::Canvas>();
        Engine::GameObject::Create("loading", go)->AddComponent<Engine::Slider>();
        start = go->AddComponent<MainSceneStart>();
        start->overlayCanvas = go->transform()->Find("overlay")->gameObject()->GetComponent<Engine::Canvas>();
        start->LoadingCanvas = go->transform()->Find("loading")->gameObject();
        start->loadingSlider = start->LoadingCanvas->GetComponent<Engine::Slider>();
    }
    Engine::Scene* Load(const char* name, Engine::LoadSceneMode mode) {
        Engine::SceneManager::LoadScene(name, mode);
        // The two frames let the load finish before the scene is looked up by name.
        world.StepFrames(2);
        return Engine::SceneManager::GetSceneByName(name);
    }

    MainSceneStart* start = nullptr;
    std::shared_ptr<Timelines> timelines;
    std::vector<std::string> played;
};

// The refused cases come first, while nothing has been taken over, so that empty fields prove the
// refusal. The accepted case then fills them on the same component.
TEST_F(MainSceneTest, TheStaticSceneIsTakenOverOnlyWhenItIsLoadedAdditively) {
    Engine::Scene* other = Load("Other", Engine::LoadSceneMode::Additive);
    ASSERT_TRUE(other);
    start->OnSceneLoad(*other, Engine::LoadSceneMode::Additive);
    EXPECT_TRUE(start->MainStaticScene.empty());
    EXPECT_FALSE(start->staticSceneCamera);

    Engine::Scene* indoor = Load("Indoor_01", Engine::LoadSceneMode::Additive);
    ASSERT_TRUE(indoor);
    // The scene really was loaded additively and only the argument says otherwise, which isolates
    // the check of the mode from the check of the name.
    start->OnSceneLoad(*indoor, Engine::LoadSceneMode::Single);
    EXPECT_TRUE(start->MainStaticScene.empty()) << "a single load changes nothing";

    start->OnSceneLoad(*indoor, Engine::LoadSceneMode::Additive);
    EXPECT_EQ(start->MainStaticScene, "Indoor_01");
    EXPECT_EQ(Engine::SceneManager::GetActiveScene(), indoor);
    ASSERT_TRUE(start->staticSceneCamera);
    EXPECT_EQ(start->staticSceneCamera->gameObject()->name(), "Cam");
    EXPECT_TRUE(start->timelineCtrl);
    EXPECT_EQ(played, (std::vector<std::string>{"0"})) << "the first entry";

    // Unloading the main scene keeps the active scene; any other unload brings the static one back.
    Engine::SceneManager::SetActiveScene(*other);
    // A bare scene object is enough here, because the unload handler looks at nothing but its
    // name.
    Engine::Scene main("Main");
    start->OnSceneUnload(main);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene(), other);
    Engine::Scene elsewhere("Lead");
    start->OnSceneUnload(elsewhere);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene(), indoor);
}

TEST_F(MainSceneTest, CameraTimelinesSwitchTheOverlayAroundThem) {
    Engine::Scene* indoor = Load("Indoor_01", Engine::LoadSceneMode::Additive);
    start->OnSceneLoad(*indoor, Engine::LoadSceneMode::Additive);
    // Drops the entry timeline that taking over the scene has just played.
    played.clear();
    bool done = false;
    std::vector<bool> overlayAtPlay;
    // Records the overlay at the moment a timeline starts and then ends it at once, so the states
    // before and after can be told apart although everything happens in one call.
    timelines->play = [&](const std::string& name, std::function<void()> end) {
        played.push_back(name);
        overlayAtPlay.push_back(start->overlayCanvas->enabled());
        if (end) end();
    };
    // The overlay goes off before the timeline and on after it, so false is recorded at the start
    // and true is read afterwards.
    start->PlayCameraAnimation("zoom", [&] { done = true; }, false, true);
    EXPECT_EQ(played, (std::vector<std::string>{"zoom"}));
    EXPECT_EQ(overlayAtPlay, (std::vector<bool>{false}));
    EXPECT_TRUE(start->overlayCanvas->enabled());
    EXPECT_TRUE(done);
    // Switched off first, so that an enabled overlay at the end can only come from the return
    // timeline's callback.
    start->SwitchUICamera(false);
    start->BackMainScene();
    EXPECT_EQ(played.back(), "1");
    EXPECT_TRUE(start->overlayCanvas->enabled()) << "the return ends on the UI";
}

// The two values lie on either side of the bound of 0.01: 0.98 leaves the bar visible at its new
// value, and 0.995 hides it without having reached 1.
TEST_F(MainSceneTest, TheLoadingBarHidesWithinAHundredthOfTheEnd) {
    start->OnProgressChanged(0.98f);
    EXPECT_FLOAT_EQ(start->loadingSlider->value(), 0.98f);
    EXPECT_TRUE(start->LoadingCanvas->activeSelf());
    start->OnProgressChanged(0.995f);
    EXPECT_FALSE(start->LoadingCanvas->activeSelf());
}

TEST_F(MainSceneTest, TheForegroundShowsExactlyWhileOneOfItsObjectsIsActive) {
    auto* go = Engine::GameObject::Create("fg");
    auto* image = go->AddComponent<Engine::Image>();
    // Starts disabled, so an empty list must leave it that way through the controller's first
    // updates.
    image->SetEnabled(false);
    auto* fg = go->AddComponent<MainParkFgController>();
    fg->image = image;
    world.StepFrames(2);
    EXPECT_FALSE(image->enabled()) << "an empty list";

    Engine::GameObject* a = Engine::GameObject::Create("a");
    Engine::GameObject* b = Engine::GameObject::Create("b");
    a->SetActive(false);
    b->SetActive(false);
    // The list is filled after the component has awoken, which works because each update reads it
    // anew.
    fg->objects = {Engine::Ref<Engine::GameObject>(a), Engine::Ref<Engine::GameObject>(b)};
    // The picture follows only in the controller's update, so each change of an object needs a
    // frame before it can be checked.
    world.StepFrames(1);
    EXPECT_FALSE(image->enabled());
    // The second object alone is switched on, which shows that any one of the list is enough and
    // not just the first.
    b->SetActive(true);
    world.StepFrames(1);
    EXPECT_TRUE(image->enabled());
    b->SetActive(false);
    world.StepFrames(1);
    EXPECT_FALSE(image->enabled());
}

}  // namespace
}  // namespace Norvane
