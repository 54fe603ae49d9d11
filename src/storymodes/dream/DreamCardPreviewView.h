#pragma once
// One card preview of the dream page and of the album: the small picture, the cover whose
// height shows the share of locked chapters, the obtained mark, the selection frame, the badge
// and the button.
#include "engine/Component.h"
#include "engine/Finder.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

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
        card = Engine::Find<Engine::Image>(root, "card");
        cover = Engine::Find<Engine::RectTransform>(root, "cover");
        tag = Engine::Find<Engine::GameObject>(root, "tag");
        selected = Engine::Find<Engine::GameObject>(root, "selected");
        hint = Engine::Find<Engine::GameObject>(root, "hint");
        button = Engine::Find<Engine::Button>(root, "button");
    }

protected:
    void Awake() override { Bind(); }
    bool WantsFrameUpdates() const override { return false; }

private:
    bool bound_ = false;
};

}  // namespace Norvane
