#pragma once
// The event table's rows, which the banner strip (and the shop's first-recharge gift) read.
// Provided by the events feature.
#include "core/ports/Ports.h"

#include <optional>
#include <string>

namespace Norvane {

class EventRows {
public:
    static constexpr PortInfo port{"EventRows", "events", PortNeed::Required, {}};
    // What the readers take of an event's row.
    struct Row {
        int id = 0;
        int priority = 0;
        std::string resBanner;         // "-1": no banner
        std::string effectValue = {};  // the event's settings (the first-recharge gift's reward rows)
    };
    virtual ~EventRows() = default;
    // The event table's row of that id; none without a row.
    virtual std::optional<Row> Of(int id) = 0;
};

}  // namespace Norvane
