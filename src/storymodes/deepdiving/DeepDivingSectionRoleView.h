#pragma once
// One character of the deep diving section page: its button, its picture (white when the
// character is known, black otherwise), background, lock mark and selection mark.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

class DeepDivingSectionRoleView : public Engine::Component {
public:
    static constexpr const char* kTypeName = "DeepDivingSectionRoleView";

    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::RawImage> character;
    Engine::Ref<Engine::Image> bg;
    Engine::Ref<Engine::GameObject> locked, selected;

    void Bind() {
        if (bound_) return;
        bound_ = true;
        Engine::GameObject* root = gameObject();
        button = PanelParts::Get<Engine::Button>(root, "button");
        character = PanelParts::Get<Engine::RawImage>(root, "character");
        bg = PanelParts::Get<Engine::Image>(root, "bg");
        locked = PanelParts::Get<Engine::GameObject>(root, "locked");
        selected = PanelParts::Get<Engine::GameObject>(root, "selected");
    }

protected:
    void Awake() override { Bind(); }
    bool WantsFrameUpdates() const override { return false; }

private:
    bool bound_ = false;
};

}  // namespace Norvane
