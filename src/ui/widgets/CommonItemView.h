#pragma once
// A reward cell that screens fill themselves: frame, icon and character badge images, count and
// name texts, a sold-out mark and a button. Parts by path below its object: bg, icon, role, num,
// name, sold_out, button. It has no behaviour of its own.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

class CommonItemView : public Engine::Component {
public:
    Engine::Ref<Engine::Image> bg, icon, role;
    Engine::Ref<Engine::Text> num, name;
    Engine::Ref<Engine::GameObject> sold_out;
    Engine::Ref<Engine::Button> button;

protected:
    void Awake() override {
        Engine::GameObject* root = gameObject();
        bg = PanelParts::Get<Engine::Image>(root, "bg");
        icon = PanelParts::Get<Engine::Image>(root, "icon");
        role = PanelParts::Get<Engine::Image>(root, "role");
        num = PanelParts::Get<Engine::Text>(root, "num");
        name = PanelParts::Get<Engine::Text>(root, "name");
        sold_out = PanelParts::Get<Engine::Transform>(root, "sold_out")->gameObject();
        button = PanelParts::Get<Engine::Button>(root, "button");
    }
    bool WantsFrameUpdates() const override { return false; }
};

}  // namespace Norvane
