#pragma once
// Makes a tip bob: when enabled it jumps to anchored y -20 and moves to -5 and back over 1 s
// each way without end; disabling it stops the loop.
#include "engine/Component.h"
#include "engine/Tween.h"

namespace Norvane {

class TipsFloatLoop : public Engine::Component {
public:
    Engine::TweenRef tweener;

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool WantsFrameUpdates() const override { return false; }
};

}  // namespace Norvane
