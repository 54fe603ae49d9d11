#pragma once
// The table rows the login screens read beside the Doc texts (DocTexts) and the texture-icon
// names (TexIconNames): the constants reload and the loading screen's row. The tables sit beside
// the connection layer in the build order and have no Install of their own, so the program's
// wiring provides it.
#include "core/ports/Ports.h"

#include <memory>

namespace Norvane {

struct LoadingRow;

class LoginTables {
public:
    static constexpr PortInfo port{"LoginTables", "tables", PortNeed::Required, {}};
    virtual ~LoginTables() = default;
    // Reads the constants again from the table files (ConstDataModel.SetTable).
    virtual void ReloadConstants() = 0;
    // A random loading-screen row of the login's system (2); nullptr when the table has none.
    virtual std::shared_ptr<LoadingRow> EnteringRow() = 0;
};

}  // namespace Norvane
