#pragma once
// The augmented-reality photo with a character: the camera feed behind, the character in its
// worn outfit in front (seen by `role_camera`), the character's poses (owned ones first, each
// group by `num`; a couple pose needs the couple state), one-finger panning (40 pixels move the
// camera one unit at the template's distance, less when closer) and two-finger zooming within
// the box cameraRangeMin..cameraRangeMax, a self-timer of 0, 3 or 10 seconds, the camera switch
// and the album. Taking a photo checks the album limit (more than 200 files: Doc 249, no
// photo), reports the photo to the server, counts down, hides the bars and reads the screen (on a
// tablet the centred 750 x 1334 strip) into a picture for the confirmation screen.
//
// Parts: bg (WebCamBackground), touch (FingerController), character (RawImage), bottom, actions
// (its height folds), actions/action_temple (PhotoActionView), album, pose, take_photo, delay,
// switch_camera (Buttons), counter (Text), take_photo_mask, role_camera (Camera), role_content.
#include "bonds/photo/CharactorCameraPanelData.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/panels/UIPanel.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Button;
class Camera;
class GameObject;
class RectTransform;
class RenderTexture;
class Text;
class Texture2D;
class Transform;
}  // namespace Engine

namespace Norvane {

class CharacterSkeleton;
class CommonInfoView;
class FingerController;
class PhotoActionProxy;
class PhotoActionView;
class WebCamBackground;
struct PhotoAction;

class CharactorCameraPanel : public UIPanel {
public:
    static constexpr const char* NAME = "CharactorCameraPanel";
    // The name the row refresh is posted with (OnPanelUpdate).
    static constexpr const char* kRefreshName = "CharacterCameraPanel";
    static constexpr int kDocPhotoMax = 249;
    static constexpr float kPixelsPerUnit = 40.0f;

    // Whether an action is locked: not owned, or a couple action without the couple state.
    static bool IsLocked(const PhotoAction& row, int charEnum);
    // The capture rectangle in screen pixels.
    static Engine::Rect CaptureRect();

    void OnalbumClick();
    void OnposeClick();
    void Ontake_photoClick();
    void OndelayClick();
    void Onswitch_cameraClick();
    void OnBack() { CloseSelf(true); }
    void OnActionClick(PhotoActionView* view);

    std::vector<int> delayTimes{0, 3, 10};
    int delayTimeIdx = 0;
    Engine::Vector3 cameraRangeMin{-3, -4, -20};
    Engine::Vector3 cameraRangeMax{3, 4, -5};
    float topHeight = 0;
    float bottomHeight = 0;
    int panel_order = 0;
    Engine::Vector3 cameraOrgPosition;
    Engine::Vector3 startPosition;
    std::vector<Engine::Ref<PhotoActionView>> views;

    Engine::Camera* roleCamera() const;
    CharacterSkeleton* skeleton() const;
    Engine::Text* counter() const;
    Engine::GameObject* takePhotoMask() const;
    FingerController* touch() const;
    WebCamBackground* feed() const;
    int charEnum() const { return mData->charEnum; }

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void ClearUIComponents() override;

private:
    void CreateCharacter();
    void CreateActions();
    void RedrawRows();
    void RememberCamera();
    void Pan();
    void Zoom();
    void ShowBars(bool shown);
    Engine::Routine GetTexture2D();
    Engine::Vector3 CameraPosition() const;
    void SetCameraPosition(Engine::Vector3 p);

    std::shared_ptr<CharactorCameraPanelData> mData;
    PhotoActionProxy* actionProxy = nullptr;
    std::shared_ptr<Engine::RenderTexture> renderTexture_;
    Engine::Ref<CommonInfoView> commonInfo_;
    Engine::Ref<CharacterSkeleton> skeleton_;
    Engine::Ref<WebCamBackground> bg_;
    Engine::Ref<FingerController> touch_;
    Engine::Ref<Engine::GameObject> bottom_, take_photo_mask_;
    Engine::Ref<Engine::RectTransform> actions_;
    Engine::Ref<PhotoActionView> action_temple_;
    Engine::Ref<Engine::Button> album_, pose_, take_photo_, delay_, switch_camera_;
    Engine::Ref<Engine::Text> counter_;
    Engine::Ref<Engine::Camera> role_camera_;
    Engine::Ref<Engine::Transform> role_content_;
};

}  // namespace Norvane
