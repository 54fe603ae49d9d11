#pragma once
// The camera feed behind the character: on start it takes its parent's rectangle, swaps its own
// width and height to the parent's height and width and opens camera 0 after asking for the
// camera authorisation (refused: the feed stays empty and nothing is shown). A front camera is
// mirrored (1, -1, 1), any other (-1, -1, 1). SwitchCamera moves to the next camera when the
// device has two or more. Closing the screen stops the camera.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <memory>

namespace Engine {
class RawImage;
class RectTransform;
class WebCamTexture;
}  // namespace Engine

namespace Norvane {

class WebCamBackground : public Engine::Component {
public:
    static constexpr const char* TypeName = "WebCamBackground";

    Engine::Ref<Engine::RawImage> rawImage;
    Engine::Ref<Engine::RectTransform> parentRect;
    int deviceId = 0;
    std::shared_ptr<Engine::WebCamTexture> texture;

    void SwitchCamera();
    void OpenCamera();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine OpenCameraRoutine();
    int authorisationAsked_ = 0;
    int authorisation_ = -1;  // -1 while the answer is awaited, then 0 refused or 1 granted
};

}  // namespace Norvane
