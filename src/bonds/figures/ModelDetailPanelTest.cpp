/*
 * Runs the figure viewer and the camera controller of its 3D set in a stepped test world, against
 * small tables and one figure prefab written for each test. SetUp puts that content in place, Open
 * hands the viewer its data and steps two frames, and the tests then call the viewer's handlers
 * directly or feed touches through Engine::Input. Time and touches move on only when a test steps
 * the world, so each check depends on the steps before it. The second fixture reuses the first but
 * switches the viewer's own touch object off, which leaves the controller as the one reader of the
 * touches.
 */
#include "bonds/figures/GarageKitModel.h"
#include "bonds/figures/ModelCameraController.h"
#include "bonds/figures/ModelDetailPanel.h"

#include "bonds/BondsTestSupport.h"
#include "ui/widgets/FingerController.h"
#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "engine/Finder.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/media/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "story/spd/StandingPicDialogPanel.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Norvane {
namespace {

using namespace bondstest;

class ModelDetailPanelTest : public BondsTest {
protected:
    // The base SetUp comes first because the files below go under the content path of its world.
    // Both figures name model 601, whose picture name "kit_rain" is also the name of the prefab
    // file.
    void SetUp() override {
        BondsTest::SetUp();
        CopyContent("Blueprints/UI/ModelDetailPanel.json");
        CopyContent("Blueprints/UI/StandingPicDialogPanel.json");
        // Figure 1 lists two dialogue ids and figure 2 none, so the dialogue test can compare a
        // wait that ends in a dialogue with one that ends in silence.
        WriteTable("GarageKitTable", R"({"id":1,"name":"rain","chr":1,"desc":"in the rain","model":601,"dsid":"7;9","card":0},)"
                                     R"({"id":2,"name":"quiet","chr":1,"desc":"","model":601,"dsid":""})");
        WriteTable("TexIconTable", R"({"id":601,"picName":"kit_rain"})");
        // The times in the dialogue test, 4.9, 0.3 and 5.5 seconds, are chosen around this value
        // of 5.
        WriteTable("ConstDataTable", R"({"id":3001,"type":1,"valueInt":5})");
        WriteTable("DocTable", R"({"id":189,"content":"% own it"},{"id":191,"content":"action locked"})");
        testkit::WriteFile(std::filesystem::path(world.contentPath()) / "Prefabs/Model/kit_rain.json",
                           R"({"name":"kit_rain","components":[{"type":"Transform","localScale":[1334,1334,1334]},{"type":"Animator"}]})");
    }
    // Gives null when the panel did not open, so callers assert before using the result. The row
    // pointer in the data is not owned here; it points into what GarageKitModel returns.
    ModelDetailPanel* Open(int id, int state, int rare = 1250) {
        auto data = std::make_shared<ModelDetailPanelData>();
        data->data = GarageKitModel::Instance().GetGarageKitById(id);
        data->state = state;
        data->rare = rare;
        UIMgr::OpenPanel<ModelDetailPanel>(UILevel::Level1, data);
        world.StepFrames(2);
        return UIMgr::GetPanel<ModelDetailPanel>();
    }
    // Reads the mark's own switch, whatever the state of its parents. A button without a "choose"
    // child counts as not chosen.
    static bool Chosen(ModelDetailPanel* v, const char* button) {
        Engine::GameObject* mark = Engine::FindChild(v->gameObject(), std::string(button) + "/choose");
        return mark && mark->activeSelf();
    }
};

TEST_F(ModelDetailPanelTest, TheRarityDropsTrailingZerosAndTheFigureStandsScaledUnderItsParent) {
    // The number is in hundredths: 1234 keeps both decimals, 1250 loses one zero, 300 loses the
    // point as well, and 0 must still leave one digit.
    for (auto [rare, text] : std::vector<std::pair<int, std::string>>{{1250, "12.5"}, {300, "3"}, {1234, "12.34"}, {0, "0"}})
        EXPECT_EQ(ModelDetailPanel::FormatRare(rare), text) << rare;
    ModelDetailPanel* viewer = Open(1, 0, 1250);
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(Engine::Find<Engine::Text>(viewer->gameObject(), "rare")->text(), "12.5% own it");
    EXPECT_EQ(Engine::Find<Engine::Text>(viewer->gameObject(), "name")->text(), "rain");
    ASSERT_NE(viewer->figure(), nullptr);
    // The prefab's own scale of 1334 times kTemplateScale, 10 / 1334, gives 10.
    EXPECT_NEAR(viewer->figure()->transform()->localScale().x, 10.0f, 1e-3f);
    ASSERT_NE(viewer->animator(), nullptr);
}

TEST_F(ModelDetailPanelTest, TheStartingPoseFollowsTheActionDigit) {
    // State 10 has the tens digit 1, so the action is unlocked and the viewer starts animated.
    ModelDetailPanel* viewer = Open(1, 10);
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(Chosen(viewer, "show_dynamic"));
    EXPECT_FALSE(Chosen(viewer, "show_static"));
    // The pose is read from the animator's speed: 1 plays the action and 0 holds the figure still.
    EXPECT_FLOAT_EQ(viewer->animator()->speed(), 1.0f);
    viewer->Onshow_staticClick();
    EXPECT_FLOAT_EQ(viewer->animator()->speed(), 0.0f);
    viewer->OnbackClick();
    world.StepFrames(2);

    // State 100 is larger than 10 but its tens digit is 0, so the action counts as locked. This
    // tells a test of the digit from a plain comparison of sizes.
    viewer = Open(1, 100);
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(Chosen(viewer, "show_static"));
    viewer->Onshow_dynamicClick();
    EXPECT_TRUE(Chosen(viewer, "show_static")) << "a locked action keeps the still pose";
    EXPECT_FLOAT_EQ(viewer->animator()->speed(), 0.0f);
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"action locked"}));
}

TEST_F(ModelDetailPanelTest, TheDialogueWaitsForTheConfiguredSecondsOnTopAndNeedsADialogueId) {
    int dialogues = 0;
    // The handler looks for the panel's name inside the first argument and passes over events
    // whose first argument is not a string. It counts into a local by reference, so it must not be
    // called after this test ends.
    EventToken shown = QEventSystem::Subscribe(GameSystemEvents::OnPanelShow, [&](int, const EventArgs& args) {
        if (auto* name = EventArg::Get<std::string>(args, 0); name && name->find("StandingPicDialogPanel") != std::string::npos)
            ++dialogues;
    });
    ModelDetailPanel* viewer = Open(1, 0);
    ASSERT_NE(viewer, nullptr);
    // Open has already stepped two frames, so 4.9 seconds more stay just short of the 5, and the
    // next 0.3 go past them.
    world.Step(4.9);
    EXPECT_FALSE(viewer->hasShown);
    EXPECT_EQ(dialogues, 0);
    world.Step(0.3);
    EXPECT_TRUE(viewer->hasShown);
    EXPECT_EQ(dialogues, 1);
    // The dialogue is closed before the viewer. Left open, it could keep the second viewer from
    // being the top screen, and the wait counts only there.
    UIMgr::ClosePanel("StandingPicDialogPanel", false);
    viewer->OnbackClick();
    world.StepFrames(3);

    viewer = Open(2, 0);
    ASSERT_NE(viewer, nullptr);
    world.Step(5.5);
    // The flag records that the wait is used up, not that a dialogue played, so it is set for a
    // figure without dialogue ids too.
    EXPECT_TRUE(viewer->hasShown);
    EXPECT_EQ(dialogues, 1) << "no dialogue id, no dialogue";
}

TEST_F(ModelDetailPanelTest, ArrowsAndPinchesTurnAndZoomWithinTheirLimits) {
    ModelDetailPanel* viewer = Open(1, 0);
    ASSERT_NE(viewer, nullptr);
    Engine::Transform* turned = viewer->rotateTransform();
    // With both arrows held, each frame turns the figure 7 degrees one way and 7 back, so three
    // frames end at 0.
    viewer->rotateLeft = viewer->rotateRight = true;
    world.StepFrames(3);
    EXPECT_NEAR(turned->localEulerAngles().y, 0.0f, 1e-3f) << "both arrows cancel out";
    viewer->rotateLeft = viewer->rotateRight = false;

    auto* touch = Engine::Find<FingerController>(viewer->gameObject(), "touch");
    Engine::Camera* cam = viewer->camera();
    // The field of view must be set before the pinch starts, since the start value of 50 is what
    // the cases below are reckoned from.
    cam->SetFieldOfView(50);
    viewer->OnDrag2FingerStart(touch);
    struct Case {
        float start, now, fov;
    };
    // The expected value is 50 divided by now / start, held within 35..60. A ratio of 2 gives 25
    // and stops at 35, 1.1 gives about 45.45, and 0.5 gives 100 and stops at 60. The last case has
    // a start distance of 0, which allows no ratio; 60 is what the case before it left.
    for (const Case& c : {Case{100, 200, 35}, Case{100, 110, 50.0f / 1.1f}, Case{200, 100, 60}, Case{0, 100, 60}}) {
        touch->startDistance = c.start;
        touch->currentDistance = c.now;
        viewer->OnDrag2Finger(touch);
        EXPECT_NEAR(cam->fieldOfView(), c.fov, 1e-3f) << c.start << " -> " << c.now;
        EXPECT_FALSE(std::isnan(cam->fieldOfView()));
    }
}

TEST_F(ModelDetailPanelTest, ACardButtonWithoutAStoryCardDoesNothing) {
    // Figure 1's row has card 0, so there is no story card to open and the viewer must stay.
    ModelDetailPanel* viewer = Open(1, 0);
    ASSERT_NE(viewer, nullptr);
    viewer->OniconClick();
    world.StepFrames(2);
    EXPECT_EQ(UIMgr::GetPanel("CardsSimpleDetailPanel"), nullptr);
    EXPECT_EQ(UIMgr::GetPanel<ModelDetailPanel>(), viewer);
}

TEST_F(ModelDetailPanelTest, ATallScreenMovesTheCameraCloserAndItStaysThere) {
    struct Case {
        int width, height;
        float z;
    };
    // 2160 / 1080 is exactly 2 and already counts as tall; one pixel less does not, so the limit
    // itself belongs to the tall side.
    for (const Case& c : {Case{1080, 2160, -3}, Case{1080, 2159, -4}}) {
        Engine::Screen::SetResolution(c.width, c.height);
        ModelDetailPanel* viewer = Open(1, 0);
        ASSERT_NE(viewer, nullptr);
        // The second gives the controller time to act on the camera, so a rest position other than
        // the moved one would show in z.
        world.Step(1.0);
        EXPECT_NEAR(viewer->camera()->transform()->localPosition().z, c.z, 1e-4f)
            << c.width << "x" << c.height << ": the controller's spring-back keeps the moved camera";
        viewer->OnbackClick();
        world.StepFrames(3);
    }
}

class ModelCameraControllerTest : public ModelDetailPanelTest {
protected:
    // Null stands for a missing viewer or a missing controller, so one assert in the test covers
    // both. The controller belongs to the set of the viewer just opened.
    ModelDetailPanel* OpenWithoutViewerGestures() {
        ModelDetailPanel* viewer = Open(1, 0);
        if (!viewer) return nullptr;
        // The viewer's own finger handling acts on the same touches; switched off, only the
        // controller moves the set.
        Engine::FindChild(viewer->gameObject(), "touch")->SetActive(false);
        controller = viewer->cameraController();
        return controller ? viewer : nullptr;
    }
    ModelCameraController* controller = nullptr;
};

TEST_F(ModelCameraControllerTest, OneFingerTurnsTheFigureOnlyWhileTheViewerIsOnTop) {
    ModelDetailPanel* viewer = OpenWithoutViewerGestures();
    ASSERT_NE(viewer, nullptr);
    Engine::Transform* parent = controller->modelParent();
    Engine::Input::Drag({500, 1000}, {400, 1000}, 10);
    // Ten frames carry the drag and two more let the lift be seen before the angle is read.
    world.StepFrames(12);
    EXPECT_NEAR(parent->localEulerAngles().y, 100 * controller->rotateFactor, 1e-3f);
    EXPECT_TRUE(controller->isSingleFinger);
    EXPECT_NEAR(viewer->rotateTransform()->localEulerAngles().y, 0, 1e-3f) << "the viewer's drag is off";

    // A second drag starts from where the first left the figure.
    Engine::Input::Drag({500, 1000}, {550, 1000}, 10);
    world.StepFrames(12);
    // The first drag went 100 pixels left and this one 50 right, so 50 pixels' worth of turn
    // remains.
    EXPECT_NEAR(parent->localEulerAngles().y, 50 * controller->rotateFactor, 1e-3f);

    CopyContent("Blueprints/UI/SharePanel.json");
    // Level2 lies above the viewer's Level1, which takes the viewer off the top without closing
    // it.
    UIMgr::OpenPanel("SharePanel", UILevel::Level2);
    world.StepFrames(2);
    ASSERT_FALSE(viewer->IsTop());
    const float before = parent->localEulerAngles().y;
    Engine::Input::Drag({500, 1000}, {300, 1000}, 10);
    world.StepFrames(12);
    EXPECT_NEAR(parent->localEulerAngles().y, before, 1e-3f) << "not on top: touches are not read";
}

TEST_F(ModelCameraControllerTest, APinchZoomsAndPansThenSpringsBackWhenTheFingersLift) {
    ModelDetailPanel* viewer = OpenWithoutViewerGestures();
    ASSERT_NE(viewer, nullptr);
    Engine::Camera* cam = controller->camera();
    Engine::Transform* camT = controller->cameraTransform();
    // Taken as a copy and checked against the camera at once, so that later differences from it
    // come from the pan alone.
    const Engine::Vector3 rest = controller->staticPos;
    ASSERT_EQ(camT->localPosition(), rest);

    // Spread from 100 to 300 pixels: 60 / ((3 - 1) / 5 + 1), below the limit 45.
    Engine::Input::Pinch({540, 1000}, 100, 300, 10);
    // Eleven frames cover the pinch but end before the lift is acted on, so the unlimited zoom of
    // about 42.86 can still be read. The spring-back then raises it to the limit.
    world.StepFrames(11);
    EXPECT_NEAR(cam->fieldOfView(), 60.0f / 1.4f, 1e-3f);
    EXPECT_FALSE(controller->isSingleFinger);
    world.StepFrames(2);  // lifted: the spring-back is set and starts
    EXPECT_TRUE(controller->springingBack());
    world.Step(0.5);
    EXPECT_FLOAT_EQ(cam->fieldOfView(), controller->limitScale);
    EXPECT_FALSE(controller->springingBack());

    // Both fingers move (+700, +100) together: no zoom, the pan is clamped across and scaled up.
    cam->SetFieldOfView(50);
    // The fingers stay 200 pixels apart from start to end, so the pinch ratio is 1 and only the
    // pan acts.
    Engine::Input::Drag({400, 1000}, {1100, 1100}, 10, 0);
    Engine::Input::Drag({600, 1000}, {1300, 1100}, 10, 1);
    world.StepFrames(11);
    EXPECT_NEAR(cam->fieldOfView(), 50, 1e-3f);
    const Engine::Vector3 panned = camT->localPosition();
    // 700 pixels across run into the limit minPos.x, while 100 pixels upward stay inside theirs,
    // so y shows the plain pixel scale.
    EXPECT_NEAR(panned.x, rest.x - controller->minPos.x, 1e-4f);
    EXPECT_NEAR(panned.y, rest.y - 100.0f / ModelCameraController::kPanPixelsY, 1e-4f);
    EXPECT_NEAR(panned.z, rest.z, 1e-4f);
    world.StepFrames(2);
    // Half the return time must leave the camera between the panned place and rest. After a full
    // backTime more it stands on the rest position exactly, hence the comparison without
    // tolerance.
    world.Step(controller->backTime / 2);
    const Engine::Vector3 half = camT->localPosition();
    EXPECT_LT(std::abs(half.x - rest.x), std::abs(panned.x - rest.x));
    EXPECT_GT(std::abs(half.x - rest.x), 0.0f);
    world.Step(controller->backTime);
    EXPECT_EQ(camT->localPosition(), rest);
    EXPECT_NEAR(cam->fieldOfView(), 50, 1e-3f) << "a zoom wider than the limit stays";
}

TEST_F(ModelCameraControllerTest, APinchWhoseStartPointsCoincideKeepsTheZoom) {
    ModelDetailPanel* viewer = OpenWithoutViewerGestures();
    ASSERT_NE(viewer, nullptr);
    Engine::Camera* cam = controller->camera();
    cam->SetFieldOfView(50);
    // Both fingers start on the same point, so the start distance is 0 and a ratio built on it
    // would be infinite or not a number. The zoom must stay at 50 and the position must remain a
    // number.
    Engine::Input::Drag({500, 1000}, {400, 1000}, 10, 0);
    Engine::Input::Drag({500, 1000}, {600, 1000}, 10, 1);
    world.StepFrames(11);
    EXPECT_FLOAT_EQ(cam->fieldOfView(), 50);
    EXPECT_FALSE(std::isnan(controller->cameraTransform()->localPosition().x));
}

}  // namespace
}  // namespace Norvane
