#include "ui/panels/PanelParts.h"

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/atlas/AtlasManager.h"

namespace Norvane {

void PanelParts::Made(Engine::Component* part) {
    // The cast gives null for parts that are not graphics, and those are left alone.
    auto* graphic = dynamic_cast<Engine::Graphic*>(part);
    // Its taps would reach a control on its object or above it; elsewhere it would only cover others.
    if (graphic && !graphic->gameObject()->GetComponentInParent<Engine::Selectable>(true)) graphic->SetRaycastTarget(false);
}

void PanelParts::SetShown(Engine::GameObject* go, bool shown) {
    // SetActive is called only on a real change, so a screen may repeat the same state on each
    // refresh.
    if (go && go->activeSelf() != shown) go->SetActive(shown);
}

void PanelParts::SetShown(Engine::Component* part, bool shown) {
    if (part) SetShown(part->gameObject(), shown);
}

void PanelParts::SetText(Engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

void PanelParts::SetAtlasSprite(Engine::Image* image, const std::string& spriteName) {
    if (!image) return;
    AtlasManager* atlas = AtlasManager::Instance();
    // Without an AtlasManager the sprite is null as well, and the name is then set without a size.
    auto sprite = atlas ? atlas->GetIconByName(spriteName) : nullptr;
    if (sprite) image->SetSprite(sprite->name, sprite->size);
    else image->SetSprite(spriteName);
}

void PanelParts::SetAtlasIcon(Engine::Image* image, int iconId, bool nativeSize) {
    if (!image) return;
    AtlasManager* atlas = AtlasManager::Instance();
    auto sprite = atlas ? atlas->GetIconById(iconId) : nullptr;
    // Returns before SetNativeSize too, so neither picture nor size changes.
    if (!sprite) return;
    image->SetSprite(sprite->name, sprite->size);
    if (nativeSize) image->SetNativeSize();
}

Engine::LoopListView* PanelParts::List(Engine::Component* owner, std::string_view path, Engine::Vector2 size) {
    Engine::GameObject* root = owner ? owner->gameObject() : nullptr;
    if (!root) return nullptr;
    // Has to be asked before Get, which creates the missing object and would make the answer
    // false.
    const bool made = Engine::FindChild(root, path) == nullptr;
    auto* rect = Get<Engine::RectTransform>(root, path);
    // Only a list made here gets `size`; one from the template keeps its own rectangle.
    if (made && rect) rect->SetSizeDelta(size);
    // The object exists by now, so this adds the list component if it is missing and returns it.
    return Get<Engine::LoopListView>(root, path);
}

// Lets the HasRow template in the header reach the list's object while LoopListView is only
// declared there.
Engine::GameObject* PanelParts::ListObject(Engine::LoopListView* list) { return list ? list->gameObject() : nullptr; }

// The row is made as a child of the list but not yet registered. RowTemplate checks the list for
// null beforehand, then adds the row type and runs the builder.
Engine::GameObject* PanelParts::MakeRow(Engine::LoopListView* list, const std::string& name, Engine::Vector2 size) {
    Engine::GameObject* row = Engine::GameObject::Create(name, list->gameObject());
    row->AddComponent<Engine::RectTransform>()->SetSizeDelta(size);
    row->AddComponent<Engine::Image>();
    row->AddComponent<Engine::Button>();
    return row;
}

// Called after the builder has run, so the list receives a row with its parts in place.
void PanelParts::AddRowTemplate(Engine::LoopListView* list, Engine::GameObject* row) { list->AddItemTemplate(row); }

Engine::Image* PanelParts::ImageOf(Engine::Button* button) {
    if (!button) return nullptr;
    return button->gameObject()->GetOrAddComponent<Engine::Image>();
}

}  // namespace Norvane
