#pragma once
// Fetches the collect-map event's record before its map or introduction opens; `fetched` runs
// with the record after a successful reply only. Provided by the festivals feature; used by the
// event list.
#include "core/ports/Ports.h"

#include <functional>
#include <memory>

namespace SprotoType {
class ActivityDrawingData;
}  // namespace SprotoType

namespace Norvane {

struct FetchCollectMap {
    static constexpr PortInfo port{"FetchCollectMap", "festivals", PortNeed::Required, {}};
    std::function<void(const std::shared_ptr<SprotoType::ActivityDrawingData>&)> fetched;
};

}  // namespace Norvane
