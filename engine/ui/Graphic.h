#pragma once
// Base of everything a canvas draws (Image, RawImage, Text). A graphic has a colour, a material
// name and raycastTarget: whether the pointer hits it. Nothing is drawn, but the values are
// what a player would see: the colour times the cross-fade tint (which button transitions and
// fades move) times the alpha of the canvas groups above.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Tween.h"

#include <string>

namespace Engine {

class Canvas;
class PropertyVisitor;
class RectTransform;
class UiCamera;

class Graphic : public Component {
public:
    ~Graphic() override;

    Color color() const { return color_; }
    virtual void SetColor(Color c) { color_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }
    const std::string& material() const { return material_; }
    void SetMaterial(std::string name) { material_ = std::move(name); }

    RectTransform* rectTransform() const;
    Canvas* canvas() const;

    // The tint laid over the colour by cross-fades (white unless faded).
    Color canvasRendererColor() const { return tint_; }
    void SetCanvasRendererColor(Color c) { tint_ = c; }
    // Fades the tint to `target` over `duration` seconds (at once when 0 or less); without
    // useAlpha the tint's alpha stays. A new fade replaces the running one.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    // colour x tint x canvas-group alpha.
    Color visibleColor() const;

    // A finer hit test than the rectangle (true by default).
    virtual bool IsRaycastLocationValid(Vector2 /*screen*/, const UiCamera* /*camera*/) const { return true; }

    void VisitProperties(PropertyVisitor& visitor) override;

protected:
    Graphic() = default;
    bool WantsFrameUpdates() const override { return false; }

private:
    void StartFade(Color target, float duration, bool ignoreTimeScale);

    Color color_ = Color::white();
    Color tint_ = Color::white();
    bool raycastTarget_ = true;
    std::string material_;
    TweenRef fade_;
};

}  // namespace Engine
