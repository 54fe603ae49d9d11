/*
 * Implements a 2D affine transform that maps (x, y) to (a * x + c * y + tx, b * x + d * y + ty).
 * Translate, Scale and Rotate act after the mapping already held, so their order matters. Methods
 * that read old values while writing new ones work from a copy, which also allows a matrix to be
 * its own argument.
 */
#include "devtools/framework/pathfinding/Matrix.h"

#include <fmt/format.h>

#include <cmath>

namespace Norvane {

const Matrix& Matrix::tempMatrix() {
    static const Matrix identity;
    return identity;
}

// The scale follows the rotation, so scaleX multiplies all of the resulting x (a and c).
// SetScaleThenRotate instead stretches each source axis first, pairing scaleX with a and b.
void Matrix::SetRotateThenScale(float x, float y, float scaleX, float scaleY, float rotationInRadians) {
    const float cs = std::cos(rotationInRadians), sn = std::sin(rotationInRadians);
    a = cs * scaleX;
    b = sn * scaleY;
    c = -sn * scaleX;
    d = cs * scaleY;
    tx = x;
    ty = y;
}

void Matrix::SetScaleThenRotate(float x, float y, float scaleX, float scaleY, float rotationInRadians) {
    const float cs = std::cos(rotationInRadians), sn = std::sin(rotationInRadians);
    a = cs * scaleX;
    b = sn * scaleX;
    c = -sn * scaleY;
    d = cs * scaleY;
    tx = x;
    ty = y;
}

void Matrix::Translate(float deltaX, float deltaY) {
    tx += deltaX;
    ty += deltaY;
}

// The translation is scaled too: tx 5 becomes 10 under a scaleX of 2.
void Matrix::Scale(float scaleX, float scaleY) {
    a *= scaleX;
    c *= scaleX;
    tx *= scaleX;
    b *= scaleY;
    d *= scaleY;
    ty *= scaleY;
}

void Matrix::Rotate(float rotationInRadians) {
    const float cs = std::cos(rotationInRadians), sn = std::sin(rotationInRadians);
    const Matrix m = *this;
    a = cs * m.a - sn * m.b;
    b = sn * m.a + cs * m.b;
    c = cs * m.c - sn * m.d;
    d = sn * m.c + cs * m.d;
    tx = cs * m.tx - sn * m.ty;
    ty = sn * m.tx + cs * m.ty;
}

// Unlike Rotate, leaves tx and ty alone, so the origin's image stays where it is.
void Matrix::RotateInPlace(float rotationInRadians) {
    const float cs = std::cos(rotationInRadians), sn = std::sin(rotationInRadians);
    const Matrix m = *this;
    a = cs * m.a - sn * m.b;
    b = sn * m.a + cs * m.b;
    c = cs * m.c - sn * m.d;
    d = sn * m.c + cs * m.d;
}

// The length of the transformed x axis, so a negative scale comes back positive.
float Matrix::GetScaleX() const { return std::sqrt(a * a + b * b); }

float Matrix::GetScaleY() const { return std::sqrt(c * c + d * d); }

// Measured from the transformed y axis alone. The result lies between -3/2 pi and pi/2, so a
// rotation of 135 degrees is reported as -225.
float Matrix::GetRotation() const { return std::atan2(d, c) - static_cast<float>(M_PI / 2.0); }

Engine::Vector2 Matrix::GetNewTransformedVector(Engine::Vector2 v) const {
    return {a * v.x + c * v.y + tx, b * v.x + d * v.y + ty};
}

void Matrix::Concat(const Matrix& other) { ConcatAndCopyValues(*this, other); }

// Applies the other matrix first and this one second, the reverse of Concat. With this moving x by
// 5 and the other scaling by 2, tx stays 5 here, while Concat gives 10.
void Matrix::ConcatOther(const Matrix& o) {
    const Matrix m = *this;
    a = m.a * o.a + m.c * o.b;
    b = m.b * o.a + m.d * o.b;
    c = m.a * o.c + m.c * o.d;
    d = m.b * o.c + m.d * o.d;
    tx = m.tx + m.a * o.tx + m.c * o.ty;
    ty = m.ty + m.b * o.tx + m.d * o.ty;
}

void Matrix::ConcatAndCopyValues(const Matrix& first, const Matrix& second) {
    const Matrix f = first, o = second;  // either may be this matrix
    a = f.a * o.a + f.b * o.c;
    b = f.a * o.b + f.b * o.d;
    c = f.c * o.a + f.d * o.c;
    d = f.c * o.b + f.d * o.d;
    tx = f.tx * o.a + f.ty * o.c + o.tx;
    ty = f.tx * o.b + f.ty * o.d + o.ty;
}

bool Matrix::Invert() { return InvertAndCopyValues(*this); }

bool Matrix::InvertAndCopyValues(const Matrix& other) {
    const Matrix m = other;
    const float det = m.a * m.d - m.b * m.c;
    // A matrix without a usable determinant leaves this one unchanged and answers false.
    if (det == 0.0f || !std::isfinite(det)) return false;
    a = m.d / det;
    b = -m.b / det;
    c = -m.c / det;
    d = m.a / det;
    // For a uniform scale of 2 with tx 6, det is 4 and tx becomes -12 / 4 = -3, which undoes 2x +
    // 6 as 0.5 * (2x + 6) - 3.
    tx = (m.c * m.ty - m.d * m.tx) / det;
    ty = -(m.a * m.ty - m.b * m.tx) / det;
    return true;
}

// The image of the point (1, 1), translation included, so its length is generally not 1.
Engine::Vector2 Matrix::GetTransformedUnitVector() const { return {a + c + tx, b + d + ty}; }

Engine::Vector3 Matrix::GetVector3FromLocalVector2(Engine::Vector2 v, float z) const {
    const Engine::Vector2 p = GetNewTransformedVector(v);
    return {p.x, p.y, z};
}

void Matrix::ApplyVector3FromLocalVector2(Engine::Vector3& outVector, Engine::Vector2 v, float z) const {
    outVector = GetVector3FromLocalVector2(v, z);
}

void Matrix::ResetToIdentity() { *this = Matrix(); }

std::string Matrix::ToString() const {
    return fmt::format("[[Matrix A:{:.7g} B:{:.7g} C:{:.7g} D:{:.7g} TX:{:.7g} TY:{:.7g} ]]", a, b, c, d, tx, ty);
}

}  // namespace Norvane
