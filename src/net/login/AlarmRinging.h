#pragma once
// Whether the alarm clock's ringing screen (the dating feature's RemindPanel) is up: the login's
// start-up waits before its announcement while a ring opened at start-up is shown. Provided by
// the dating feature.
#include "core/ports/Ports.h"

namespace Norvane {

class AlarmRinging {
public:
    static constexpr PortInfo port{"AlarmRinging", "dating", PortNeed::Required, {}};
    virtual ~AlarmRinging() = default;
    // True while the ringing screen exists and is active.
    virtual bool Ringing() = 0;
};

}  // namespace Norvane
