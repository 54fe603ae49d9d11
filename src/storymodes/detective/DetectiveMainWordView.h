#pragma once
// One main word of the case board: its cleared and uncleared looks, lock mark, name, tag, the
// connector to its found sub-words, the sub-word template, where its detail box sits, and the
// two facts the deduce button reads (`unlock`, `clear`).
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/media/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "storymodes/detective/DetectiveSubWordView.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

struct DetectiveNode;

class DetectiveMainWordView : public Engine::Component {
public:
    static constexpr const char* kTypeName = "DetectiveMainWordView";

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Ref<Engine::GameObject> bg_1, bg_2, locked, line;
    Engine::Ref<Engine::Text> text, tag;
    Engine::Ref<DetectiveSubWordView> sub_word_temple;
    Engine::Ref<Engine::Transform> detail_reference;
    Engine::Ref<Engine::Button> button;
    const DetectiveNode* data = nullptr;
    bool clear = false;
    bool unlock = false;

    // The object around the tag text, shown unless the tag is "-1".
    Engine::GameObject* tagBackground() const {
        Engine::Text* t = tag.Get();
        return t && t->transform()->parent() ? t->transform()->parent()->gameObject() : nullptr;
    }

    void Bind() {
        if (bound_) return;
        bound_ = true;
        Engine::GameObject* root = gameObject();
        animator = root->GetOrAddComponent<Engine::Animator>();
        rectTransform = root->GetOrAddComponent<Engine::RectTransform>();
        bg_1 = PanelParts::Get<Engine::GameObject>(root, "bg_1");
        bg_2 = PanelParts::Get<Engine::GameObject>(root, "bg_2");
        locked = PanelParts::Get<Engine::GameObject>(root, "locked");
        line = PanelParts::Get<Engine::GameObject>(root, "line");
        text = PanelParts::Get<Engine::Text>(root, "text");
        tag = PanelParts::Get<Engine::Text>(root, "tag_bg/tag");
        sub_word_temple = PanelParts::Get<DetectiveSubWordView>(root, "sub_words/sub_word_temple");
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
