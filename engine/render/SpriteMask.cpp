/*
 * Passes the mask's settings to a property visitor after Renderer's own.
 */
#include "engine/render/SpriteMask.h"

#include "engine/Properties.h"

namespace Engine {

void SpriteMask::SetAlphaCutoff(float cutoff) { alphaCutoff_ = Mathf::Clamp01(cutoff); }

void SpriteMask::VisitProperties(PropertyVisitor& v) {
    Renderer::VisitProperties(v);
    v.Field("sprite", sprite_);
    v.Field("alphaCutoff", alphaCutoff_);
    v.Field("isCustomRangeActive", customRange_);
    v.Field("frontSortingOrder", frontSortingOrder_);
    v.Field("backSortingOrder", backSortingOrder_);
    v.Field("frontSortingLayerName", frontLayer_);
    v.Field("backSortingLayerName", backLayer_);
    // Reading fills the field directly, not through SetAlphaCutoff, so the limit is applied again:
    // 1.5 becomes 1.
    if (v.reading()) alphaCutoff_ = Mathf::Clamp01(alphaCutoff_);
}

}  // namespace Engine
