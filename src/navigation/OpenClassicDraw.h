#pragma once
// Opens the classic draw (Level1) with the player's draw counters (the draw-count reply) at a
// pool (-1: none named). Provided by the cards feature; used by the jump hub.
#include "core/ports/Ports.h"
#include "sproto/Types.h"

namespace SprotoType {
class LotteryTimesData;
}  // namespace SprotoType

namespace Norvane {

struct OpenClassicDraw {
    static constexpr PortInfo port{"OpenClassicDraw", "cards", PortNeed::Required, {}};
    sproto::RecordList<SprotoType::LotteryTimesData> counters;
    int poolId = -1;
};

}  // namespace Norvane
