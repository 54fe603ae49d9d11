#pragma once
// Opens the garden screen (Level1) over its loaded scene: the garden record and its background
// row. Provided by the rooms feature; used by GardenEntry.
#include "core/ports/Ports.h"

#include <memory>

namespace SprotoType {
class GardenData;
}  // namespace SprotoType

namespace Norvane {

struct OpenBackyardGarden {
    static constexpr PortInfo port{"OpenBackyardGarden", "rooms", PortNeed::Required, {}};
    int mapSceneId = -1;
    int bgId = 0;  // the GardenBG row
    std::shared_ptr<SprotoType::GardenData> garden;
};

}  // namespace Norvane
