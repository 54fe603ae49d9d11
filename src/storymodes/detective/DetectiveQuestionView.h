#pragma once
// One question of the case board: its text (the question, its answer once answered, or "???"
// while locked), the mark of a question that can be answered now, and the button.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

struct DetectiveMystery;

class DetectiveQuestionView : public Engine::Component {
public:
    static constexpr const char* kTypeName = "DetectiveQuestionView";

    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Ref<Engine::Text> text;
    Engine::Ref<Engine::GameObject> answerable;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Image> buttonImage;
    const DetectiveMystery* data = nullptr;

    void Bind() {
        if (bound_) return;
        bound_ = true;
        Engine::GameObject* root = gameObject();
        rectTransform = root->GetOrAddComponent<Engine::RectTransform>();
        text = PanelParts::Get<Engine::Text>(root, "text");
        answerable = PanelParts::Get<Engine::GameObject>(root, "answerable");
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
