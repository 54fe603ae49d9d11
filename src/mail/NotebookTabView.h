#pragma once
// One tab of the notebook: the document's title, a marker for unread tips, the highlight of the
// selected tab, the picture that flies to the page when selected and the button.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace Engine

namespace Norvane {

struct NoteDocument;

class NotebookTabView : public Engine::Component {
public:
    static constexpr const char* kTypeName = "NotebookTabView";
    static void RegisterType();

    const NoteDocument* document = nullptr;

    Engine::GameObject* place_holder() const;
    Engine::Text* place_holder_title() const;
    Engine::Text* title() const;
    Engine::RectTransform* normal() const;
    Engine::GameObject* hint() const;
    Engine::GameObject* light() const;
    Engine::Button* button() const;
    // Both titles.
    void SetTitles(const std::string& text);

protected:
    void Awake() override;
    bool WantsFrameUpdates() const override { return false; }

private:
    Engine::Ref<Engine::GameObject> place_holder_, hint_, light_;
    Engine::Ref<Engine::Text> place_holder_title_, title_;
    Engine::Ref<Engine::RectTransform> normal_;
    Engine::Ref<Engine::Button> button_;
};

}  // namespace Norvane
