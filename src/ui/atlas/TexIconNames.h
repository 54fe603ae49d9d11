#pragma once
// The texture-icon table's picture names, by which AtlasManager finds an icon's sprite. The table
// sits above the UI layer, so the program's wiring provides it.
#include "core/ports/Ports.h"

#include <optional>
#include <string>

namespace Norvane {

class TexIconNames {
public:
    static constexpr PortInfo port{"TexIconNames", "app", PortNeed::Required, {}};
    virtual ~TexIconNames() = default;
    // The picName of a texture-icon row; none when the table has no such id.
    virtual std::optional<std::string> PicName(int texIconId) = 0;
};

}  // namespace Norvane
