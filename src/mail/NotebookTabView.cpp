/*
 * Finds the parts of one notebook tab when the component awakes and hands them out as plain
 * pointers. The tab decides nothing itself: its owner sets the titles, hint and highlight through
 * these accessors.
 */
#include "mail/NotebookTabView.h"

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/panels/PanelParts.h"

#include <string>

namespace Norvane {

// The check lets this be called repeatedly without adding the type twice.
void NotebookTabView::RegisterType() {
    if (!Engine::ComponentTypes::Has(kTypeName)) Engine::ComponentTypes::Add<NotebookTabView>(kTypeName);
}

// The paths must match the names in the tab's object tree. The second title sits inside
// place_holder, so it moves with that object when it flies.
void NotebookTabView::Awake() {
    Engine::GameObject* root = gameObject();
    place_holder_ = PanelParts::Get<Engine::Transform>(root, "place_holder")->gameObject();
    place_holder_title_ = PanelParts::Get<Engine::Text>(root, "place_holder/place_holder_title");
    title_ = PanelParts::Get<Engine::Text>(root, "title");
    normal_ = PanelParts::Get<Engine::RectTransform>(root, "normal");
    hint_ = PanelParts::Get<Engine::Transform>(root, "hint")->gameObject();
    light_ = PanelParts::Get<Engine::Transform>(root, "light")->gameObject();
    button_ = PanelParts::Get<Engine::Button>(root, "button");
}

// Both labels carry the same text, so the flying picture matches the tab. Each is checked
// separately: if one is gone, the other is still updated.
void NotebookTabView::SetTitles(const std::string& text) {
    if (auto* t = place_holder_title_.Get()) t->SetText(text);
    if (auto* t = title_.Get()) t->SetText(text);
}

Engine::GameObject* NotebookTabView::place_holder() const { return place_holder_.Get(); }
Engine::Text* NotebookTabView::place_holder_title() const { return place_holder_title_.Get(); }
Engine::Text* NotebookTabView::title() const { return title_.Get(); }
Engine::RectTransform* NotebookTabView::normal() const { return normal_.Get(); }
Engine::GameObject* NotebookTabView::hint() const { return hint_.Get(); }
Engine::GameObject* NotebookTabView::light() const { return light_.Get(); }
Engine::Button* NotebookTabView::button() const { return button_.Get(); }

}  // namespace Norvane
