#pragma once
// One process button of the deduction area (check, discuss or ask): its icon, label, the
// template of the revealed words' names and the button.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

class DetectiveDeductionSubWordView : public Engine::Component {
public:
    static constexpr const char* kTypeName = "DetectiveDeductionSubWordView";

    Engine::Ref<Engine::Image> icon, buttonImage;
    Engine::Ref<Engine::Text> label, describe_temple;
    Engine::Ref<Engine::Button> button;

    void Bind() {
        if (bound_) return;
        bound_ = true;
        Engine::GameObject* root = gameObject();
        icon = PanelParts::Get<Engine::Image>(root, "icon");
        label = PanelParts::Get<Engine::Text>(root, "label");
        describe_temple = PanelParts::Get<Engine::Text>(root, "describes/describe_temple");
        button = PanelParts::Get<Engine::Button>(root, "button");
        buttonImage = PanelParts::Get<Engine::Image>(root, "button");
    }

protected:
    void Awake() override { Bind(); }
    bool WantsFrameUpdates() const override { return false; }

private:
    bool bound_ = false;
};

}  // namespace Norvane
