/*
 * Caches the parts of one row, so that its users need not look them up by path again. Binding
 * happens in Awake or in an earlier direct call to Bind, whichever comes first. The four
 * references are not usable before that.
 */
#pragma once
// One found sub-word under a main word of the case board.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/media/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

class DetectiveSubWordView : public Engine::Component {
public:
    static constexpr const char* kTypeName = "DetectiveSubWordView";

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Text> text;
    Engine::Ref<Engine::Transform> detail_reference;
    Engine::Ref<Engine::Button> button;

    void Bind() {
        // The flag turns the later of the two calls into a no-op, so references already handed out
        // are not looked up again.
        if (bound_) return;
        bound_ = true;
        Engine::GameObject* root = gameObject();
        animator = root->GetOrAddComponent<Engine::Animator>();
        text = PanelParts::Get<Engine::Text>(root, "text");
        detail_reference = PanelParts::Get<Engine::Transform>(root, "detail_reference");
        button = PanelParts::Get<Engine::Button>(root, "button");
    }

protected:
    void Awake() override { Bind(); }
    bool WantsFrameUpdates() const override { return false; }

private:
    bool bound_ = false;
};

}  // namespace Norvane
