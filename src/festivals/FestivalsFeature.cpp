#include "festivals/FestivalsFeature.h"

#include "festivals/CollectMapEvent.h"

namespace Norvane {

void FestivalsFeature::Install() { CollectMapEvent::Install(); }

}  // namespace Norvane
