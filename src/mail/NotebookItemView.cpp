#include "mail/NotebookItemView.h"

#include "engine/ComponentTypes.h"
#include "engine/Finder.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Norvane {

void NotebookItemView::RegisterType() {
    if (!Engine::ComponentTypes::Has(kTypeName)) Engine::ComponentTypes::Add<NotebookItemView>(kTypeName);
}

void NotebookItemView::Awake() {
    Engine::GameObject* root = gameObject();
    title_ = Engine::Find<Engine::Text>(root, "title");
    name_ = Engine::Find<Engine::Image>(root, "name");
    detail_ = Engine::Find<Engine::Text>(root, "detail/text");
    fog_ = Engine::Find<Engine::RectTransform>(root, "fog");
    button_ = Engine::Find<Engine::Button>(root, "button");
}

void NotebookItemView::OnDestroy() {
    Engine::Tweens::KillTarget(transform());
    if (auto* f = fog_.Get()) Engine::Tweens::KillTarget(f);
}

Engine::Text* NotebookItemView::title() const { return title_.Get(); }
Engine::Image* NotebookItemView::name() const { return name_.Get(); }
Engine::Text* NotebookItemView::detail() const { return detail_.Get(); }
Engine::RectTransform* NotebookItemView::fog() const { return fog_.Get(); }
Engine::Button* NotebookItemView::button() const { return button_.Get(); }

}  // namespace Norvane
