#pragma once
// The reader's side bar of found events: the bar (open at anchored x 0, closed at 465) with its
// handle, counter, not-found note and group container, and the full-screen cover that closes it.
//
// Parts by path below this object: "cover" (a Button with a CanvasGroup), "bar", "bar/handle",
// "bar/not_find", "bar/total_text", "bar/groups" (a vertical layout) with the group template
// "bar/groups/side_bar_group_temple".
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class RectTransform;
class Text;
}  // namespace Engine

namespace Norvane {

class DreamSideView : public Engine::Component {
public:
    static constexpr const char* kTypeName = "DreamSideView";
    static void RegisterType();

    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Ref<Engine::Button> cover;
    Engine::Ref<Engine::CanvasGroup> coverCanvasGroup;
    Engine::Ref<Engine::GameObject> not_find;
    Engine::Ref<Engine::Text> total_text;
    Engine::Ref<Engine::GameObject> side_bar_group_temple;
    Engine::Ref<Engine::Button> handle;
    Engine::Ref<Engine::RectTransform> VerticalLayout;

    // Finds the parts (once).
    void Bind();
    // The cover hidden, transparent and without its button.
    void ResetCover();

protected:
    void Awake() override { Bind(); }
    bool WantsFrameUpdates() const override { return false; }
};

}  // namespace Norvane
