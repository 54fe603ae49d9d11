#pragma once
// A swipe to the right that closes the top screen: a press that moves only rightwards and is
// released more than 350 pixels right of where it went down closes parentPanel (no fade),
// unless another screen lies above it or a guide runs (the port GuideRunning).
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

#include <functional>

namespace Norvane {

class UIPanel;

class SwipeBack : public Engine::Component {
public:
    static constexpr float kDistance = 350;

    Engine::Ref<UIPanel> parentPanel;
    Engine::Vector3 mouseDownPos;
    bool IsSlideRight = false;

protected:
    void Update() override;
};

}  // namespace Norvane
