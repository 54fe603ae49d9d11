#pragma once
// One dot of a banner strip: its child "current" is shown while its picture is in the frame.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Engine {
class Image;
}

namespace Norvane {

class BannerDotView : public Engine::Component {
public:
    static constexpr const char* kTypeName = "BannerDotView";
    static void RegisterType();

    Engine::Image* current() const;

protected:
    void Awake() override;
    bool WantsFrameUpdates() const override { return false; }

private:
    Engine::Ref<Engine::Image> current_;
};

}  // namespace Norvane
