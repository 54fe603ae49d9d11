#pragma once
// One surprise of the selected card: a marker on the card picture and its text, hidden until
// the marker is tapped.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

class DreamSurpriseView : public Engine::Component {
public:
    static constexpr const char* kTypeName = "DreamSurpriseView";

    Engine::Ref<Engine::RectTransform> icon;
    Engine::Ref<Engine::Text> dialog;
    Engine::Ref<Engine::Button> button;

    void Bind() {
        if (bound_) return;
        bound_ = true;
        Engine::GameObject* root = gameObject();
        icon = PanelParts::Get<Engine::RectTransform>(root, "icon");
        dialog = PanelParts::Get<Engine::Text>(root, "icon/dialog");
        button = PanelParts::Get<Engine::Button>(root, "icon");
    }

protected:
    void Awake() override { Bind(); }
    bool WantsFrameUpdates() const override { return false; }

private:
    bool bound_ = false;
};

}  // namespace Norvane
