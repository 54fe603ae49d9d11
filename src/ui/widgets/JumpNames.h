#pragma once
// The names of the jump rows: what a jump button says and whether a row exists at all. Provided
// by the navigation feature, which holds the jump table.
#include "core/ports/Ports.h"

#include <optional>
#include <string>

namespace Norvane {

class JumpNames {
public:
    static constexpr PortInfo port{"JumpNames", "navigation", PortNeed::Required, {}};
    virtual ~JumpNames() = default;
    // The tip name of a jump row; none when the row is missing.
    virtual std::optional<std::string> TipName(int skipId) = 0;

    // The provider's answer; none while none is provided (a required port: logged once).
    static std::optional<std::string> Of(int skipId) {
        auto* names = Ports::Get<JumpNames>();
        return names ? names->TipName(skipId) : std::nullopt;
    }
};

}  // namespace Norvane
