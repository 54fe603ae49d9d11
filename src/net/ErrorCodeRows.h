#pragma once
// The error-code table as the connection reads it. The tables sit beside the connection layer in
// the build order and have no Install of their own, so the program's wiring provides it.
#include "core/ports/Ports.h"

#include <optional>
#include <string>

namespace Norvane {

// One row of the error-code table as the connection reads it.
struct ErrorCodeRow {
    std::string cnDesc;
    bool client_need_reload = false;
};

class ErrorCodeRows {
public:
    static constexpr PortInfo port{"ErrorCodeRows", "tables", PortNeed::Required, {}};
    virtual ~ErrorCodeRows() = default;
    // The ErrorCode row of code; nothing when the table has none.
    virtual std::optional<ErrorCodeRow> Row(int code) = 0;
};

}  // namespace Norvane
