#include "devtools/gm/GMCommandItem.h"

#include "ui/panels/PanelParts.h"
#include "engine/Finder.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/widgets/UIInput.h"

namespace Norvane {
namespace {

// The part at `path` below the row with a T on it, made where the row lacks either.
template <class T>
T* Part(Engine::GameObject* row, std::string_view path) {
    Engine::GameObject* go = PanelParts::Get<Engine::GameObject>(row, path);
    return go ? go->GetOrAddComponent<T>() : nullptr;
}

}  // namespace

GMCommandItem* GMCommandItem::MakeTemplate(Engine::GameObject* row) {
    if (!row) return nullptr;
    Part<Engine::Text>(row, "text");
    Part<Engine::Button>(row, "text");
    Engine::InputField* field = Part<Engine::InputField>(row, "commandInput");
    if (field && !field->textComponent()) field->SetTextComponent(Part<Engine::Text>(row, "commandInput/Text"));
    Part<Engine::Button>(row, "commandButton");
    Part<Engine::Text>(row, "commandButton/btn_label");
    return row->GetOrAddComponent<GMCommandItem>();
}

void GMCommandItem::Awake() { Bind(); }

void GMCommandItem::Bind() {
    if (bound_) return;
    Engine::GameObject* root = gameObject();
    text = Engine::Find<Engine::Text>(root, "text");
    commandInput = Engine::Find<Engine::InputField>(root, "commandInput");
    commandButton = Engine::Find<Engine::Button>(root, "commandButton");
    btn_label = Engine::Find<Engine::Text>(root, "commandButton/btn_label");
    if (!commandButton && !text) return;  // the parts come with the copy's children
    bound_ = true;
    UIInput::AddOnClickEvent(commandButton.Get(), this, [this] { OnItemClick(); });
    UIInput::AddOnClickEvent(Engine::Find<Engine::Button>(root, "text"), this, [this] { OnHelpClick(); });
}

void GMCommandItem::InitData(const CommonGMCommand& command) {
    Bind();
    Command = command;
    if (Engine::Text* label = text.Get()) label->SetText(command.desc);
    if (Engine::Text* label = btn_label.Get()) label->SetText("执行");
}

void GMCommandItem::OnItemClick() {
    if (!Command.callback) return;
    Command.callback(commandInput ? commandInput->text() : std::string());
}

void GMCommandItem::OnHelpClick() {
    if (!Command.help.empty()) MessageBox::Show("命令提示", Command.help);
}

void GMCommandItem::Clear() {
    text = nullptr;
    commandInput = nullptr;
    commandButton = nullptr;
    btn_label = nullptr;
}

}  // namespace Norvane
