#pragma once
// One reply button of the dialogue phone's message screen. It has no behaviour of its own: the
// player fills its label, sizes it to the text and binds its button.
//
// Template values (paths below the entry): "text", "button" (empty: the entry's own object).
#include "engine/Component.h"
#include "engine/Ref.h"

#include <string>

namespace Engine {
class Button;
class RectTransform;
class Text;
}  // namespace Engine

namespace Norvane {

class SDPMessageSelectionItemView : public Engine::Component {
public:
    static constexpr const char* kTypeName = "SDPMessageSelectionItemView";

    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Ref<Engine::Text> text;
    Engine::Ref<Engine::Button> button;

    void Bind();
    void VisitProperties(Engine::PropertyVisitor& v) override;

protected:
    void Awake() override { Bind(); }
    bool WantsFrameUpdates() const override { return false; }

private:
    std::string textPath_ = "text", buttonPath_;
    bool bound_ = false;
};

}  // namespace Norvane
