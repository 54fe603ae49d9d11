#pragma once
// The main scene's hook: when it wakes it closes the login screen and opens the main screen on
// Level1 without open data.
#include "engine/Component.h"
#include "ui/panels/UIPanelData.h"

#include <functional>

namespace Norvane {

class UIRoot : public Engine::Component {
public:
    // True until the first main scene has woken.
    static bool& FirstStart();

protected:
    void Awake() override;
};

}  // namespace Norvane
