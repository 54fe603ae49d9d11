#pragma once
// What the player layer's badge conditions and story-card lists read of the detective cases.
// Provided by the story modes (CommonDetective::Install).
#include "core/ports/Ports.h"

#include <string>
#include <vector>

namespace Norvane {

class DetectiveFacts {
public:
    static constexpr PortInfo port{"DetectiveFacts", "storymodes", PortNeed::Required, {}};
    virtual ~DetectiveFacts() = default;
    // The `subtheme` texts of the detective themes of a theme type, in table order.
    virtual std::vector<std::string> Subthemes(int themeType) = 0;
    // The state of the player's record of a detective case (-1 without one).
    virtual int ThemeState(int themeId) = 0;
    // Whether the player has finished the case.
    virtual bool IsFinished(int themeId) = 0;
};

}  // namespace Norvane
