#pragma once
// One offered word of the answer screen: its name in the main-word or sub-word look, the mark
// of the word whose confirmation is open (`displayed`) and of a word that sits in a slot
// (`select`).
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

class DetectiveAnswerSelectionView : public Engine::Component {
public:
    static constexpr const char* kTypeName = "DetectiveAnswerSelectionView";

    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Text> main_text, sub_text;
    Engine::Ref<Engine::GameObject> displayed, select;

    static Engine::GameObject* Background(Engine::Text* text) {
        return text && text->transform()->parent() ? text->transform()->parent()->gameObject() : nullptr;
    }
    void Bind() {
        if (bound_) return;
        bound_ = true;
        Engine::GameObject* root = gameObject();
        button = PanelParts::Get<Engine::Button>(root, "button");
        main_text = PanelParts::Get<Engine::Text>(root, "main_bg/main_text");
        sub_text = PanelParts::Get<Engine::Text>(root, "sub_bg/sub_text");
        displayed = PanelParts::Get<Engine::GameObject>(root, "displayed");
        select = PanelParts::Get<Engine::GameObject>(root, "select");
    }
    bool IsDisplayed() const { return displayed.Get() && displayed->activeSelf(); }
    bool IsSelected() const { return select.Get() && select->activeSelf(); }
    void SetDisplayed(bool on) {
        if (auto* d = displayed.Get()) d->SetActive(on);
    }
    void SetSelected(bool on) {
        if (auto* s = select.Get()) s->SetActive(on);
    }

protected:
    void Awake() override { Bind(); }
    bool WantsFrameUpdates() const override { return false; }

private:
    bool bound_ = false;
};

}  // namespace Norvane
