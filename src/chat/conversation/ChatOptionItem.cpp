/*
 * Finds an answer button's parts on first use and applies the chooser's orders to them. The public
 * calls go through Bind first, so they can come in any order.
 */
#include "chat/conversation/ChatOptionItem.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

void ChatOptionItem::Bind() {
    // A bound button ends the search; while none is found, each call searches again.
    if (itemBtn_) return;
    Engine::GameObject* go = gameObject();
    Engine::GameObject* child = PanelParts::Find<Engine::GameObject>(go, "itemBtn");
    itemBtn_ = child ? PanelParts::Get<Engine::Button>(child, "") : go->GetOrAddComponent<Engine::Button>();
    storyDesc_ = PanelParts::Get<Engine::Text>(go, "storyDesc");
}

void ChatOptionItem::Init() {
    Bind();
    if (Engine::Button* b = itemBtn_.Get()) b->SetInteractable(true);
}

void ChatOptionItem::SetData(bool shown, const std::string& text) {
    Bind();
    gameObject()->SetActive(shown);
    // A hidden item keeps its old text and button state until it is shown again.
    if (!shown) return;
    if (Engine::Button* b = itemBtn_.Get()) b->SetInteractable(true);
    if (Engine::Text* t = storyDesc_.Get()) t->SetText(text);
}

void ChatOptionItem::OnClick(bool selected) {
    Bind();
    // The chosen item, selected being true, gets a button that can't be pressed again.
    if (Engine::Button* b = itemBtn_.Get()) b->SetInteractable(!selected);
}

Engine::Button* ChatOptionItem::itemBtn() const { return itemBtn_.Get(); }
Engine::Text* ChatOptionItem::storyDesc() const { return storyDesc_.Get(); }

}  // namespace Norvane
