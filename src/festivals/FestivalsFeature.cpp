#include "festivals/FestivalsFeature.h"

#include "festivals/CollectMapEvent.h"
#include "festivals/collectmap/InstallCollectMap.h"

namespace Norvane {

void FestivalsFeature::Install() {
    CollectMapEvent::Install();
    InstallCollectMap();
}

}  // namespace Norvane
