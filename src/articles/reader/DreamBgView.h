#pragma once
// On the article reader's background: keeps the background colour its camera had when the
// component was created (cameraColor; clear black without a camera). Nothing else reads it.
#include "engine/Component.h"
#include "engine/Math.h"

namespace Norvane {

class DreamBgView : public Engine::Component {
public:
    static constexpr const char* TypeName = "DreamBgView";

    Engine::Color cameraColor{0, 0, 0, 0};

    static void RegisterType();

protected:
    void Awake() override;
    bool WantsFrameUpdates() const override { return false; }
};

}  // namespace Norvane
