/*
 * Adds the texture name and uvRect to the visited properties, after Graphic's own.
 */
#include "engine/ui/RawImage.h"

#include "engine/Properties.h"

namespace Engine {

void RawImage::VisitProperties(PropertyVisitor& v) {
    Graphic::VisitProperties(v);
    v.Field("texture", texture_);
    v.Field("uvRect", uvRect_);
}

}  // namespace Engine
