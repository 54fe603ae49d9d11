#pragma once
// The Doc table's texts for the lower layers' own texts (the Chinese numerals of StringHelper,
// Localization's labels, the information bar). The table sits above them, so the program's wiring
// provides it.
#include "core/ports/Ports.h"

#include <string>

namespace Norvane {

class DocTexts {
public:
    static constexpr PortInfo port{"DocTexts", "app", PortNeed::Required, {}};
    virtual ~DocTexts() = default;
    // The text of a Doc row (the table's own answer for an id it lacks).
    virtual std::string Text(int docId) = 0;
};

}  // namespace Norvane
