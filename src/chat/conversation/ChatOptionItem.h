#pragma once
// One answer button of the answer chooser: its button ("itemBtn", on the object itself when the
// template has no such child) and its text ("storyDesc"). A chosen answer's button is disabled
// (its selected look).
#include "engine/Component.h"
#include "engine/Ref.h"

#include <string>

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Norvane {

class ChatOptionItem : public Engine::Component {
public:
    // Binds the parts (once) and enables the button.
    void Init();
    // Shown or hidden; when shown the button is enabled and the text set.
    void SetData(bool shown, const std::string& text);
    // The chosen item's button is disabled, the others enabled.
    void OnClick(bool selected);

    Engine::Button* itemBtn() const;
    Engine::Text* storyDesc() const;

protected:
    bool WantsFrameUpdates() const override { return false; }

private:
    void Bind();
    Engine::Ref<Engine::Button> itemBtn_;
    Engine::Ref<Engine::Text> storyDesc_;
};

}  // namespace Norvane
