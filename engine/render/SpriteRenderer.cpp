/*
 * Hands the sprite's settings to a property visitor by name, after the ones Renderer visits.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/Properties.h"

namespace Engine {

void SpriteRenderer::VisitProperties(PropertyVisitor& v) {
    Renderer::VisitProperties(v);
    v.Field("sprite", sprite_);
    v.Field("color", color_);
    v.Field("flipX", flipX_);
    v.Field("flipY", flipY_);
    v.Field("size", size_);
}

}  // namespace Engine
