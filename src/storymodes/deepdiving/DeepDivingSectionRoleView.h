#pragma once
// One character of the deep diving section page: its button, its picture (white when the
// character is known, black otherwise), background, lock mark and selection mark.
#include "engine/Component.h"
#include "engine/Finder.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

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
        button = Engine::Find<Engine::Button>(root, "button");
        character = Engine::Find<Engine::RawImage>(root, "character");
        bg = Engine::Find<Engine::Image>(root, "bg");
        locked = Engine::Find<Engine::GameObject>(root, "locked");
        selected = Engine::Find<Engine::GameObject>(root, "selected");
    }

protected:
    void Awake() override { Bind(); }
    bool WantsFrameUpdates() const override { return false; }

private:
    bool bound_ = false;
};

}  // namespace Norvane
