/*
 * Drives the plane-detecting figure camera through a simulated world: tests open the screen,
 * report planes to its session by hand and send pointer input, then check hints, markers, names
 * and the figure's pose. Open stores the panel in `camera`, which the other helpers use, so it
 * comes first in each test. Input and destruction are given frames to take effect before their
 * results are checked, while state the panel changes directly is checked at once.
 */
#include "bonds/figures/GarageKitModel.h"
#include "bonds/figures/ModelCameraIOSPanel.h"
#include "bonds/figures/ModelCameraModelController.h"
#include "bonds/figures/ModelCameraPlaneTemple.h"

#include "bonds/figures/ModelCameraTestSupport.h"
#include "engine/Finder.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/platform/ArSession.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace Norvane {
namespace {

using namespace bondstest;
using Engine::GameObject;
using Engine::Input;
using Engine::Vector2;
using Engine::Vector3;

// An emptied reference reads as not active, so a true result also proves that the object still
// exists.
bool Active(const Engine::Ref<GameObject>& o) { return o && o->activeSelf(); }

class ModelCameraIOSPanelTest : public ModelCameraTest {
protected:
    // Copies in the screen's own template and the plane template that Detect instantiates.
    void SetUp() override {
        ModelCameraTest::SetUp();
        CopyContent("Blueprints/UI/ModelCameraIOSPanel.json");
        CopyContent("Prefabs/AR/ModelCameraPlane.json");
    }
    ModelCameraIOSPanel* Open(int state = 0) {
        auto data = std::make_shared<ModelCameraIOSPanelData>();
        data->data = GarageKitModel::Instance().GetGarageKitById(1);
        data->state = state;
        UIMgr::OpenPanel<ModelCameraIOSPanel>(UILevel::Level2, data);
        // The panel is fetched after two frames, so the tests start with a screen that is already
        // built and shown.
        world.StepFrames(2);
        camera = UIMgr::GetPanel<ModelCameraIOSPanel>();
        return camera;
    }
    // Reads the object's own switch, not that of its parents. A path that finds nothing counts as
    // not shown.
    bool Shown(const char* path) const {
        GameObject* o = Engine::FindChild(camera->gameObject(), path);
        return o && o->activeSelf();
    }
    // The session detects a plane: made from the session's plane template under the session
    // origin, `at` in the origin's space, and reported.
    GameObject* Detect(Vector3 at) {
        auto tpl = Engine::Resources::LoadTemplate(camera->arSession()->planeTemplate());
        if (!tpl) return nullptr;
        GameObject* plane = Engine::Instantiate(*tpl, camera->sessionOrigin());
        plane->transform()->SetLocalPosition(at);
        camera->arSession()->ReportPlaneAdded(plane);
        return plane;
    }
    // A surface the session reports that is no figure-camera plane (no marker component).
    GameObject* DetectBare(Vector3 at) {
        GameObject* plane = GameObject::Create("bare");
        plane->transform()->SetParent(camera->sessionOrigin()->transform(), false);
        plane->AddComponent<Engine::Collider>()->SetSize({1, 0.02f, 1});
        plane->transform()->SetLocalPosition(at);
        camera->arSession()->ReportPlaneAdded(plane);
        return plane;
    }
    // Valid only for planes made by Detect; those from DetectBare carry no ModelCameraPlaneTemple
    // to read.
    static GameObject* Marker(GameObject* plane) { return plane->GetComponent<ModelCameraPlaneTemple>()->display.Get(); }
    // Drops the depth, leaving the pixel at which a pointer lies over the given world point.
    Vector2 ScreenOf(Vector3 world) const {
        const Vector3 p = camera->arCamera()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    // A single point makes a tap. With more points the first presses and the rest move, with one
    // frame after each so that the screen sees every position, and two frames after the release.
    void Drag(std::initializer_list<Vector2> points) {
        bool first = true;
        for (Vector2 p : points) {
            if (first) Input::PointerDown(p, 0);
            else Input::PointerMove(p, 0);
            first = false;
            world.StepFrames(1);
        }
        Input::PointerUp(0);
        world.StepFrames(2);
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (GameObject* p : camera->planes()) out.push_back(p->name());
        return out;
    }

    ModelCameraIOSPanel* camera = nullptr;
};

TEST_F(ModelCameraIOSPanelTest, PlanesAreNamedFromTheCountAndResetDropsFigureAndPlanesAndRestartsTheSession) {
    ASSERT_NE(Open(), nullptr);
    Engine::ArSession* session = camera->arSession();
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->planeTemplate(), "Prefabs/AR/ModelCameraPlane") << "the screen's plane template";
    EXPECT_EQ(session->camera(), camera->arCamera());
    EXPECT_TRUE(Shown("searching_tips"));
    EXPECT_FALSE(Shown("click_screen"));
    EXPECT_FALSE(Shown("bottom/reset"));

    // References are kept instead of raw pointers so that the destruction of the planes can be
    // tested after the reset.
    std::vector<Engine::Ref<GameObject>> first;
    // The planes lie 10 units apart along x, with the first at the session origin, where the tap
    // on the screen centre is expected to land.
    for (float x : {0.0f, 10.0f, -10.0f}) first.emplace_back(Detect({x, 0, 0}));
    ASSERT_TRUE(first[0]);
    EXPECT_EQ(Names(), (std::vector<std::string>{"0", "1", "2"}));
    EXPECT_EQ(camera->planeCount(), 3);
    EXPECT_FALSE(Shown("searching_tips"));
    EXPECT_TRUE(Shown("click_screen"));
    for (auto& p : first) EXPECT_TRUE(Marker(p.Get())->activeSelf());
    // One more frame runs before the marker's height is measured; 0.01 is the expected distance
    // from the plane's position to its top.
    world.StepFrames(1);
    EXPECT_NEAR(Marker(first[0].Get())->transform()->position().y, first[0]->transform()->position().y + 0.01f, 1e-3f)
        << "the marker of the plane under the centre sits on its top";

    // A tap on a plane places the figure under the session origin, facing the viewer.
    Drag({camera->center});
    GameObject* figure = camera->spawnObj();
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->transform()->parent(), camera->sessionOrigin()->transform());
    EXPECT_FLOAT_EQ(figure->transform()->localScale().x, 0.1f);
    EXPECT_NEAR(Yaw(figure->transform()), 180.0f, 1e-2f);
    EXPECT_NE(Engine::FindChild(figure, "body")->GetComponent<ModelCameraModelController>(), nullptr);
    EXPECT_TRUE(Shown("bottom/reset"));
    EXPECT_FALSE(Shown("click_screen"));
    for (auto& p : first) EXPECT_FALSE(Marker(p.Get())->activeSelf()) << "every plane's marker hides";

    // The checks up to the next StepFrames need no frame in between: the panel empties its list,
    // resets the session and switches the hints within the call itself. Only the destroyed objects
    // are given a frame before they are looked at.
    camera->OnresetClick();
    EXPECT_EQ(camera->spawnObj(), nullptr);
    EXPECT_TRUE(camera->planes().empty());
    EXPECT_EQ(session->resetCount(), 1);
    EXPECT_TRUE(session->planes().empty());
    EXPECT_TRUE(Shown("searching_tips"));
    EXPECT_FALSE(Shown("click_screen"));
    EXPECT_FALSE(Shown("bottom/reset"));
    world.StepFrames(1);
    for (auto& p : first) EXPECT_FALSE(p) << "the planes' objects are destroyed";
    EXPECT_EQ(camera->sessionOrigin()->childCount(), 0u) << "and the figure with them";

    // Three planes were counted before the reset, so the next two are named "3" and "4".
    Detect({0, 0, 0});
    Detect({10, 0, 0});
    EXPECT_EQ(Names(), (std::vector<std::string>{"3", "4"})) << "the count goes on after a reset";
    EXPECT_TRUE(Shown("click_screen"));
    Drag({camera->center});
    EXPECT_NE(camera->spawnObj(), nullptr) << "placing works again on the new planes";
}

TEST_F(ModelCameraIOSPanelTest, TheSearchingHintComesBackOnlyWhenTheLastPlaneIsLost) {
    ASSERT_NE(Open(), nullptr);
    Engine::ArSession* session = camera->arSession();
    GameObject* a = Detect({0, 0, 0});
    GameObject* b = Detect({10, 0, 0});
    // The removal is only reported and the object is not destroyed, so this exercises the panel's
    // own list handling. The plane that remains keeps its name "1"; nothing is renumbered.
    session->ReportPlaneRemoved(a);
    EXPECT_EQ(Names(), (std::vector<std::string>{"1"}));
    EXPECT_FALSE(Shown("searching_tips")) << "one plane is still known";
    EXPECT_TRUE(Shown("click_screen"));
    session->ReportPlaneRemoved(b);
    EXPECT_TRUE(camera->planes().empty());
    EXPECT_TRUE(Shown("searching_tips"));
    EXPECT_FALSE(Shown("click_screen"));

    // With a figure placed, a new plane keeps its marker hidden and shows no tap hint; losing
    // every plane leaves the figure where it stands.
    GameObject* c = Detect({0, 0, 0});
    Drag({camera->center});
    ASSERT_NE(camera->spawnObj(), nullptr);
    GameObject* d = Detect({10, 0, 0});
    // The planes a, b and c took 0, 1 and 2. Removals do not lower the count, so this one is "3"
    // although a single other plane is known.
    EXPECT_EQ(d->name(), "3");
    EXPECT_FALSE(Marker(d)->activeSelf());
    EXPECT_FALSE(Shown("click_screen"));
    EXPECT_FALSE(Shown("searching_tips"));
    session->ReportPlaneRemoved(c);
    session->ReportPlaneRemoved(d);
    // Losing the planes touches only the hints; the searching hint returns even though a figure
    // stands, and the tap hint stays off.
    EXPECT_NE(camera->spawnObj(), nullptr);
    EXPECT_TRUE(Shown("searching_tips"));
    EXPECT_FALSE(Shown("click_screen"));
}

TEST_F(ModelCameraIOSPanelTest, AReportedSurfaceWithoutTheMarkerIsIgnoredForCountingPlacingAndDragging) {
    ASSERT_NE(Open(), nullptr);
    GameObject* bare = DetectBare({0, 0, 0});
    EXPECT_EQ(bare->name(), "bare");
    EXPECT_EQ(camera->planeCount(), 0);
    EXPECT_TRUE(camera->planes().empty());
    EXPECT_TRUE(Shown("searching_tips"));
    EXPECT_FALSE(Shown("click_screen"));
    Drag({camera->center});
    EXPECT_EQ(camera->spawnObj(), nullptr) << "a tap on it places nothing";
    camera->arSession()->ReportPlaneRemoved(bare);
    EXPECT_TRUE(Shown("searching_tips"));
    // The bare surface lies exactly where the next plane goes, so it is removed before the sliding
    // part begins.
    Engine::Destroy(bare);
    world.StepFrames(1);

    // The figure slides over the planes: onto a higher plane beside its own, and past a bare
    // surface lying over its plane onto the plane below.
    GameObject* ground = Detect({0, 0, 0});
    // This plane is half a unit higher and 4.5 units further along z, so a slide onto it shows in
    // both height and position.
    GameObject* step = Detect({0, 0.5f, 4.5f});
    Drag({camera->center});
    ASSERT_NE(camera->spawnObj(), nullptr);
    Engine::Transform* figure = camera->spawnObj()->transform();
    const float groundTop = ground->transform()->position().y + 0.01f;
    EXPECT_NEAR(figure->position().y, groundTop, 1e-3f);

    // The target is the plane's position raised by 0.01, the same top offset as in groundTop.
    const Vector3 stepTop = step->transform()->position() + Vector3{0, 0.01f, 0};
    // The press lands at the screen centre, where the figure was just placed, and the move ends
    // over the other plane's top.
    Drag({camera->center, ScreenOf(stepTop)});
    EXPECT_NEAR(Vector3::Distance(figure->position(), stepTop), 0, 1e-2f) << "onto the other plane";

    // The figure now stands on the other plane, so the grab point is worked out afresh, one unit
    // above its position.
    const Vector2 onFigure = ScreenOf(figure->position() + Vector3{0, 1, 0});
    DetectBare({1, 0.3f, 0});
    // The bare surface sits at 0.3 and is 0.02 thick, so 0.31 is the height of its top and the
    // pointer aims right at it.
    const Vector3 overBare = camera->sessionOrigin()->transform()->position() + Vector3{1, 0.31f, 0};
    Drag({onFigure, ScreenOf(overBare)});
    // Stopping on the bare surface would leave the figure about 0.3 higher, far outside the
    // tolerance.
    EXPECT_NEAR(figure->position().y, groundTop, 1e-3f) << "through the bare surface to the plane below";
    // The view ray runs on past the bare surface before it meets the plane, so the exact x depends
    // on the camera's angle. The test asks only for a clear move towards x = 1.
    EXPECT_GT(figure->position().x, 0.5f + camera->sessionOrigin()->transform()->position().x);
}

TEST_F(ModelCameraIOSPanelTest, APlacedFigureTurnsAndScalesAsOnTheOtherCameraAndAPinchFromOnePointKeepsItsScale) {
    ASSERT_NE(Open(), nullptr);
    Detect({0, 0, 0});
    Drag({camera->center});
    ASSERT_NE(camera->spawnObj(), nullptr);
    Engine::Transform* figure = camera->spawnObj()->transform();
    // The gestures start 300 pixels from the centre on both axes, away from the point where the
    // figure was placed, and are expected to turn or scale it, not to slide it.
    const Vector2 a = {camera->center.x - 300, camera->center.y - 300};
    // The finger travels 90 pixels in two moves of 45 and the yaw drops by 90 degrees, one degree
    // per pixel.
    Drag({a, {a.x + 45, a.y}, {a.x + 90, a.y}});
    EXPECT_NEAR(Yaw(figure), 90.0f, 1e-2f) << "start yaw 180 - 90";

    // Finger 0 rests at `a` while finger 1 moves along x, so `from` and `to` are the finger
    // distances before and after. The frame between press and move lets the screen take the start
    // distance.
    auto pinch = [&](float from, float to) {
        Input::PointerDown(a, 0);
        Input::PointerDown({a.x + from, a.y}, 1);
        world.StepFrames(1);
        Input::PointerMove({a.x + to, a.y}, 1);
        world.StepFrames(1);
        Input::PointerUp(0);
        Input::PointerUp(1);
        world.StepFrames(2);
    };
    // A start distance of 0 would mean dividing 50 by 0, so the scale must stay at its placed
    // value of 0.1.
    pinch(0, 50);
    EXPECT_FLOAT_EQ(figure->localScale().x, 0.1f) << "two fingers down on one point give no ratio";
    pinch(100, 150);
    // The distance grows from 100 to 150, a ratio of 1.5, and 0.1 * 1.5 = 0.15. The previous pinch
    // must have left the scale alone for this to hold.
    EXPECT_NEAR(figure->localScale().x, 0.15f, 1e-5f);
}

// A small shelf scene: the root carries ModelView, by which the panel finds it, and has two
// children for the panel to switch.
constexpr const char* kShelfScene = R"({"name":"Lead","children":[{"name":"ModelContent","components":[{"type":"ModelView"}],
 "children":[{"name":"camera","components":[{"type":"Camera"}]},{"name":"models"}]}]})";

TEST_F(ModelCameraIOSPanelTest, TheShelfHidesWhileTheCameraIsShownAndBackClosesIt) {
    testkit::WriteFile(std::filesystem::path(world.contentPath()) / "Scenes/Lead.json", kShelfScene);
    // The additive mode keeps the scenes already loaded, and the load is asynchronous, hence the
    // frames before the scene is looked up.
    Engine::SceneManager::LoadSceneAsync("Lead", Engine::LoadSceneMode::Additive);
    world.StepFrames(5);
    Engine::Scene* scene = Engine::SceneManager::GetSceneByName("Lead");
    ASSERT_NE(scene, nullptr);
    GameObject* shelf = scene->FindRoot("ModelContent");
    ASSERT_NE(shelf, nullptr);

    ASSERT_NE(Open(), nullptr);
    // The shelf object stays on while its children go off, which tells switching the content apart
    // from switching the whole shelf.
    EXPECT_TRUE(shelf->activeSelf());
    for (std::size_t i = 0; i < shelf->childCount(); ++i) EXPECT_FALSE(shelf->GetChild(i)->activeSelf()) << i;

    // The set is the parent of the camera's transform. The reference is taken while the screen is
    // open, because `camera` must not be used once the screen is destroyed.
    Engine::Ref<GameObject> set = camera->arCamera()->transform()->parent()->gameObject();
    camera->OnbackClick();
    // Checked straight after the click with no frame in between, so the picture is still there as
    // the screen starts to close.
    EXPECT_TRUE(Active(set)) << "back switches nothing off first";
    Engine::Ref<GameObject> screen = camera->gameObject();
    // The reference turns empty once the screen object is destroyed; the wait has a limit, so a
    // screen that never closes fails the test and does not hang it.
    ASSERT_TRUE(world.StepUntil([&] { return !screen; }, 2)) << "closed after its fade";
    for (std::size_t i = 0; i < shelf->childCount(); ++i) EXPECT_TRUE(shelf->GetChild(i)->activeSelf()) << i;
    // The set is held apart from the screen's tree, so it gets one more frame to disappear after
    // the screen.
    world.StepFrames(1);
    EXPECT_FALSE(set) << "the set goes with the screen";
}

}  // namespace
}  // namespace Norvane
