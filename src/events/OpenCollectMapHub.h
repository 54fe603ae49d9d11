#pragma once
// Opens the collect map's hub (Level1) on the record already fetched (FetchCollectMap). Provided
// by the festivals feature; used by the event list.
#include "core/ports/Ports.h"

namespace Norvane {

struct OpenCollectMapHub {
    static constexpr PortInfo port{"OpenCollectMapHub", "festivals", PortNeed::Required, {}};
};

}  // namespace Norvane
