/*
 * Turns attribute values into a fan of triangles around a centre point. SetValue converts a raw
 * value through edges shared by all charts and stores the result, and BuildMesh later reads it
 * back through GetValue as a corner's distance. The edges are loaded once, so values already
 * stored keep the conversion they had.
 */
#include "ui/screen/PolygonImage.h"

#include "core/boot/CoreConstants.h"

#include "engine/ComponentTypes.h"
#include "engine/Properties.h"
#include "engine/Singleton.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace Norvane {

ENGINE_REGISTER_COMPONENT_AS(PolygonImage, "PolygonImage")

namespace {
// Clearing the shared edges makes the next SetValue load them again.
const bool g_reset = Engine::StaticState::Register([] { PolygonImage::fixedValue.clear(); });
}  // namespace

void PolygonImage::LoadEdges() {
    fixedValue.clear();
    for (int id = 1001; id <= 1005; ++id) fixedValue.push_back(CoreConstants::GetInt(id, 0));
}

float PolygonImage::ConvertValue(float v) {
    // Reached when this is called before a SetValue has loaded the edges, since only SetValue
    // loads them.
    if (fixedValue.size() < 5) return 0;
    auto e = [](int k) { return static_cast<float>(fixedValue[static_cast<std::size_t>(k)]); };
    // Edges that are missing or not rising give no band to divide by: such a band is skipped
    // (a value inside it takes the band's lower end).
    if (v < e(0)) return e(0) > 0 ? v / e(0) * 0.2f : 0.0f;
    // With edges 100 to 500, the value 250 falls below edge 2: it is half way through that band,
    // so the result is (0.5 + 2) * 0.2 = 0.5.
    for (int k = 1; k <= 4; ++k) {
        if (v < e(k)) {
            float range = e(k) - e(k - 1);
            float inside = range > 0 ? (v - e(k - 1)) / range : 0.0f;
            return (inside + static_cast<float>(k)) * 0.2f;
        }
    }
    return 1;
}

void PolygonImage::SetValue(int idx, float value) {
    if (idx < 0) return;
    if (fixedValue.empty()) LoadEdges();
    float converted = ConvertValue(value);
    if (static_cast<std::size_t>(idx) >= Values.size()) Values.resize(static_cast<std::size_t>(idx) + 1, 0.0f);
    // A value at or above the last edge is stored as 0.835, and a converted 0.5 as 0.4175.
    Values[static_cast<std::size_t>(idx)] = converted * 0.835f;
}

float PolygonImage::GetValue(int idx) const {
    if (idx < 0 || static_cast<std::size_t>(idx) >= Values.size()) return 0;
    float v = Values[static_cast<std::size_t>(idx)];
    return v < 0 ? 0 : (v > MaxValue ? MaxValue : v);
}

Engine::Vector2 PolygonImage::CreatePos(float x, float y) const {
    Engine::RectTransform* rt = rectTransform();
    if (!rt) return {x, y};
    Engine::Vector2 pivot = rt->pivot(), size = rt->size();
    // Measures from the pivot: with pivot 0.5 and width 200, x = 1 gives 100.
    return {(x - pivot.x) * size.x, (y - pivot.y) * size.y};
}

float PolygonImage::CornerAngle(int k, int n) {
    if (n < 1) return 0;
    // For corner 2 of 5 this is 90 - 72 = 18 degrees, or 0.314 radians, cut to 0.31.
    float angle = (static_cast<float>(k - 1) * (-360.0f / static_cast<float>(n)) + 90.0f) * 0.017453292f;
    return std::trunc(angle * 100.0f) / 100.0f;
}

PolygonImage::Mesh PolygonImage::BuildMesh() const {
    Mesh mesh;
    const Engine::Color c = color();
    mesh.vertices.push_back({CreatePos(0.5f, 0.5f), c});
    const int n = VerticesCount;
    for (int k = 1; k <= n; ++k) {
        float a = CornerAngle(k, n);
        float v = GetValue(k - 1);
        mesh.vertices.push_back({CreatePos(std::cos(a) * RADIUS * v + 0.5f, std::sin(a) * RADIUS * v + 0.5f), c});
        // The last corner joins back to corner 1, so corner 5 of 5 gives the triangle 0, 5, 1.
        mesh.triangles.insert(mesh.triangles.end(), {0, k, k == n ? 1 : k + 1});
    }
    return mesh;
}

void PolygonImage::VisitProperties(Engine::PropertyVisitor& visitor) {
    Engine::Graphic::VisitProperties(visitor);
    visitor.Field("VerticesCount", VerticesCount);
    visitor.Field("MaxValue", MaxValue);
    visitor.Field("Values", Values);
}

}  // namespace Norvane
