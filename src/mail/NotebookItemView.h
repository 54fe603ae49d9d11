#pragma once
// One tip card of the notebook: title, the character icon, the text, the fog area that covers an
// unread tip and the button that reveals it. Destroying a card stops the tweens of the card and
// of its fog area.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Norvane {

struct NoteTip;

class NotebookItemView : public Engine::Component {
public:
    static constexpr const char* kTypeName = "NotebookItemView";
    static void RegisterType();

    const NoteTip* data = nullptr;

    Engine::Text* title() const;
    Engine::Image* name() const;
    Engine::Text* detail() const;
    Engine::RectTransform* fog() const;
    Engine::Button* button() const;

protected:
    void Awake() override;
    void OnDestroy() override;
    bool WantsFrameUpdates() const override { return false; }

private:
    Engine::Ref<Engine::Text> title_, detail_;
    Engine::Ref<Engine::Image> name_;
    Engine::Ref<Engine::RectTransform> fog_;
    Engine::Ref<Engine::Button> button_;
};

}  // namespace Norvane
