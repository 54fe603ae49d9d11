/*
 * Holds the parts of one topic row, which the details pop-up fills in after calling Bind.
 */
#pragma once
// One phone-chat topic of a card's details: its background, done mark, name and button.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

class DreamDialogInfoView : public Engine::Component {
public:
    static constexpr const char* kTypeName = "DreamDialogInfoView";

    Engine::Ref<Engine::Image> bg;
    Engine::Ref<Engine::GameObject> icon;
    Engine::Ref<Engine::Text> text;
    Engine::Ref<Engine::Button> button;

    void Bind() {
        // Bind is called both by Awake and by the panel that fills the row, in either order; the
        // first call does the look-ups and later ones return here.
        if (bound_) return;
        bound_ = true;
        Engine::GameObject* root = gameObject();
        bg = PanelParts::Get<Engine::Image>(root, "bg");
        icon = PanelParts::Get<Engine::GameObject>(root, "icon");
        text = PanelParts::Get<Engine::Text>(root, "text");
        // The button sits on the same "bg" object as the background image, so there is no separate
        // "button" child to look for.
        button = PanelParts::Get<Engine::Button>(root, "bg");
    }

protected:
    void Awake() override { Bind(); }
    // The row changes only when a panel draws it, so it asks for no frame updates.
    bool WantsFrameUpdates() const override { return false; }

private:
    bool bound_ = false;
};

}  // namespace Norvane
