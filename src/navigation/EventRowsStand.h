#pragma once
// Tests' stand-in for the event table's rows: answers from the test's function.
//
//   EventRowsStand::Put()->row = [](int id) { return std::optional<EventRows::Row>(...); };
#include "navigation/EventRows.h"

#include <functional>
#include <memory>

namespace Norvane {

struct EventRowsStand final : EventRows {
    std::function<std::optional<Row>(int id)> row;

    std::optional<Row> Of(int id) override { return row ? row(id) : std::nullopt; }

    // Puts a new stand-in in place of whatever provides the rows.
    static std::shared_ptr<EventRowsStand> Put() {
        auto stand = std::make_shared<EventRowsStand>();
        Ports::Stand<EventRows>(stand);
        return stand;
    }
};

}  // namespace Norvane
