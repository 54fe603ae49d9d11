/*
 * Binds a checkpoint node's widgets, shows its state and logs a line when it is clicked. InitUI
 * stores the data and binds the parts by name, RegisterUIEvent hangs OnNodeClick on the bound
 * button, and InitView maps a state number to what is shown. ClearUIComponents drops the widget
 * references again.
 */
#include "ui/dialogs/CheckPointNode.h"

#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

namespace {

// The first character of a UTF-8 text (a whole code point, never half of one).
std::string FirstCharacter(const std::string& text) {
    if (text.empty()) return {};
    const auto lead = static_cast<unsigned char>(text[0]);
    // The lead byte's high bits tell the length: 0xE5 shifted right by four is 0xE, so three
    // bytes.
    std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    // A character cut off by the end of the text gives an empty string.
    if (length > text.size()) return {};
    for (std::size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return {};
    return text.substr(0, length);
}

}  // namespace

void CheckPointNode::Bind() {
    Engine::GameObject* go = gameObject();
    bgImage = PanelParts::Get<Engine::Image>(go, "bgImage");
    redImage = PanelParts::Get<Engine::Image>(go, "redImage");
    titleText = PanelParts::Get<Engine::Text>(go, "titleText");
    nodeButton = PanelParts::Get<Engine::Button>(go, "nodeButton");
}

void CheckPointNode::InitUI(const UIDataPtr& data) {
    mData = UIData::As<CheckPointNodeData>(data);
    Bind();
}

void CheckPointNode::RegisterUIEvent() {
    UIInput::AddOnClickEvent(nodeButton, this, [this] { OnNodeClick(); });
}

void CheckPointNode::ClearUIComponents() {
    bgImage = nullptr;
    redImage = nullptr;
    titleText = nullptr;
    nodeButton = nullptr;
}

void CheckPointNode::InitView(int type) {
    // An empty redImage stands for parts that are not bound, so a call before InitUI or after
    // ClearUIComponents binds them itself.
    if (!redImage) Bind();
    switch (static_cast<CheckPointNodeType>(type)) {
        case CheckPointNodeType::NOTACTIVE: gameObject()->SetActive(false); break;
        case CheckPointNodeType::ACTIVEUNREADED: redImage->gameObject()->SetActive(true); break;
        case CheckPointNodeType::ACTIVEREADED: redImage->gameObject()->SetActive(false); break;
        default: break;
    }
}

std::string CheckPointNode::ClickLine() const {
    // A title of "三号" gives "开始三关卡"; without a title the line is "开始关卡".
    return "开始" + FirstCharacter(titleText ? titleText->text() : std::string()) + "关卡";
}

void CheckPointNode::OnNodeClick() { Engine::Log::Info("{0}", ClickLine()); }

NORVANE_REGISTER_PANEL(CheckPointNode)

}  // namespace Norvane
