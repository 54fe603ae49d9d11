#pragma once
// Opens the reward box (the items feature's RewardPanel, on AlwayTop) with its open data and hands
// the opened panel to `opened` (nullptr when it could not be made). The pop-up queue opens it so;
// provided by the items feature.
#include "core/ports/Ports.h"

#include <functional>
#include <memory>

namespace Norvane {

class RewardPanelData;
class UIPanel;

struct OpenRewardBox {
    static constexpr PortInfo port{"OpenRewardBox", "items", PortNeed::Required, {}};
    std::shared_ptr<RewardPanelData> data;
    std::function<void(UIPanel*)> opened;
};

}  // namespace Norvane
