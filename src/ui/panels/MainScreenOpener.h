#pragma once
// Opens the main screen on Level1 (or finds it open) for QUIManager::BackToMain, which then
// closes every other stacked screen. Provided by the main-screen feature.
#include "core/ports/Ports.h"

namespace Norvane {

class UIPanel;

class MainScreenOpener {
public:
    static constexpr PortInfo port{"MainScreenOpener", "mainscreen", PortNeed::Required, {}};
    virtual ~MainScreenOpener() = default;
    // The main screen, opened now; nullptr when it could not be made.
    virtual UIPanel* Open() = 0;
};

}  // namespace Norvane
