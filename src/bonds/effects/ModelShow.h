#pragma once
// A model preview into a texture: on creation a render texture of rtWidth x rtHeight with rtDepth
// depth bits in rtFormat is made, shown in rawImage and rendered into by modelCamera; it goes
// with the component. Template values: "modelCamera" and "rawImage" (paths below the object),
// "rtWidth", "rtHeight", "rtDepth", "rtFormat" (a render-texture format name, "ARGB32" unless set).
#include "engine/Component.h"
#include "engine/Ref.h"

#include <memory>
#include <string>

namespace Engine {
class Camera;
class RawImage;
class RenderTexture;
}  // namespace Engine

namespace Norvane {

class ModelShow : public Engine::Component {
public:
    static constexpr const char* TypeName = "ModelShow";

    Engine::Ref<Engine::Camera> modelCamera;
    Engine::Ref<Engine::RawImage> rawImage;
    int rtWidth = 0, rtHeight = 0, rtDepth = 0;
    std::string rtFormat = "ARGB32";
    std::shared_ptr<Engine::RenderTexture> rt;
    // The texture name the raw image shows.
    std::string textureName() const;

    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    bool WantsFrameUpdates() const override { return false; }

private:
    std::string cameraPath_, imagePath_;
};

}  // namespace Norvane
