#pragma once
// The component of the UI walk-through's scene: when it wakes it opens the menu.
#include "engine/Component.h"

namespace Norvane {

class Example : public Engine::Component {
public:
    // Opens the walk-through's menu on Level1 (what waking does).
    static void OpenMenu();

protected:
    void Awake() override { OpenMenu(); }
    bool WantsFrameUpdates() const override { return false; }
};

}  // namespace Norvane
