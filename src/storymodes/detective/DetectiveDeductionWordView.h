/*
 * Collects the controls of one word's view by their paths under its root, so that other code works
 * on fields instead of searching children. Bind does this once, from Awake or an earlier direct
 * call, and binds the process views as well. It leaves data and orgPosition alone; they are set
 * from outside.
 */
#pragma once
// One word of the deduction screen: the word's button (its picture is what moves into the
// deduction area), name, the sub-word slots around it (each a connector line and a name) and
// its three process buttons, in process-type order.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/media/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "storymodes/detective/DetectiveDeductionSubWordView.h"
#include "ui/panels/PanelParts.h"

#include <string>
#include <vector>

namespace Norvane {

struct DetectiveNode;

class DetectiveDeductionWordView : public Engine::Component {
public:
    static constexpr const char* kTypeName = "DetectiveDeductionWordView";
    static constexpr int kDefaultSlots = 5;
    static constexpr int kProcessTypes = 3;

    struct SubWord {
        Engine::Ref<Engine::GameObject> line;
        Engine::Ref<Engine::Text> text;
    };

    const DetectiveNode* data = nullptr;
    Engine::Vector2 orgPosition;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Text> main_word;
    std::vector<SubWord> sub_words;
    // Indexed by process type minus one: check is 0, discuss 1, ask 2.
    std::vector<Engine::Ref<DetectiveDeductionSubWordView>> sub_word_details;

    // Null before Bind has found the button, or if its transform is not a RectTransform.
    Engine::RectTransform* buttonRect() const {
        return button.Get() ? dynamic_cast<Engine::RectTransform*>(button->transform()) : nullptr;
    }

    void Bind() {
        // A second run would append again, turning five slots into ten and three process views
        // into six.
        if (bound_) return;
        bound_ = true;
        Engine::GameObject* root = gameObject();
        animator = root->GetOrAddComponent<Engine::Animator>();
        canvasGroup = root->GetOrAddComponent<Engine::CanvasGroup>();
        button = PanelParts::Get<Engine::Button>(root, "button");
        button->gameObject()->GetOrAddComponent<Engine::RectTransform>();
        main_word = PanelParts::Get<Engine::Text>(root, "button/main_word");
        Engine::GameObject* slots = PanelParts::Get<Engine::GameObject>(root, "sub_words");
        // Default slots are requested only when the layout has none, so a layout with three keeps
        // three. The results are dropped because the next loop reads the slots as children.
        if (slots->transform()->childCount() == 0)
            for (int i = 1; i <= kDefaultSlots; ++i) PanelParts::Get<Engine::GameObject>(slots, "sub_word_" + std::to_string(i));
        for (std::size_t i = 0; i < slots->transform()->childCount(); ++i) {
            Engine::GameObject* slot = slots->transform()->GetChild(i)->gameObject();
            sub_words.push_back({PanelParts::Get<Engine::GameObject>(slot, "line"), PanelParts::Get<Engine::Text>(slot, "text")});
        }
        for (int type = 1; type <= kProcessTypes; ++type)
            sub_word_details.emplace_back(
                PanelParts::Get<DetectiveDeductionSubWordView>(root, "processes/process_" + std::to_string(type)));
        // Fills each process view now, so its fields are usable before its own Awake, which then
        // returns early.
        for (auto& detail : sub_word_details) detail->Bind();
    }

protected:
    void Awake() override { Bind(); }
    bool WantsFrameUpdates() const override { return false; }

private:
    bool bound_ = false;
};

}  // namespace Norvane
