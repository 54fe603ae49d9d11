#pragma once
// The blur of the UI camera. Nothing is drawn on this platform, so a capture request cannot be
// answered with a picture: GetTexture switches the effect on for one frame and then calls back
// with no texture ("no texture"), so a caller never waits for ever. The parameters follow the
// class-wide values every frame, so a change made through them reaches every blur effect.
#include "engine/Component.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Texture;
}

namespace Norvane {

class RapidBlurEffect : public Engine::Component {
public:
    static constexpr const char* kNoTexture = "no texture";

    std::string ShaderName = "UI/RapidBlurEffect";
    int DownSampleNum = 2;
    float BlurSpreadSize = 3;
    int BlurIterations = 3;
    std::shared_ptr<Engine::Texture> tempTexture;
    bool gotit = true;

    static inline int ChangeValue = 0;
    static inline float ChangeValue2 = 0;
    static inline int ChangeValue3 = 0;

    using TextureCallback = std::function<void(std::shared_ptr<Engine::Texture>)>;
    void GetTexture(TextureCallback callback);

    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Routine Capture(TextureCallback callback);
};

}  // namespace Norvane
