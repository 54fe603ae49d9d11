/*
 * Drives two endless UI motions: an image whose alpha falls and rises frame by frame, and a tip
 * that a yoyo tween moves between -20 and -5. The pulse keeps its own colour and writes it whole
 * to the image, so a colour set on the image elsewhere lasts only until the next update. The bob's
 * tween lives from OnEnable to OnDisable.
 */
#include "ui/screen/ImageBreath.h"

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/screen/TipsFloatLoop.h"

namespace Norvane {

ENGINE_REGISTER_COMPONENT_AS(ImageBreath, "Norvane.ImageBreath")
ENGINE_REGISTER_COMPONENT_AS(TipsFloatLoop, "Norvane.TipsFloatLoop")

void ImageBreath::Start() {
    if (!image) image = GetComponent<Engine::Image>();
    // A zero or negative time would divide by zero: such an image switches at once.
    speed = time > 0 ? 255.0f / time : 255.0f * 1e6f;
}

void ImageBreath::Update() {
    // The two 255s cancel out, leaving deltaTime / time: with time 2, a frame of 1/64 s gives
    // 1/128.
    float step = Engine::Time::deltaTime() * speed / 255.0f;
    if (fadeIn) {
        color.a += step;
        if (color.a >= 1) {
            color.a = 1;
            fadeIn = false;
        }
    } else {
        color.a -= step;
        if (color.a <= 0) {
            color.a = 0;
            fadeIn = true;
        }
    }
    if (Engine::Image* img = image.Get()) img->SetColor(color);
}

void ImageBreath::VisitProperties(Engine::PropertyVisitor& visitor) {
    visitor.Field("time", time);
    visitor.Field("color", color);
    visitor.Field("fadeIn", fadeIn);
}

void TipsFloatLoop::OnEnable() {
    auto* rect = dynamic_cast<Engine::RectTransform*>(transform());
    if (!rect) return;
    Engine::Vector2 p = rect->anchoredPosition();
    // Set before the tween is made, because the getter supplies its starting height.
    rect->SetAnchoredPosition({p.x, -20});
    Engine::Ref<Engine::RectTransform> ref = rect;
    tweener = Engine::Tweens::To([ref] { return ref ? ref->anchoredPosition().y : 0.0f; },
                                 [ref](float y) {
                                     if (ref) ref->SetAnchoredPosition({ref->anchoredPosition().x, y});
                                 },
                                 -5.0f, 1.0f)
                  .SetLoops(-1, Engine::LoopType::Yoyo)
                  .SetTarget(this);
}

// Every enable makes a new endless tween, so the old one has to end here.
void TipsFloatLoop::OnDisable() { tweener.Kill(); }

}  // namespace Norvane
