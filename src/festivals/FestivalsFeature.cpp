/*
 * Installs the festival features by calling each one's own install function in a fixed sequence,
 * the collect map's event first; it holds no state, so repeated calls simply reach those functions
 * again.
 */
#include "festivals/FestivalsFeature.h"

#include "festivals/CollectMapEvent.h"
#include "festivals/birthday/BirthdayInstall.h"
#include "festivals/collectmap/InstallCollectMap.h"
#include "festivals/temple/InstallTemple.h"
#include "festivals/matchtest/MatchTestInstall.h"
#include "festivals/secrets/SecretsInstall.h"
#include "festivals/spring/InstallSpring.h"

namespace Norvane {

void FestivalsFeature::Install() {
    CollectMapEvent::Install();
    InstallCollectMap();
    InstallTemple();
    InstallMatchTest();
    InstallBirthday();
    InstallSecrets();
    InstallSpring();
}

}  // namespace Norvane
