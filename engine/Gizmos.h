#pragma once
// The editor's scene drawings (grid lines, markers, boxes) that developer components make when
// asked to show themselves (their OnDrawGizmos). Nothing is drawn here: each call is recorded
// with the colour in force, so a test or a developer can read what would be drawn. The record
// is emptied by Clear and by a fresh test world.
#include "engine/Math.h"

#include <vector>

namespace Engine {

class Gizmos {
public:
    enum class Shape { Line, Sphere, Cube };
    struct Call {
        Shape shape = Shape::Line;
        Vector3 from;        // line start; sphere and cube centre
        Vector3 to;          // line end; cube size
        float radius = 0;    // sphere
        Color color;
    };

    static Color color();
    static void SetColor(Color color);  // white until set

    static void DrawLine(Vector3 from, Vector3 to);
    static void DrawSphere(Vector3 center, float radius);
    static void DrawCube(Vector3 center, Vector3 size);

    static const std::vector<Call>& Calls();
    static void Clear();  // the calls, and the colour back to white
};

}  // namespace Engine
