#pragma once
// Closes the deep-diving chapter page and, with `section`, the section page too: the reader that
// opens over them replaces them, and leaving the reader early leaves the chapter page. Provided by
// the story modes; used by the article reader.
#include "core/ports/Ports.h"

namespace Norvane {

struct CloseDeepDivingPages {
    static constexpr PortInfo port{"CloseDeepDivingPages", "storymodes", PortNeed::Required, {}};
    bool section = true;
};

}  // namespace Norvane
