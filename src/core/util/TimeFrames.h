#pragma once
// The daily time table's frames, for StringHelper::IsInTimeFrame. The table sits above the core,
// so the program's wiring provides it for the tables.
#include "core/ports/Ports.h"

namespace Norvane {

class TimeFrames {
public:
    static constexpr PortInfo port{"TimeFrames", "tables", PortNeed::Required, {}};
    virtual ~TimeFrames() = default;
    // Whether the time of day lies in the frame with that id (false for an unknown id).
    virtual bool Contains(int timeFrameId, int hours, int minutes) = 0;
};

}  // namespace Norvane
