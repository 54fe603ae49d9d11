#pragma once
// The card lottery's pool, which the story cards' "every lottery card owned" test reads.
// Provided by the card collection.
#include "core/ports/Ports.h"

#include <vector>

namespace Norvane {

class LotteryCards {
public:
    static constexpr PortInfo port{"LotteryCards", "cards", PortNeed::Required, {}};
    virtual ~LotteryCards() = default;
    // The cardID of every row of the card-lottery reward table.
    virtual std::vector<int> CardIds() = 0;
};

}  // namespace Norvane
