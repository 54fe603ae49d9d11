#pragma once
// The program's own objects of the start scene (the splash view after the core's objects).
#include "core/ports/Ports.h"

namespace Norvane {

struct StartSceneContent {
    static constexpr PortInfo port{"StartSceneContent", "app", PortNeed::Optional,
                                   "the start scene holds the core's objects only (GamePlayManager and the platform bridge)"};
};

}  // namespace Norvane
