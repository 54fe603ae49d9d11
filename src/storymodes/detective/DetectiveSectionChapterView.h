#pragma once
// One case button of the case list: its open and locked looks, the case's icon and name
// pictures and the button.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

class DetectiveSectionChapterView : public Engine::Component {
public:
    static constexpr const char* kTypeName = "DetectiveSectionChapterView";

    Engine::Ref<Engine::GameObject> unlock, locked;
    Engine::Ref<Engine::Image> icon, name;
    Engine::Ref<Engine::Button> button;

    void Bind() {
        if (bound_) return;
        bound_ = true;
        Engine::GameObject* root = gameObject();
        unlock = PanelParts::Get<Engine::GameObject>(root, "unlock");
        locked = PanelParts::Get<Engine::GameObject>(root, "locked");
        icon = PanelParts::Get<Engine::Image>(root, "icon");
        name = PanelParts::Get<Engine::Image>(root, "name");
        button = PanelParts::Get<Engine::Button>(root, "button");
        PanelParts::Get<Engine::Image>(root, "button");
    }

protected:
    void Awake() override { Bind(); }
    bool WantsFrameUpdates() const override { return false; }

private:
    bool bound_ = false;
};

}  // namespace Norvane
