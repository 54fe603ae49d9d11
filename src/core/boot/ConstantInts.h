#pragma once
// The integer constants of the constants table, for the core's and the UI layer's readers
// (CoreConstants::GetInt). The table sits above them, so the program's wiring provides it for
// the tables.
#include "core/ports/Ports.h"

#include <optional>

namespace Norvane {

class ConstantInts {
public:
    static constexpr PortInfo port{"ConstantInts", "tables", PortNeed::Required, {}};
    virtual ~ConstantInts() = default;
    // The constant's whole number; nothing for an id without a row.
    virtual std::optional<int> Int(int id) = 0;
};

}  // namespace Norvane
