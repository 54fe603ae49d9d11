#pragma once
// Opens the new-function announcement (the guide's NewFuncUnlockPanel, on Level3) with its open
// data and hands the opened panel to `opened` (nullptr when it could not be made). The pop-up
// queue opens it so; provided by the guide.
#include "core/ports/Ports.h"

#include <functional>
#include <memory>

namespace Norvane {

class NewFuncUnlockPanelData;
class UIPanel;

struct OpenFunctionUnlock {
    static constexpr PortInfo port{"OpenFunctionUnlock", "guide", PortNeed::Required, {}};
    std::shared_ptr<NewFuncUnlockPanelData> data;
    std::function<void(UIPanel*)> opened;
};

}  // namespace Norvane
