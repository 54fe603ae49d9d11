/*
 * Switches an icon between chosen and unchosen and moves it by tweens to the place and size of
 * another rect. VisitProperties supplies the paths that Awake turns into objects, so the
 * properties must be filled before Awake. TransformToReference remembers its target, and SetActive
 * scales an unchosen icon back to it.
 */
#include "mainscreen/MainCharacterIconView.h"

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Norvane {

void MainCharacterIconView::RegisterType() {
    if (!Engine::ComponentTypes::Has(kTypeName)) Engine::ComponentTypes::Add<MainCharacterIconView>(kTypeName);
}

void MainCharacterIconView::VisitProperties(Engine::PropertyVisitor& v) {
    v.Field("selection_bg", selectionBgPath_);
    v.Field("locked", lockedPath_);
    v.Field("hint", hintPath_);
    v.Field("selection_border", selectionBorderPath_);
    v.Field("button", buttonPath_);
    v.Field("bg_name", bgNamePath_);
}

void MainCharacterIconView::Awake() {
    auto find = [this](const std::string& path) -> Engine::GameObject* {
        // A part without a path, or whose path finds nothing, stays null.
        if (path.empty()) return nullptr;
        Engine::Transform* t = transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    };
    rectTransform = dynamic_cast<Engine::RectTransform*>(transform());
    canvasGroup = GetComponent<Engine::CanvasGroup>();
    // A part that is already set is kept; the path only fills a gap.
    if (!selection_bg) selection_bg = find(selectionBgPath_);
    if (!locked) locked = find(lockedPath_);
    if (!hint) hint = find(hintPath_);
    if (!selection_border) selection_border = find(selectionBorderPath_);
    if (!button)
        if (auto* go = find(buttonPath_)) button = go->GetComponent<Engine::Button>();
    if (!bg_name) bg_name = find(bgNamePath_);
    if (!reference) reference = rectTransform;
}

void MainCharacterIconView::SetActive(bool active, float time) {
    // Later siblings are drawn on top, so the chosen icon is not covered by its neighbours.
    if (active) transform()->SetAsLastSibling();
    if (auto* bg = selection_bg.Get()) bg->SetActive(active);
    if (auto* border = selection_border.Get()) border->SetActive(active);
    const Engine::RectTransform* ref = reference.Get();
    const float scale = active ? kChosenScale : (ref ? ref->localScale().x : 1.0f);
    Engine::Tweens::LocalScale(transform(), scale, time);
}

void MainCharacterIconView::TransformToReference(Engine::RectTransform* target, float time) {
    // Stored even when null: SetActive(false) then scales to 1.
    reference = target;
    if (!target) return;
    Engine::Tweens::LocalScale(transform(), target->localScale(), time);
    if (auto* rect = rectTransform.Get()) {
        // The tween may outlast the icon, so its functions hold a Ref and check it on each call.
        Engine::Ref<Engine::RectTransform> self(rect);
        Engine::Tweens::To([self] { return self ? self->anchoredPosition() : Engine::Vector2{}; },
                           [self](Engine::Vector2 p) {
                               if (auto* r = self.Get()) r->SetAnchoredPosition(p);
                           },
                           target->anchoredPosition(), time)
            .SetTarget(rect);
    }
}

}  // namespace Norvane
