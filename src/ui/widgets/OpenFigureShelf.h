#pragma once
// Opens the figure shelf (Level1) once its scene is loaded, coming from a map scene (-1: from the
// main screen). Provided by the bonds feature; used by UGUIHelper::HandleEnterModel.
#include "core/ports/Ports.h"

namespace Norvane {

struct OpenFigureShelf {
    static constexpr PortInfo port{"OpenFigureShelf", "bonds", PortNeed::Required, {}};
    int mapSceneId = -1;
};

}  // namespace Norvane
