/*
 * Looks up a card's parts by their template paths when the card awakes, and keeps them as
 * references that the accessors read. The panel fills the card through those accessors and checks
 * most of them for null.
 */
#include "mail/NotebookItemView.h"

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

void NotebookItemView::RegisterType() {
    // The check lets this be called more than once.
    if (!Engine::ComponentTypes::Has(kTypeName)) Engine::ComponentTypes::Add<NotebookItemView>(kTypeName);
}

void NotebookItemView::Awake() {
    Engine::GameObject* root = gameObject();
    // The paths have to match the names in the notebook's template.
    title_ = PanelParts::Get<Engine::Text>(root, "title");
    name_ = PanelParts::Get<Engine::Image>(root, "name");
    detail_ = PanelParts::Get<Engine::Text>(root, "detail/text");
    fog_ = PanelParts::Get<Engine::RectTransform>(root, "fog");
    button_ = PanelParts::Get<Engine::Button>(root, "button");
}

void NotebookItemView::OnDestroy() {
    // Tweens on the card or its fog would otherwise go on with a target that is being destroyed.
    Engine::Tweens::KillTarget(transform());
    if (auto* f = fog_.Get()) Engine::Tweens::KillTarget(f);
}

Engine::Text* NotebookItemView::title() const { return title_.Get(); }
Engine::Image* NotebookItemView::name() const { return name_.Get(); }
Engine::Text* NotebookItemView::detail() const { return detail_.Get(); }
Engine::RectTransform* NotebookItemView::fog() const { return fog_.Get(); }
Engine::Button* NotebookItemView::button() const { return button_.Get(); }

}  // namespace Norvane
