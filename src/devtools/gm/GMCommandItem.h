#pragma once
// One row of the GM command list: the command's label (a tap on it shows the command's hint in a
// box titled "命令提示", when it has one), an input field and the run button ("执行"), which runs
// the command with the field's text.
#include "devtools/gm/CommonGMCommand.h"
#include "engine/Component.h"
#include "engine/Ref.h"

#include <string>

namespace Engine {
class Button;
class InputField;
class Text;
}  // namespace Engine

namespace Norvane {

class GMCommandItem : public Engine::Component {
public:
    static constexpr const char* TypeName = "Norvane.GMCommandItem";

    CommonGMCommand Command;
    Engine::Ref<Engine::Text> text;
    Engine::Ref<Engine::InputField> commandInput;
    Engine::Ref<Engine::Button> commandButton;
    Engine::Ref<Engine::Text> btn_label;

    // Makes the row's parts below `row` (label, field, button) where they are missing.
    static GMCommandItem* MakeTemplate(Engine::GameObject* row);

    void InitData(const CommonGMCommand& command);
    void OnItemClick();
    void OnHelpClick();
    void Clear();
    std::string ComponentName() const { return "GMCommandItem"; }

protected:
    void Awake() override;
    void OnDestroy() override { Clear(); }
    bool WantsFrameUpdates() const override { return false; }

private:
    void Bind();
    bool bound_ = false;
};

}  // namespace Norvane
