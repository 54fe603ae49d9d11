#pragma once
// Placed in the main scene ("Scenes/Main"): once the scene has been built, the main screen opens
// at Level1 (or is shown again when it is open).
#include "engine/Component.h"

namespace Norvane {

class MainPanelOpener : public Engine::Component {
public:
    static constexpr const char* kTypeName = "MainPanelOpener";
    static void RegisterType();

protected:
    void Start() override;
};

}  // namespace Norvane
