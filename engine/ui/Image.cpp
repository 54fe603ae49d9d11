/*
 * Keeps the name, size, texture and pivot of a sprite and reports that size to the layout system
 * as its preferred size. The SetSprite overloads share one pattern: remember the layout size,
 * replace the sprite state, then ask for a rebuild if the size came out different. Sizes come from
 * the caller, from the texture rectangle or from one lookup shared by all images.
 */
#include "engine/ui/Image.h"

#include "engine/Log.h"
#include "engine/Properties.h"
#include "engine/render/Texture.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {
// The function-local static is built on first call, so a lookup can be installed even while other
// statics are still being initialized.
Image::SpriteSizeLookup& Lookup() {
    static Image::SpriteSizeLookup lookup;
    return lookup;
}
}  // namespace

void Image::SetSpriteSizeLookup(SpriteSizeLookup lookup) { Lookup() = std::move(lookup); }

void Image::DropTexture() {
    spriteTexture_.reset();
    spriteRect_ = {};
    spritePivot_ = {0.5f, 0.5f};
}

Vector2 Image::LayoutSize() const { return {preferredWidth(), preferredHeight()}; }

// Compares what the layout sees, not the sprite name, so swapping one 64x64 sprite for another
// costs no rebuild.
void Image::LayoutSizeFrom(Vector2 before) {
    if (!(LayoutSize() == before)) LayoutRebuilder::MarkLayoutForRebuild(gameObject());
}

void Image::SetSprite(std::string name) {
    const Vector2 before = LayoutSize();
    DropTexture();
    sprite_ = std::move(name);
    spriteSize_ = {};
    Vector2 size;
    // The lookup writes into a local, so one that fails after touching its output leaves the size
    // at (0, 0).
    if (!sprite_.empty() && Lookup() && Lookup()(sprite_, size)) spriteSize_ = size;
    LayoutSizeFrom(before);
}

void Image::SetSprite(std::string name, Vector2 size) {
    const Vector2 before = LayoutSize();
    DropTexture();
    sprite_ = std::move(name);
    spriteSize_ = sprite_.empty() ? Vector2{} : size;
    LayoutSizeFrom(before);
}

void Image::SetSprite(std::shared_ptr<const Texture> texture, Rect rect, Vector2 pivot) {
    if (!texture) {
        SetSprite(std::string());
        return;
    }
    // No DropTexture is needed here, because the texture, rectangle and pivot are all overwritten
    // below. The name must be read before the pointer is moved away.
    const Vector2 before = LayoutSize();
    sprite_ = texture->name();
    spriteSize_ = rect.size();
    spriteTexture_ = std::move(texture);
    spriteRect_ = rect;
    spritePivot_ = pivot;
    LayoutSizeFrom(before);
}

void Image::OnEnable() { LayoutRebuilder::MarkLayoutForRebuild(gameObject()); }

void Image::OnDisable() { LayoutRebuilder::MarkLeaving(gameObject()); }

void Image::SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }

bool Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || sprite_.empty() || spriteSize_ == Vector2{}) {
        Log::Debug("Image '{}': no sprite size for SetNativeSize", name());
        return false;
    }
    // The anchors are brought together first, so that the size delta is the full size and not an
    // addition to a stretched span.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(spriteSize_);
    return true;
}

float Image::preferredWidth() const { return sprite_.empty() ? 0 : spriteSize_.x; }
float Image::preferredHeight() const { return sprite_.empty() ? 0 : spriteSize_.y; }

void Image::VisitProperties(PropertyVisitor& v) {
    Graphic::VisitProperties(v);
    v.Field("sprite", sprite_);
    v.Field("spriteSize", spriteSize_);
    v.Enum("type", type_);
    v.Enum("fillMethod", fillMethod_);
    v.Field("fillOrigin", fillOrigin_);
    v.Field("fillClockwise", fillClockwise_);
    v.Field("fillAmount", fillAmount_);
    v.Field("preserveAspect", preserveAspect_);
}

void Image::OnPropertiesChanged() {
    // VisitProperties hands out the raw field, so the 0..1 range has to be restored here.
    SetFillAmount(fillAmount_);
    if (spriteSize_ == Vector2{} && !sprite_.empty()) {
        Vector2 size;
        if (Lookup() && Lookup()(sprite_, size)) spriteSize_ = size;
    }
    LayoutRebuilder::MarkLayoutForRebuild(gameObject());
}

}  // namespace Engine
