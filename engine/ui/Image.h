#pragma once
// A picture from a sprite, by sprite name. Its native size (what SetNativeSize applies and what a
// layout prefers) is the sprite's size: given with the sprite, or found through the sprite-size
// lookup that the resource layer installs. A sprite of another size marks its layout for a
// rebuild (LayoutRebuilder.h).
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {

class Texture;

class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    const std::string& sprite() const { return sprite_; }
    // Sets the sprite; its size comes from the lookup when there is one (else it stays unknown).
    void SetSprite(std::string name);
    void SetSprite(std::string name, Vector2 size);
    // A sprite cut from a picture in memory (a downloaded or decoded texture): named after the
    // texture, sized to `rect` (pixels of the texture), with its pivot (0..1 of the rectangle).
    // The image holds the texture while it shows it; any other SetSprite lets it go. A null
    // texture clears the sprite.
    void SetSprite(std::shared_ptr<const Texture> texture, Rect rect, Vector2 pivot);
    const std::shared_ptr<const Texture>& spriteTexture() const { return spriteTexture_; }
    Rect spriteRect() const { return spriteRect_; }
    // The pivot of the sprite; (0.5, 0.5) unless a texture sprite says otherwise.
    Vector2 spritePivot() const { return spritePivot_; }
    // The sprite's size in pixels; (0, 0) when unknown or there is no sprite.
    Vector2 spriteSize() const { return spriteSize_; }

    Type type() const { return type_; }
    void SetType(Type t) { type_ = t; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int o) { fillOrigin_ = o; }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool on) { fillClockwise_ = on; }
    // Kept within 0..1.
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on) { preserveAspect_ = on; }

    // Sizes the rectangle to the sprite (when its size is known); returns whether it did.
    bool SetNativeSize();

    float preferredWidth() const override;
    float preferredHeight() const override;

    // Answers the size of a sprite by name (false when it is not known).
    using SpriteSizeLookup = std::function<bool(const std::string& sprite, Vector2& size)>;
    static void SetSpriteSizeLookup(SpriteSizeLookup lookup);

    void VisitProperties(PropertyVisitor& visitor) override;
    void OnPropertiesChanged() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void DropTexture();
    Vector2 LayoutSize() const;
    void LayoutSizeFrom(Vector2 before);

    std::string sprite_;
    Vector2 spriteSize_;
    std::shared_ptr<const Texture> spriteTexture_;
    Rect spriteRect_;
    Vector2 spritePivot_{0.5f, 0.5f};
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    float fillAmount_ = 1;
    bool preserveAspect_ = false;
};

}  // namespace Engine
