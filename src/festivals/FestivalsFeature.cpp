#include "festivals/FestivalsFeature.h"

#include "festivals/CollectMapEvent.h"
#include "festivals/collectmap/InstallCollectMap.h"
#include "festivals/temple/InstallTemple.h"

namespace Norvane {

void FestivalsFeature::Install() {
    CollectMapEvent::Install();
    InstallCollectMap();
    InstallTemple();
}

}  // namespace Norvane
