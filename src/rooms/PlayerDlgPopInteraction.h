#pragma once
// The character's dialogue bubble in a room scene: a press on its collider posts
// OnPlayerHeadPopClick (2006) with no arguments. Needs an Engine::Collider on its object.
#include "engine/Component.h"

namespace Norvane {

class PlayerDlgPopInteraction : public Engine::Component {
public:
    static constexpr const char* TypeName = "Norvane.PlayerDlgPopInteraction";

    void OnMouseDown();

protected:
    void Awake() override;
    bool WantsFrameUpdates() const override { return false; }
};

}  // namespace Norvane
