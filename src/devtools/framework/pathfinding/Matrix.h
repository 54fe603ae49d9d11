#pragma once
// A 2D affine transform of six numbers: a point (x, y) maps to (a*x + c*y + tx, b*x + d*y + ty).
// A new matrix is the identity. Concat appends the other transform (this, then other);
// ConcatOther prepends it (other, then this). Built in developer builds only.
#include "engine/Math.h"

#include <string>

namespace Norvane {

class Matrix {
public:
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Matrix() = default;
    Matrix(float a_, float b_, float c_, float d_, float tx_, float ty_) : a(a_), b(b_), c(c_), d(d_), tx(tx_), ty(ty_) {}

    // The shared identity.
    static const Matrix& tempMatrix();

    Matrix Clone() const { return *this; }
    void CopyValues(const Matrix& sourceMatrix) { *this = sourceMatrix; }
    void SetRotateThenScale(float x, float y, float scaleX, float scaleY, float rotationInRadians);
    void SetScaleThenRotate(float x, float y, float scaleX, float scaleY, float rotationInRadians);
    void Translate(float deltaX, float deltaY);
    void Scale(float scaleX, float scaleY);
    // The rotation after the whole transform, translation included.
    void Rotate(float rotationInRadians);
    // The same, leaving the translation.
    void RotateInPlace(float rotationInRadians);
    float GetScaleX() const;
    float GetScaleY() const;
    float GetRotation() const;
    Engine::Vector2 GetNewTransformedVector(Engine::Vector2 vector) const;
    void Concat(const Matrix& other);
    void ConcatOther(const Matrix& other);
    void ConcatAndCopyValues(const Matrix& first, const Matrix& second);
    // False, the values kept, when the matrix cannot be inverted (its determinant is 0 or not
    // finite).
    bool Invert();
    bool InvertAndCopyValues(const Matrix& other);
    Engine::Vector2 GetTransformedUnitVector() const;
    Engine::Vector3 GetVector3FromLocalVector2(Engine::Vector2 localVector, float z) const;
    void ApplyVector3FromLocalVector2(Engine::Vector3& outVector, Engine::Vector2 localVector, float z) const;
    void ResetToIdentity();
    std::string ToString() const;
};

}  // namespace Norvane
