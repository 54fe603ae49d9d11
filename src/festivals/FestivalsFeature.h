#pragma once
// The festival and themed events: the collect map's family on the grab-bag event service (its
// login fetch, its push and the event list's entry request "RequestCollectMapData", whose reply
// carries the event record); the secrets event (src/festivals/secrets). Idempotent.
namespace Norvane {

class FestivalsFeature {
public:
    static void Install();
};

}  // namespace Norvane
