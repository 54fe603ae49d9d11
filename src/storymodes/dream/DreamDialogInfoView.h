#pragma once
// One phone-chat topic of a card's details: its background, done mark, name and button.
#include "engine/Component.h"
#include "engine/Finder.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Norvane {

class DreamDialogInfoView : public Engine::Component {
public:
    static constexpr const char* kTypeName = "DreamDialogInfoView";

    Engine::Ref<Engine::Image> bg;
    Engine::Ref<Engine::GameObject> icon;
    Engine::Ref<Engine::Text> text;
    Engine::Ref<Engine::Button> button;

    void Bind() {
        if (bound_) return;
        bound_ = true;
        Engine::GameObject* root = gameObject();
        bg = Engine::Find<Engine::Image>(root, "bg");
        icon = Engine::Find<Engine::GameObject>(root, "icon");
        text = Engine::Find<Engine::Text>(root, "text");
        button = Engine::Find<Engine::Button>(root, "bg");
    }

protected:
    void Awake() override { Bind(); }
    bool WantsFrameUpdates() const override { return false; }

private:
    bool bound_ = false;
};

}  // namespace Norvane
