/*
 * Plays finger input against the opened figure camera and checks what becomes of the figure, the
 * surface's marker and the buttons. Most tests go through OpenAndPlace, which opens the screen and
 * taps its centre, and then read the figure's transform after a few frames. Input is seen only
 * when a frame runs, so each press or move is followed by a step, and the numbers expected are
 * worked out from pixel distances.
 */
#include "bonds/figures/GarageKitModel.h"
#include "bonds/figures/ModelCameraAndroidPanel.h"
#include "bonds/figures/ModelCameraModelController.h"
#include "bonds/figures/ModelCameraPlaneTemple.h"
#include "bonds/figures/ModelPhotoConfirmPanel.h"

#include "bonds/figures/ModelCameraTestSupport.h"
#include "engine/Finder.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/media/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Norvane {
namespace {

using namespace bondstest;
using Engine::Input;
using Engine::Vector2;

// Adds the screen's blueprint to the figure camera fixture, with helpers for opening, tapping and
// dragging.
class ModelCameraAndroidPanelTest : public ModelCameraTest {
protected:
    void SetUp() override {
        ModelCameraTest::SetUp();
        CopyContent("Blueprints/UI/ModelCameraAndroidPanel.json");
    }
    // Opens figure 1 with the given state and returns the panel, or null if it did not come up,
    // which the callers check.
    ModelCameraAndroidPanel* Open(int state) {
        auto data = std::make_shared<ModelCameraAndroidPanelData>();
        data->data = GarageKitModel::Instance().GetGarageKitById(1);
        data->state = state;
        UIMgr::OpenPanel<ModelCameraAndroidPanel>(UILevel::Level2, data);
        world.StepFrames(2);
        return UIMgr::GetPanel<ModelCameraAndroidPanel>();
    }
    // Reads the part's own switch, not that of its parents; a part that is not found counts as
    // hidden.
    static bool Shown(ModelCameraAndroidPanel* camera, const char* path) {
        Engine::GameObject* o = Engine::FindChild(camera->gameObject(), path);
        return o && o->activeSelf();
    }
    // One finger down, then moved along the points, one frame each, then up.
    void Drag(std::initializer_list<Vector2> points, int finger = 0) {
        // The first point is the press, the rest are moves. A single point is therefore a tap,
        // which is how the tests place a figure.
        bool first = true;
        for (Vector2 p : points) {
            if (first) Input::PointerDown(p, finger);
            else Input::PointerMove(p, finger);
            first = false;
            world.StepFrames(1);
        }
        Input::PointerUp(finger);
        // One frame sees the finger end and the next runs without fingers, which clears the touch
        // state.
        world.StepFrames(2);
    }
    ModelCameraAndroidPanel* OpenAndPlace(int state = 0) {
        ModelCameraAndroidPanel* camera = Open(state);
        if (camera) Drag({camera->center});
        return camera;
    }
    // A point on the surface to the left, away from the figure.
    static Vector2 Aside(ModelCameraAndroidPanel* c) { return {c->center.x - 300, c->center.y - 300}; }
};

// Follows one figure from the first marker through placing and reset, then opens the screen again
// in another state.
TEST_F(ModelCameraAndroidPanelTest, TheMarkerFollowsTheCentreAndATapOnTheSurfacePlacesTheFigureFacingTheViewer) {
    ModelCameraAndroidPanel* camera = Open(0);
    ASSERT_NE(camera, nullptr);
    // The halving is done in whole pixels, so an odd width rounds down.
    EXPECT_EQ(camera->center.x, float(Engine::Screen::width() / 2));
    Engine::GameObject* marker = camera->arPanel()->display.Get();
    ASSERT_NE(marker, nullptr);
    const Engine::Vector3 surface = camera->arPanel()->transform()->position();
    EXPECT_NEAR(marker->transform()->position().y, surface.y + 0.01f, 1e-3f) << "on the surface's top";
    EXPECT_GT(marker->transform()->position().z, surface.z) << "ahead of the camera";
    EXPECT_TRUE(Shown(camera, "click_screen"));
    EXPECT_FALSE(Shown(camera, "bottom/reset"));

    // Pointing at the horizon meets no surface: nothing is placed.
    Drag({{camera->center.x, float(Engine::Screen::height() - 1)}});
    // The tap went to the top row of pixels, and a miss must leave the hint up for another try.
    EXPECT_EQ(camera->spawnObj(), nullptr);
    EXPECT_TRUE(Shown(camera, "click_screen"));

    Drag({camera->center});
    Engine::GameObject* figure = camera->spawnObj();
    ASSERT_NE(figure, nullptr);
    // model_content is looked up beside the camera, since both hang under the session's set and
    // not under the screen.
    EXPECT_TRUE(figure->transform()->IsChildOf(camera->arCamera()->transform()->parent()->Find("model_content")));
    EXPECT_FLOAT_EQ(figure->transform()->localScale().x, 0.1f);
    // The tap was at the centre, the same point the marker follows, so figure and marker meet.
    EXPECT_NEAR(Engine::Vector3::Distance(figure->transform()->position(), marker->transform()->position()), 0, 1e-3f);
    // A yaw of 180 degrees turns the figure towards the camera; the turning test below counts from
    // here.
    EXPECT_NEAR(Yaw(figure->transform()), 180.0f, 1e-2f);
    EXPECT_FLOAT_EQ(figure->GetComponent<Engine::Animator>()->speed(), 0.0f) << "tens digit 0: still";
    EXPECT_NE(Engine::FindChild(figure, "body")->GetComponent<ModelCameraModelController>(), nullptr);
    EXPECT_TRUE(Shown(camera, "bottom/reset"));
    EXPECT_FALSE(Shown(camera, "click_screen"));
    EXPECT_FALSE(marker->activeSelf());

    camera->OnresetClick();
    world.StepFrames(1);
    EXPECT_EQ(camera->spawnObj(), nullptr);
    EXPECT_TRUE(camera->arCamera()->transform()->parent()->Find("model_content")->childCount() == 0);
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_TRUE(Shown(camera, "click_screen"));
    EXPECT_FALSE(Shown(camera, "bottom/reset"));
    camera->OnresetClick();  // nothing placed: only the marker and the hint
    EXPECT_TRUE(marker->activeSelf());
    // Closed first so that the next Open brings up a screen with its own state.
    camera->CloseSelf();
    world.StepFrames(2);

    // In 110 the tens digit is 1, against 0 in the first half, and that digit decides whether the
    // animator runs.
    camera = OpenAndPlace(110);
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(camera->spawnObj(), nullptr);
    EXPECT_FLOAT_EQ(camera->spawnObj()->GetComponent<Engine::Animator>()->speed(), 1.0f) << "action unlocked: animated";
}

// The same movement means two things, depending on whether the finger went down on the figure or
// beside it.
TEST_F(ModelCameraAndroidPanelTest, ADragBesideTheFigureTurnsItAndADragOnItSlidesItAlongTheSurface) {
    ModelCameraAndroidPanel* camera = OpenAndPlace();
    ASSERT_NE(camera, nullptr);
    Engine::Transform* figure = camera->spawnObj()->transform();
    const Vector2 aside = Aside(camera);
    // Moves 90 pixels to the right, which takes the yaw from 180 down to 90 degrees.
    Drag({aside, {aside.x + 45, aside.y}, {aside.x + 90, aside.y}});
    EXPECT_NEAR(Yaw(figure), 90.0f, 1e-2f) << "a degree a pixel, to the left";
    EXPECT_FALSE(camera->touchInModel) << "cleared once no finger is down";

    const Engine::Vector3 start = figure->position();
    const Vector2 c = camera->center;
    // Starts at the centre, where the figure was placed, so the finger goes down on the figure
    // itself.
    Drag({c, {c.x + 100, c.y}, {c.x + 200, c.y}});
    EXPECT_GT(figure->position().x, start.x + 0.1f);
    EXPECT_NEAR(figure->position().y, start.y, 1e-3f) << "stays on the surface";
    EXPECT_NEAR(Yaw(figure), 90.0f, 1e-2f) << "sliding does not turn";

    // Off the surface (towards the horizon) the figure keeps its last surface point.
    const Engine::Vector3 last = figure->position();
    // The last slide ended here, so this press meets the figure again before the finger leaves the
    // surface.
    Vector2 on = {c.x + 200, c.y};
    Drag({on, {on.x, float(Engine::Screen::height() - 1)}});
    EXPECT_NEAR(Engine::Vector3::Distance(figure->position(), last), 0, 1e-3f);
}

// A pinch multiplies the scale the figure had when the second finger came down by the present
// finger distance over the distance at that moment.
TEST_F(ModelCameraAndroidPanelTest, PinchesScaleFromTheirStartAndASecondFingerDuringATurnDoesNotJump) {
    ModelCameraAndroidPanel* camera = OpenAndPlace();
    ASSERT_NE(camera, nullptr);
    Engine::Transform* figure = camera->spawnObj()->transform();
    const Vector2 a = Aside(camera);
    // Finger 0 rests at a while finger 1 moves, so from and to are the distances between the
    // fingers in pixels. The frame between press and move fixes the starting distance.
    auto pinch = [&](float from, float to) {
        Input::PointerDown(a, 0);
        Input::PointerDown({a.x + from, a.y}, 1);
        world.StepFrames(1);
        Input::PointerMove({a.x + to, a.y}, 1);
        world.StepFrames(1);
        Input::PointerUp(0);
        Input::PointerUp(1);
        world.StepFrames(2);  // the frame the fingers end, then one without fingers
    };
    // 150 / 100 of the placed scale 0.1 gives 0.15.
    pinch(100, 150);
    EXPECT_NEAR(figure->localScale().x, 0.15f, 1e-5f);
    EXPECT_FLOAT_EQ(camera->modelScale, 1.0f) << "cleared once no finger is down";
    // Again 1.5 times, now of 0.15, which gives 0.225.
    pinch(100, 150);
    EXPECT_NEAR(figure->localScale().x, 0.225f, 1e-5f) << "the second pinch starts from the current scale";

    // A turn, then a second finger far from the first: a new pinch start, no jump.
    Input::PointerDown(a, 0);
    world.StepFrames(1);
    Input::PointerMove({a.x + 30, a.y}, 0);
    world.StepFrames(1);
    // The first finger moves in the same frame in which the second lands. They are then 240 - 40 =
    // 200 pixels apart, and that distance is the new start.
    Input::PointerMove({a.x + 40, a.y}, 0);
    Input::PointerDown({a.x + 240, a.y}, 1);
    world.StepFrames(1);
    // At the start the ratio is 200 / 200, so the scale must not change yet.
    EXPECT_NEAR(figure->localScale().x, 0.225f, 1e-5f);
    Input::PointerMove({a.x + 340, a.y}, 1);
    world.StepFrames(1);
    EXPECT_NEAR(figure->localScale().x, 0.3375f, 1e-4f) << "300 / 200 of the scale at the second finger";
    Input::PointerUp(0);
    Input::PointerUp(1);
    world.StepFrames(1);
}

// Follows one photo from the button to the confirmation screen, with the controls hidden meanwhile
// and back afterwards.
TEST_F(ModelCameraAndroidPanelTest, ATabletPhotoIsTheCentredStripAndGoesToTheFigureConfirmation) {
    // Set before opening, because InitUI hands the screen's size to the session.
    Engine::Screen::SetResolution(1536, 2048);
    ModelCameraAndroidPanel* camera = OpenAndPlace();
    ASSERT_NE(camera, nullptr);
    auto* take = Engine::Find<Engine::Button>(camera->gameObject(), "bottom/take_photo");
    camera->Ontake_photoClick();
    // Checked before any frame runs: the click itself locks the button, and the bars are gone
    // before the picture is taken.
    EXPECT_FALSE(take->interactable());
    EXPECT_FALSE(Shown(camera, "top"));
    EXPECT_FALSE(Shown(camera, "bottom"));
    // The photo needs some frames, so the test waits for the confirmation instead of counting
    // them.
    ASSERT_TRUE(world.StepUntil([] { return UIMgr::GetPanel<ModelPhotoConfirmPanel>() != nullptr; }, 2));
    ModelPhotoConfirmPanel* confirm = UIMgr::GetPanel<ModelPhotoConfirmPanel>();
    EXPECT_EQ(confirm->uiLevel(), UILevel::Level3);
    ASSERT_TRUE(confirm->openData().texture);
    // The picture keeps the full height of 2048 and is cut only in width, from 1536 to 1151.
    EXPECT_EQ(confirm->openData().texture->width(), 1151);
    EXPECT_EQ(confirm->openData().texture->height(), 2048);
    EXPECT_TRUE(take->interactable());
    EXPECT_TRUE(Shown(camera, "top"));
    EXPECT_TRUE(Shown(camera, "bottom"));
    EXPECT_TRUE(Shown(camera, "top/back"));
}

TEST_F(ModelCameraAndroidPanelTest, TheDescriptionLayerOpensAndClosesAndBackSwitchesTheSetOff) {
    ModelCameraAndroidPanel* camera = Open(0);
    ASSERT_NE(camera, nullptr);
    EXPECT_FALSE(Shown(camera, "description_panel"));
    camera->OndescriptionClick();
    EXPECT_TRUE(Shown(camera, "description_panel"));
    camera->Ondescription_coverClick();
    EXPECT_FALSE(Shown(camera, "description_panel"));
    // Fetched before going back, while the screen and its camera are certain to exist.
    Engine::GameObject* set = camera->arCamera()->transform()->parent()->gameObject();
    camera->OnbackClick();
    // Holds at once, without a frame, whereas the screen itself takes a while to close and is
    // waited for.
    EXPECT_FALSE(set->activeSelf());
    ASSERT_TRUE(world.StepUntil([] { return UIMgr::GetPanel<ModelCameraAndroidPanel>() == nullptr; }, 2));
}

// Without a figure row there is no template to place, and the screen must still open and take
// taps.
TEST_F(ModelCameraAndroidPanelTest, WithoutOpenDataOrAFigureTemplateATapPlacesNothing) {
    // The base type is passed on purpose: it is not the camera's own data, so InitUI falls back to
    // an empty record.
    UIMgr::OpenPanel<ModelCameraAndroidPanel>(UILevel::Level2, std::make_shared<UIPanelData>());
    world.StepFrames(2);
    ModelCameraAndroidPanel* camera = UIMgr::GetPanel<ModelCameraAndroidPanel>();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->openData().data, nullptr);
    Drag({camera->center});
    EXPECT_EQ(camera->spawnObj(), nullptr);
    // The hint stays because nothing was placed, although the tap did hit the surface's centre.
    EXPECT_TRUE(Shown(camera, "click_screen"));
}

}  // namespace
}  // namespace Norvane
