#pragma once
// Draws one sprite in the world. The sprite is named by its resource path; colour tints it and
// the flips mirror it.
#include "engine/Math.h"
#include "engine/render/Renderer.h"

#include <string>

namespace Engine {

class SpriteRenderer : public Renderer {
public:
    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string sprite) { sprite_ = std::move(sprite); }
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool on) { flipX_ = on; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool on) { flipY_ = on; }
    // Size in world units when the sprite is drawn sliced or tiled.
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size) { size_ = size; }

    void VisitProperties(PropertyVisitor& visitor) override;

private:
    std::string sprite_;
    Color color_ = Color::white();
    bool flipX_ = false;
    bool flipY_ = false;
    Vector2 size_ = Vector2::one();
};

}  // namespace Engine
