#pragma once
#include <cmath>
#include <vector>

namespace Norvane {

class Utility {
public:
    // True when |a - b| is strictly less than Epsilon.
    static bool Nearly(float a, float b, float Epsilon) { return std::fabs(a - b) < Epsilon; }

    // The point at t of the Bezier curve with these control points (de Casteljau); the first point
    // for fewer than two, P{} for none. P needs P * float and P + P.
    template <class P>
    static P Bezier(float t, std::vector<P> points) {
        if (points.empty()) return P{};
        for (std::size_t n = points.size(); n > 1; --n) {
            for (std::size_t i = 0; i + 1 < n; ++i) points[i] = points[i] * (1.0f - t) + points[i + 1] * t;
        }
        return points.front();
    }
};

}  // namespace Norvane
