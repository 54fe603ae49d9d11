/*
 * Holds sixteen floats, all zero until a factory fills the diagonal; the identity is the scale by
 * one.
 */
#pragma once
// A 4x4 transformation matrix (row-major m[row][column]) as the immediate-mode views keep it.
#include "engine/Math.h"

#include <array>

namespace Norvane {

struct Matrix4x4 {
    std::array<std::array<float, 4>, 4> m{};

    static Matrix4x4 identity() { return Scale({1, 1, 1}); }
    static Matrix4x4 Scale(Engine::Vector3 s) {
        Matrix4x4 r;
        r.m[0][0] = s.x;
        r.m[1][1] = s.y;
        r.m[2][2] = s.z;
        r.m[3][3] = 1;
        return r;
    }
    // Column 3 supplies the translation. The bottom row is not read and nothing is divided by w,
    // so only affine matrices are applied in full.
    Engine::Vector3 MultiplyPoint(Engine::Vector3 p) const {
        return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
                m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
                m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
    }
    bool operator==(const Matrix4x4&) const = default;
};

}  // namespace Norvane
