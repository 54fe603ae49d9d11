#pragma once
// The table rows the login screens read: texts, the constants reload, the background pictures
// and the loading screen's row. The tables sit beside the connection layer in the build order and
// have no Install of their own, so the program's wiring provides it.
#include "core/ports/Ports.h"

#include <memory>
#include <optional>
#include <string>

namespace Norvane {

struct LoadingRow;

class LoginTables {
public:
    static constexpr PortInfo port{"LoginTables", "tables", PortNeed::Required, {}};
    virtual ~LoginTables() = default;
    // The Doc table's text of docId ("Error doc id N" when it has none).
    virtual std::string DocText(int docId) = 0;
    // Reads the constants again from the table files (ConstDataModel.SetTable).
    virtual void ReloadConstants() = 0;
    // The picName of a texture-icon row; nothing when the table has no such id.
    virtual std::optional<std::string> TexIconPicName(int texIconId) = 0;
    // A random loading-screen row of the login's system (2); nullptr when the table has none.
    virtual std::shared_ptr<LoadingRow> EnteringRow() = 0;
};

}  // namespace Norvane
