/*
 * Computes a graphic's visible colour and runs its cross-fades, which move only tint_ and leave
 * color_ alone. Both fade calls build a full target colour and hand it to StartFade, which keeps
 * at most one tween at work.
 */
#include "engine/ui/Graphic.h"

#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

Graphic::~Graphic() = default;

// Null when the object's transform is not a RectTransform, so callers must check.
RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Canvas* Graphic::canvas() const { return Canvas::Of(gameObject()); }

void Graphic::StartFade(Color target, float duration, bool ignoreTimeScale) {
    fade_.Kill();
    // Written as a negation so that a NaN duration also sets the tint at once.
    if (!(duration > 0)) {
        tint_ = target;
        return;
    }
    // The tween may outlive the graphic, so its callbacks hold a Ref and do nothing once it is
    // gone.
    Ref<Graphic> self = this;
    fade_ = Tweens::To([self] { return self ? self->tint_ : Color::white(); },
                       [self](Color c) {
                           if (auto* g = self.Get()) g->tint_ = c;
                       },
                       target, duration)
                .SetEase(Ease::Linear)
                .SetUpdate(ignoreTimeScale)
                .SetTarget(this);
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    // Takes the alpha of this moment: an alpha fade stopped halfway at 0.4 stays at 0.4.
    if (!useAlpha) target.a = tint_.a;
    StartFade(target, duration, ignoreTimeScale);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    Color target = tint_;
    target.a = alpha;
    StartFade(target, duration, ignoreTimeScale);
}

Color Graphic::visibleColor() const {
    float groupAlpha = CanvasGroup::EffectiveAlpha(gameObject());
    return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a * groupAlpha};
}

void Graphic::VisitProperties(PropertyVisitor& v) {
    v.Field("color", color_);
    v.Field("raycastTarget", raycastTarget_);
    v.Field("material", material_);
}

}  // namespace Engine
