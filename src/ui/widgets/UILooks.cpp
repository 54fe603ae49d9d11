/*
 * Fades objects by tweening the alpha of a CanvasGroup, added when the object has none, and
 * recolours button images. Both fade directions use the same tween id for an object, so starting
 * one ends the other.
 */
#include "ui/widgets/UILooks.h"

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "ui/widgets/UIChildren.h"

#include <fmt/format.h>

namespace Norvane {

using Engine::GameObject;
using Engine::Transform;

namespace {

// The address in the id keeps the fades of different objects apart.
std::string FadeId(const GameObject* go) { return fmt::format("UILooks.Fade.{}", static_cast<const void*>(go)); }

}  // namespace

void UILooks::PanelFadeIn(GameObject* object) {
    if (!object) return;
    auto* group = object->GetOrAddComponent<Engine::CanvasGroup>();
    object->SetActive(true);
    // A fade-out still running would hide the object after this fade-in; it is ended first.
    Engine::Tweens::Kill(FadeId(object));
    // Starts from 0 even when the fade-out just ended had left the object half visible.
    group->SetAlpha(0);
    // The tween can outlast the group, so its callbacks test this reference before each use.
    Engine::Ref<Engine::CanvasGroup> ref = group;
    Engine::Tweens::To([ref] { return ref ? ref->alpha() : 0.0f; },
                       [ref](float v) {
                           if (ref) ref->SetAlpha(v);
                       },
                       1.0f, FadeDuration)
        .SetTarget(object)
        .SetId(FadeId(object));
}

void UILooks::PanelFadeOut(GameObject* object) {
    if (!object) return;
    auto* group = object->GetOrAddComponent<Engine::CanvasGroup>();
    // A fade-in left running would keep raising the alpha that this fade lowers.
    Engine::Tweens::Kill(FadeId(object));
    Engine::Ref<Engine::CanvasGroup> ref = group;
    Engine::Ref<GameObject> go = object;
    // Starts at the present alpha: an object caught at 0.4 goes from 0.4 to 0 without a jump.
    Engine::Tweens::To([ref] { return ref ? ref->alpha() : 0.0f; },
                       [ref](float v) {
                           if (ref) ref->SetAlpha(v);
                       },
                       0.0f, FadeDuration)
        .SetTarget(object)
        .SetId(FadeId(object))
        .OnComplete([go] {
            if (go) go->SetActive(false);
        });
}

void UILooks::UpdateBtnState(Transform* transform, bool valid) {
    if (!transform) return;
    // SetColor replaces the colour outright, so `valid` gives white and does not bring back an
    // earlier tint.
    for (Engine::Image* img : transform->gameObject()->GetComponentsInChildren<Engine::Image>(false))
        img->SetColor(valid ? Engine::Color::white() : Engine::Color::black());
    UIChildren::FixLayoutGroup(transform->gameObject());
}

}  // namespace Norvane
