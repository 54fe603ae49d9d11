/*
 * Turns degrees into a local position on a circle: with radius 100, SetValue(90) gives about (100,
 * 0, 0), to the right of the centre.
 */
#include "dating/clock/CirclePathControl.h"

#include "engine/Math.h"
#include "engine/Properties.h"
#include "engine/Transform.h"

#include <cmath>

namespace Norvane {

void CirclePathControl::SetValue(float deg) {
    const float rad = deg * Engine::Mathf::Deg2Rad;
    transform()->SetLocalPosition({radius * std::sin(rad), radius * std::cos(rad), 0});
}

void CirclePathControl::VisitProperties(Engine::PropertyVisitor& visitor) { visitor.Field("radius", radius); }

}  // namespace Norvane
