/*
 * Drives the character camera panel against a fake game server and a stepped world, and checks the
 * order of the pose rows, panning, zooming, the self-timer, the album limit, the capture rectangle
 * and the feed. A test first sets up what the player owns, the files or the camera permission,
 * then opens the panel, acts on its public methods, row buttons or finger events, and reads back
 * rows, camera position, toasts and server requests. Fixture state is set before opening because
 * the opening itself builds the rows and clicks the first one.
 */
#include "bonds/photo/CharactorCameraPanel.h"

#include "ui/widgets/FingerController.h"
#include "bonds/photo/PhotoActionModel.h"
#include "bonds/photo/PhotoActionView.h"
#include "bonds/photo/PhotoConfirmPanel.h"
#include "bonds/photo/PhotoTestSupport.h"
#include "bonds/photo/WebCamBackground.h"
#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/platform/WebCamTexture.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/PTakePhotoAction.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using namespace phototest;

class CharactorCameraPanelTest : public PhotoTest {
protected:
    // Goes through the feature's own entry point, then steps two frames before looking the panel
    // up. The result is null when no panel came up, so callers assert on it before use.
    CharactorCameraPanel* Open(int chr = 1) {
        BondsFeature::OpenCamera(chr);
        world.StepFrames(2);
        return UIMgr::GetPanel<CharactorCameraPanel>();
    }
    // Gives the ids in display order. A row whose view is gone or was never drawn counts as -1, so
    // it fails the comparison instead of being skipped.
    std::vector<int> RowIds(const CharactorCameraPanel& camera) const {
        std::vector<int> ids;
        for (const auto& v : camera.views) ids.push_back(v.Get() && v->data ? v->data->id : -1);
        return ids;
    }
    Engine::Vector3 CameraAt(const CharactorCameraPanel& camera) const {
        return camera.roleCamera()->transform()->localPosition();
    }
};

TEST_F(CharactorCameraPanelTest, OwnedPosesComeFirstACoupleOneNeedsTheCoupleStateAndTheFirstIsPosed) {
    Own({11, 12, 13});
    *common->redPoints.modules[11] = {13, 11};
    auto camera = Open();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->uiLevel(), UILevel::Level1);
    // 12 is owned but a couple pose while cp_state is not 1: locked, sorted by num among locked.
    EXPECT_EQ(RowIds(*camera), (std::vector<int>{13, 11, 14, 12}));
    // Lines up with the ids above: 13 and 11 are usable, 14 is not owned, and 12 is owned but
    // still locked by the couple rule.
    const std::vector<bool> locked{false, false, true, true};
    for (std::size_t i = 0; i < camera->views.size(); ++i) EXPECT_EQ(camera->views[i]->lockedShown(), locked[i]) << i;
    // The first row was clicked: its badge went, it is marked and the camera took its place.
    EXPECT_EQ(*common->redPoints.modules[11], std::vector<int>{11});
    EXPECT_TRUE(camera->views[0]->selectedShown());
    EXPECT_EQ(CameraAt(*camera), (Engine::Vector3{2, 0, -6}));
    // The row refresh redraws the badges and clears the marks.
    QEventSystem::SendEvent(GameSystemEvents::OnPanelUpdate, EventArgs{std::string("CharacterCameraPanel")});
    // Row 0 is pose 13, whose badge was taken off the server list by the click at opening; row 1
    // is pose 11, whose badge is still listed.
    EXPECT_FALSE(camera->views[0]->redPointShown());
    EXPECT_TRUE(camera->views[1]->redPointShown());
    EXPECT_FALSE(camera->views[0]->selectedShown());
    camera->views[0]->button()->onClick.Invoke();
    EXPECT_TRUE(camera->views[0]->selectedShown());
    EXPECT_EQ(CameraAt(*camera), (Engine::Vector3{2, 0, -6}));

    // A locked row only toasts how to get it.
    ASSERT_TRUE(camera->views[3]->button());
    camera->views[3]->button()->onClick.Invoke();
    EXPECT_EQ(Toasts(), std::vector<std::string>{"couple"});
    EXPECT_TRUE(camera->views[0]->selectedShown());
    EXPECT_EQ(CameraAt(*camera), (Engine::Vector3{2, 0, -6}));

    // Pose 12 was owned all along, so the couple state alone turns the lock off.
    player->GetCharacterInfoById(1)->set_cp_state(1);
    EXPECT_FALSE(CharactorCameraPanel::IsLocked(*PhotoActionModel::Instance().GetPhotoActionById(12), 1));
}

TEST_F(CharactorCameraPanelTest, WithNothingOwnedOpeningToastsTheFirstRowsHint) {
    auto camera = Open();
    ASSERT_NE(camera, nullptr);
    // With all four locked there is one group, sorted by num. Poses 14 and 12 keep the relative
    // order they had in the locked group of the test above.
    EXPECT_EQ(RowIds(*camera), (std::vector<int>{14, 12, 13, 11}));
    EXPECT_EQ(Toasts(), std::vector<std::string>{"locked"});
    EXPECT_EQ(CameraAt(*camera), camera->cameraOrgPosition) << "the template's place";
}

TEST_F(CharactorCameraPanelTest, DragPansByFortyPixelsAUnitScaledByDistanceAndPinchDividesZ) {
    Own({11});
    auto camera = Open();
    ASSERT_NE(camera, nullptr);
    // The default upper z is -5, exactly where the first pinch below should land. Raising it to -2
    // shows that -5 comes from the ratio and not from the bound.
    camera->cameraRangeMin = {-3, -4, -20};
    camera->cameraRangeMax = {3, 4, -2};
    const float orgZ = camera->cameraOrgPosition.z;
    // The expected values below rest on this reference distance of 10: at z = -10 the pan is
    // unscaled, at z = -5 it is halved.
    ASSERT_EQ(orgZ, -10);
    FingerController* touch = camera->touch();
    ASSERT_NE(touch, nullptr);
    // Puts the camera in place before the drag start, so that the pan is measured from `from` and
    // not from where the previous drag ended.
    auto drag = [&](Engine::Vector3 from, float dx) {
        camera->roleCamera()->transform()->SetLocalPosition(from);
        touch->dragStartPosition = {300, 600};
        touch->dragCurrentPosition = {300 + dx, 600};
        touch->onDragStart.Invoke(touch);
        touch->onDrag.Invoke(touch);
        return CameraAt(*camera);
    };
    // 80 pixels at 40 a unit are 2 units, and the camera goes against the finger: a drag to the
    // right gives x = -2.
    EXPECT_FLOAT_EQ(drag({0, 0, -10}, 80).x, -2);
    EXPECT_FLOAT_EQ(drag({0, 0, -5}, 80).x, -1) << "at half the distance";
    // 400 pixels would be 10 units, well outside the box of -3 to 3, so both directions end on a
    // bound.
    EXPECT_FLOAT_EQ(drag({0, 0, -10}, -400).x, 3) << "held at the upper bound";
    EXPECT_FLOAT_EQ(drag({0, 0, -10}, 400).x, -3);
    EXPECT_FLOAT_EQ(drag({0, 0, -10}, 80).z, -10);

    // Starts each pinch from the same place, with x and y at 1 to show that zooming leaves them
    // alone. The ratio is the current finger distance over the one at the start.
    auto pinch = [&](float from, float to) {
        camera->roleCamera()->transform()->SetLocalPosition({1, 1, -10});
        touch->startDistance = from;
        touch->currentDistance = from;
        touch->onDrag2FingerStart.Invoke(touch);
        touch->currentDistance = to;
        touch->onDrag2Finger.Invoke(touch);
        return CameraAt(*camera);
    };
    // 200 / 100 doubles the distance between the fingers, so z goes from -10 to -10 / 2 = -5. In
    // the next case the ratio of 10 would give -1, which is beyond -2.
    EXPECT_EQ(pinch(100, 200), (Engine::Vector3{1, 1, -5}));
    EXPECT_FLOAT_EQ(pinch(100, 1000).z, -2) << "held at the bound";
    EXPECT_FLOAT_EQ(pinch(0, 100).z, -10) << "two fingers on one point: no ratio, no move";
}

TEST_F(CharactorCameraPanelTest, TheTimerCountsDownThenThePictureGoesToTheConfirmation) {
    Own({11});
    auto camera = Open();
    ASSERT_NE(camera, nullptr);
    // One click moves from the first entry of delayTimes (0) to the second, 3 seconds.
    camera->OndelayClick();
    EXPECT_EQ(camera->delayTimeIdx, 1);
    camera->Ontake_photoClick();
    ASSERT_TRUE(ServerGot(Protocol::PTakePhotoAction::Tag, 1));
    EXPECT_TRUE(camera->takePhotoMask()->activeSelf());
    std::vector<std::string> shown;
    // Forty steps of 0.1 make 4 seconds, enough for the 3-second countdown, and the loop stops
    // early once the confirmation is up. A text is recorded only when it differs from the last
    // one, so each number appears once however many steps it stays.
    for (int i = 0; i < 40 && !UIMgr::GetPanel<PhotoConfirmPanel>(); ++i) {
        world.Step(0.1);
        Engine::Text* counter = camera->counter();
        if (counter->gameObject()->activeSelf() && (shown.empty() || shown.back() != counter->text()))
            shown.push_back(counter->text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1"}));
    auto* confirm = UIMgr::GetPanel<PhotoConfirmPanel>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->uiLevel(), UILevel::Level3);
    EXPECT_EQ(confirm->openData().charIdx, 1);
    ASSERT_TRUE(confirm->openData().texture);
    // The rectangle's width can be fractional while a texture's is whole, hence the cast.
    EXPECT_EQ(confirm->openData().texture->width(), int(CharactorCameraPanel::CaptureRect().width));
    EXPECT_EQ(confirm->openData().texture->GetPixel32(0, 0), (Engine::Color32{0, 0, 0, 255}));
    EXPECT_FALSE(camera->takePhotoMask()->activeSelf());
    EXPECT_NE(UIMgr::GetPanel<CharactorCameraPanel>(), nullptr) << "the camera stays beneath";
}

TEST_F(CharactorCameraPanelTest, AFullAlbumRefusesThePhotoWithoutReportingIt) {
    Own({11});
    auto camera = Open();
    ASSERT_NE(camera, nullptr);
    // Fills the album to exactly the limit. The check is for more than 200, so this photo still
    // goes through.
    for (int i = 0; i < 200; ++i) PutFile("f" + std::to_string(i));
    camera->Ontake_photoClick();
    ASSERT_TRUE(ServerGot(Protocol::PTakePhotoAction::Tag, 1)) << "200 files: the photo is taken";
    ASSERT_TRUE(world.StepUntil([] { return UIMgr::GetPanel<PhotoConfirmPanel>() != nullptr; }, 2));
    // Closes without saving, so the picture adds no file and f200 below is number 201.
    UIMgr::GetPanel<PhotoConfirmPanel>()->CloseSelf();
    world.Step(0.5);
    PutFile("f200");
    camera->Ontake_photoClick();
    EXPECT_EQ(Toasts(), std::vector<std::string>{"相册满了"});
    // The count is still the one from the first photo: the album is checked before anything is
    // sent.
    EXPECT_EQ(server.CountOf(Protocol::PTakePhotoAction::Tag), 1u);
    EXPECT_FALSE(camera->takePhotoMask()->activeSelf());
}

TEST_F(CharactorCameraPanelTest, ATabletPhotoIsTheCentredPortraitStrip) {
    ASSERT_NE(Open(), nullptr);
    struct Case {
        int width, height;
        Engine::Rect rect;
    };
    // On 1536 x 2048 the strip keeps the full height and is 2048 * 750 / 1334 = 1151.42 wide,
    // leaving (1536 - 1151.42) / 2 = 192.29 on the left. The other two screens are no wider in
    // proportion than 750 x 1334 and are captured whole.
    for (const Case& c : {Case{1536, 2048, {192.29f, 0, 1151.42f, 2048}}, Case{750, 1334, {0, 0, 750, 1334}},
                          Case{1080, 2340, {0, 0, 1080, 2340}}}) {
        SCOPED_TRACE(c.width);
        Engine::Screen::SetResolution(c.width, c.height);
        const Engine::Rect r = CharactorCameraPanel::CaptureRect();
        EXPECT_NEAR(r.x, c.rect.x, 0.01);
        EXPECT_NEAR(r.width, c.rect.width, 0.01);
        EXPECT_FLOAT_EQ(r.height, c.rect.height);
        EXPECT_EQ(int(r.width), int(c.rect.width));
    }
}

TEST_F(CharactorCameraPanelTest, TheFeedOpensOnlyWithAuthorisationAndSwitchesBetweenCameras) {
    Own({11});
    Engine::WebCam::SetDevices({{"back", false}, {"front", true}});
    auto camera = Open();
    ASSERT_NE(camera, nullptr);
    WebCamBackground* feed = camera->feed();
    ASSERT_NE(feed, nullptr);
    world.StepFrames(3);
    EXPECT_FALSE(feed->texture) << "refused: no picture";
    camera->CloseSelf();
    world.StepFrames(2);

    // Permission is granted between two openings. The second opening has its own feed, so the
    // pointer is fetched again below.
    Engine::WebCam::SetAuthorized(true);
    camera = Open();
    feed = camera->feed();
    world.StepFrames(3);
    ASSERT_TRUE(feed->texture);
    EXPECT_EQ(feed->texture->deviceName(), "back");
    EXPECT_TRUE(feed->texture->isPlaying());
    // The horizontal sign differs between the two cameras (-1 here, 1 after the switch), while the
    // vertical one is -1 for both.
    EXPECT_EQ(feed->transform()->localScale(), (Engine::Vector3{-1, -1, 1}));
    // Held separately because the switch puts another texture into the feed, and the old one must
    // be shown to have stopped.
    auto first = feed->texture;
    camera->Onswitch_cameraClick();
    world.StepFrames(3);
    EXPECT_EQ(feed->texture->deviceName(), "front");
    EXPECT_FALSE(first->isPlaying());
    EXPECT_EQ(feed->transform()->localScale(), (Engine::Vector3{1, -1, 1}));
    auto second = feed->texture;
    camera->CloseSelf();
    world.StepFrames(2);
    EXPECT_FALSE(second->isPlaying()) << "closing stops the camera";
}

}  // namespace
}  // namespace Norvane
