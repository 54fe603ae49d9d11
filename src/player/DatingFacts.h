#pragma once
// What the player layer's badge conditions read of the dating feature: the alarm rings' table
// and the encounter chapters' records. Provided by the dating feature.
#include "core/ports/Ports.h"

#include <optional>

namespace Norvane {

class DatingFacts {
public:
    static constexpr PortInfo port{"DatingFacts", "dating", PortNeed::Required, {}};
    struct ClockRing {
        int chr = 0;
        int type = 0;  // the ring group, 1 to 3
    };
    virtual ~DatingFacts() = default;
    // The character and group of an alarm ring's ClockRing row; none without a row.
    virtual std::optional<ClockRing> ClockRingOf(int ringId) = 0;
    // The state of the player's record of an encounter chapter (0 without one).
    virtual int EncounterChapterState(int chr, int chapterId) = 0;
};

}  // namespace Norvane
