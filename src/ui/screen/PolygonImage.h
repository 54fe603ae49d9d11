#pragma once
// A radar chart of attribute values: VerticesCount corners, the first pointing up and the others
// following clockwise, each at its value's distance from the centre. Values are converted
// through five bands whose edges come from the constants table (constants 1001 to 1005, read
// through the hook that the table layer installs).
#include "engine/Math.h"
#include "engine/ui/Graphic.h"

#include <functional>
#include <vector>

namespace Norvane {

class PolygonImage : public Engine::Graphic {
public:
    static constexpr float RADIUS = 0.5f;

    int VerticesCount = 5;
    float MaxValue = 1;
    std::vector<float> Values;
    // The five band edges (empty until the first SetValue loads them).
    static inline std::vector<int> fixedValue;
    // The edges are the constants 1001..1005 of the constants table (CoreConstants; 0 without).

    void SetValue(int idx, float value);
    float GetValue(int idx) const;
    static float ConvertValue(float value);
    Engine::Vector2 CreatePos(float x, float y) const;

    struct Vertex {
        Engine::Vector2 position;
        Engine::Color color;
    };
    struct Mesh {
        std::vector<Vertex> vertices;
        std::vector<int> triangles;  // three indices per triangle
    };
    // The mesh the engine would draw (rebuilt on each call).
    Mesh BuildMesh() const;
    // The angle (radians, truncated to two decimals) of corner k (1-based) of n corners.
    static float CornerAngle(int k, int n);

    void VisitProperties(Engine::PropertyVisitor& visitor) override;

private:
    static void LoadEdges();
};

}  // namespace Norvane
