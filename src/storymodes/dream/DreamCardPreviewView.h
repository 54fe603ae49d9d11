#pragma once
// One card preview of the dream page and of the album: the small picture, the cover whose
// height shows the share of locked chapters, the obtained mark, the selection frame, the badge
// and the button.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

class DreamCardPreviewView : public Engine::Component {
public:
    static constexpr const char* kTypeName = "DreamCardPreviewView";

    Engine::Ref<Engine::Image> card;
    Engine::Ref<Engine::RectTransform> cover;
    Engine::Ref<Engine::GameObject> tag, selected, hint;
    Engine::Ref<Engine::Button> button;

    void Bind() {
        if (bound_) return;
        bound_ = true;
        Engine::GameObject* root = gameObject();
        card = PanelParts::Get<Engine::Image>(root, "card");
        cover = PanelParts::Get<Engine::RectTransform>(root, "cover");
        tag = PanelParts::Get<Engine::GameObject>(root, "tag");
        selected = PanelParts::Get<Engine::GameObject>(root, "selected");
        hint = PanelParts::Get<Engine::GameObject>(root, "hint");
        button = PanelParts::Get<Engine::Button>(root, "button");
    }

protected:
    void Awake() override { Bind(); }
    bool WantsFrameUpdates() const override { return false; }

private:
    bool bound_ = false;
};

}  // namespace Norvane
