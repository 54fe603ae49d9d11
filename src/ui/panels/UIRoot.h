#pragma once
// The main scene's hook: when it wakes it closes the login screen and opens the main screen on
// Level1 with fresh open data (made by the main-screen layer, which registers the factory).
#include "engine/Component.h"
#include "ui/panels/UIPanelData.h"

#include <functional>

namespace Norvane {

class UIRoot : public Engine::Component {
public:
    // True until the first main scene has woken.
    static bool& FirstStart();
    // Makes the main screen's open data; none gives the main screen no data.
    static void SetMainPanelDataFactory(std::function<UIDataPtr()> factory);

protected:
    void Awake() override;
};

}  // namespace Norvane
