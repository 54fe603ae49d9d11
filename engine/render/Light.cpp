/*
 * Exposes a light's colour, intensity and shadow mode to the property visitor.
 */
#include "engine/render/Light.h"

#include "engine/Properties.h"

namespace Engine {

void Light::VisitProperties(PropertyVisitor& v) {
    v.Field("color", color_);
    v.Field("intensity", intensity_);
    v.Enum("shadows", shadows_);
}

}  // namespace Engine
