/*
 * Keeps what one answer slot shows in step with the word it holds. The owner calls Set to fill the
 * slot and Unset to empty it, and both first run Bind, which looks up the child objects once, so
 * they work even before Awake. The tap belongs to the owner: Unset removes it and Set adds none,
 * so the owner must add a listener again after filling the slot.
 */
#pragma once
// One answer slot of the answer screen: empty or filled with a word (main or sub-word look).
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "storymodes/detective/DetectiveNodeModel.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

class DetectiveAnswerWordView : public Engine::Component {
public:
    static constexpr const char* kTypeName = "DetectiveAnswerWordView";

    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::GameObject> filled, empty, light, main_bg, sub_bg;
    Engine::Ref<Engine::Text> text;
    // The word in the slot, not owned here; null means the slot is empty.
    const DetectiveNode* data = nullptr;

    void Bind() {
        if (bound_) return;
        // Set before the lookups, so a later call from Awake, Set or Unset returns at once and
        // keeps the found parts.
        bound_ = true;
        Engine::GameObject* root = gameObject();
        button = PanelParts::Get<Engine::Button>(root, "button");
        filled = PanelParts::Get<Engine::GameObject>(root, "filled");
        empty = PanelParts::Get<Engine::GameObject>(root, "empty");
        light = PanelParts::Get<Engine::GameObject>(root, "light");
        main_bg = PanelParts::Get<Engine::GameObject>(root, "filled/main_bg");
        sub_bg = PanelParts::Get<Engine::GameObject>(root, "filled/sub_bg");
        text = PanelParts::Get<Engine::Text>(root, "filled/text");
    }
    // Empties the slot and drops its tap.
    void Unset() {
        Bind();
        data = nullptr;
        if (auto* f = filled.Get()) f->SetActive(false);
        if (auto* e = empty.Get()) e->SetActive(true);
        if (auto* b = button.Get()) b->onClick.RemoveAllListeners();
    }
    void Set(const DetectiveNode* word) {
        Bind();
        data = word;
        if (auto* f = filled.Get()) f->SetActive(true);
        if (auto* e = empty.Get()) e->SetActive(false);
        // The two backgrounds exclude each other, as a word has one type; a word of another type,
        // or a null word, shows neither.
        if (auto* m = main_bg.Get()) m->SetActive(word && word->type == DetectiveNodeModel::kMainWord);
        if (auto* s = sub_bg.Get()) s->SetActive(word && word->type == DetectiveNodeModel::kSubWord);
        if (auto* t = text.Get()) t->SetText(word ? word->name : std::string());
    }

protected:
    void Awake() override { Bind(); }
    bool WantsFrameUpdates() const override { return false; }

private:
    bool bound_ = false;
};

}  // namespace Norvane
