#pragma once
// The feature entries' loading screen as the program has it: a random loading picture of the
// transition's system (the loading table) and the loading screen that loads a scene additively
// before the feature's screen opens. The navigation provides it; tests put the same one in place.
#include "ui/widgets/LoadingScreen.h"

#include <memory>

namespace Norvane {

std::shared_ptr<LoadingScreen> MakeLoadingScreenOnPanel();

}  // namespace Norvane
