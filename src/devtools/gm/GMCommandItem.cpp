/*
 * Builds and drives one command row. MakeTemplate creates the parts, Bind finds them in a row and
 * hooks the two taps, and InitData stores a command and writes the labels. Bind is tried from both
 * Awake and InitData, and bound_ keeps it from hooking the taps again once it has succeeded.
 */
#include "devtools/gm/GMCommandItem.h"

#include "ui/panels/PanelParts.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/widgets/UIInput.h"

namespace Norvane {
GMCommandItem* GMCommandItem::MakeTemplate(Engine::GameObject* row) {
    if (!row) return nullptr;
    // The help text is a button: the control first, so its text takes the taps.
    PanelParts::Get<Engine::Button>(row, "text");
    PanelParts::Get<Engine::Text>(row, "text");
    Engine::InputField* field = PanelParts::Get<Engine::InputField>(row, "commandInput");
    // A field that already has its text component keeps it.
    if (field && !field->textComponent())
        field->SetTextComponent(PanelParts::Get<Engine::Text>(row, "commandInput/Text"));
    PanelParts::Get<Engine::Button>(row, "commandButton");
    PanelParts::Get<Engine::Text>(row, "commandButton/btn_label");
    return row->GetOrAddComponent<GMCommandItem>();
}

void GMCommandItem::Awake() { Bind(); }

void GMCommandItem::Bind() {
    if (bound_) return;
    Engine::GameObject* root = gameObject();
    text = PanelParts::Get<Engine::Text>(root, "text");
    commandInput = PanelParts::Get<Engine::InputField>(root, "commandInput");
    commandButton = PanelParts::Get<Engine::Button>(root, "commandButton");
    btn_label = PanelParts::Get<Engine::Text>(root, "commandButton/btn_label");
    // Leaving bound_ false lets the Bind call in InitData try again once the children exist.
    if (!commandButton && !text) return;  // the parts come with the copy's children
    bound_ = true;
    UIInput::AddOnClickEvent(commandButton.Get(), this, [this] { OnItemClick(); });
    UIInput::AddOnClickEvent(PanelParts::Get<Engine::Button>(root, "text"), this, [this] { OnHelpClick(); });
}

void GMCommandItem::InitData(const CommonGMCommand& command) {
    Bind();
    // The row holds its own copy. The tap handlers read Command when they run, so a row given
    // another command needs no new hooks.
    Command = command;
    if (Engine::Text* label = text.Get()) label->SetText(command.desc);
    if (Engine::Text* label = btn_label.Get()) label->SetText("执行");
}

void GMCommandItem::OnItemClick() {
    if (!Command.callback) return;
    // A row without an input field still runs its command, with an empty string.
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
