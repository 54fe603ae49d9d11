#pragma once
// Asks the garden service to enter the backyard garden from a place (-1: a jump); `entered` runs
// with the garden record of an accepted entry only. Provided by the rooms feature; used by
// GardenEntry.
#include "core/ports/Ports.h"

#include <functional>
#include <memory>

namespace SprotoType {
class GardenData;
}  // namespace SprotoType

namespace Norvane {

struct EnterGarden {
    static constexpr PortInfo port{"EnterGarden", "rooms", PortNeed::Required, {}};
    int mapSceneId = -1;
    std::function<void(std::shared_ptr<SprotoType::GardenData>)> entered;
};

}  // namespace Norvane
