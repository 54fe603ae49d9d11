/*
 * Checks the arithmetic and the composition order of Matrix against points and matrices worked out
 * by hand. Products and inverses are compared within a small tolerance because they pass through
 * float rounding, while copies and values that must not change are compared with a tolerance of 0.
 */
#include "devtools/framework/pathfinding/Matrix.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Norvane {
namespace {

// Compares the six numbers one by one, so a failure names the field that is off. An eps of 0
// demands equal values.
void ExpectNear(const Matrix& m, const Matrix& want, float eps = 1e-5f) {
    EXPECT_NEAR(m.a, want.a, eps);
    EXPECT_NEAR(m.b, want.b, eps);
    EXPECT_NEAR(m.c, want.c, eps);
    EXPECT_NEAR(m.d, want.d, eps);
    EXPECT_NEAR(m.tx, want.tx, eps);
    EXPECT_NEAR(m.ty, want.ty, eps);
}

TEST(MatrixTest, AnInverseFollowedByTheOriginalIsTheIdentity) {
    Matrix rotated;
    rotated.SetRotateThenScale(3, -2, 2, 0.5f, 0.7f);
    // The determinant is 1*2 - 0.5*(-0.25) = 2.125, so an inverse exists. The point (4, -7) goes
    // to (4 + 1.75 + 10, 2 - 14 + 20) = (15.75, 8).
    Matrix sheared(1, 0.5f, -0.25f, 2, 10, 20);
    for (const Matrix& m : {rotated, sheared}) {
        Matrix inverse = m.Clone();
        ASSERT_TRUE(inverse.Invert());
        Matrix product = inverse.Clone();
        product.Concat(m);
        ExpectNear(product, Matrix());
        // The inverse maps a transformed point back.
        const Engine::Vector2 p = m.GetNewTransformedVector({4, -7});
        const Engine::Vector2 back = inverse.GetNewTransformedVector(p);
        EXPECT_NEAR(back.x, 4, 1e-4f);
        EXPECT_NEAR(back.y, -7, 1e-4f);
        Matrix copied;
        ASSERT_TRUE(copied.InvertAndCopyValues(m));
        ExpectNear(copied, inverse);
    }

    // A matrix without an inverse says so and keeps its values.
    Matrix flat(1, 2, 2, 4, 5, 6);
    // The determinant is 1*4 - 2*2 = 0. The failed call leaves flat as it was, so it can serve
    // again below as the source without an inverse.
    EXPECT_FALSE(flat.Invert());
    ExpectNear(flat, Matrix(1, 2, 2, 4, 5, 6), 0);
    Matrix target(9, 9, 9, 9, 9, 9);
    EXPECT_FALSE(target.InvertAndCopyValues(flat));
    EXPECT_EQ(target.a, 9);
}

TEST(MatrixTest, ConcatAppendsAndConcatOtherPrepends) {
    Matrix rotation;
    rotation.Rotate(static_cast<float>(M_PI / 2));
    Matrix translation;
    translation.Translate(10, 0);

    Matrix thenMove = rotation.Clone();
    thenMove.Concat(translation);  // rotate, then move
    Matrix moveFirst = rotation.Clone();
    moveFirst.ConcatOther(translation);  // move, then rotate
    // (1, 0) turns to (0, 1) and then moves to (10, 1). In the other order it moves to (11, 0) and
    // then turns to (0, 11).
    const Engine::Vector2 a = thenMove.GetNewTransformedVector({1, 0});
    const Engine::Vector2 b = moveFirst.GetNewTransformedVector({1, 0});
    EXPECT_NEAR(a.x, 10, 1e-5f);
    EXPECT_NEAR(a.y, 1, 1e-5f);
    EXPECT_NEAR(b.x, 0, 1e-5f);
    EXPECT_NEAR(b.y, 11, 1e-5f);

    Matrix both;
    both.ConcatAndCopyValues(rotation, translation);
    ExpectNear(both, thenMove, 0);
}

TEST(MatrixTest, RotationScaleAndTransformedPoints) {
    EXPECT_NEAR(Matrix().GetRotation(), 0, 1e-6f);
    Matrix m;
    m.Rotate(0.5f);
    EXPECT_NEAR(m.GetRotation(), 0.5f, 1e-6f);
    m.RotateInPlace(0.25f);
    EXPECT_NEAR(m.GetRotation(), 0.75f, 1e-6f);

    Matrix s;
    s.SetScaleThenRotate(1, 2, 3, 4, 0);
    EXPECT_NEAR(s.GetScaleX(), 3, 1e-6f);
    EXPECT_NEAR(s.GetScaleY(), 4, 1e-6f);
    s.Scale(2, 0.5f);
    // Scale multiplies the translation too: scales 3 and 4 become 6 and 2, and the offset (1, 2)
    // becomes (2, 1). The unit vector (1, 1) therefore lands on (8, 3).
    EXPECT_EQ(s.GetTransformedUnitVector(), (Engine::Vector2{6 + 2, 2 + 1}));
    EXPECT_EQ(s.GetVector3FromLocalVector2({1, 1}, 7), (Engine::Vector3{8, 3, 7}));
    Engine::Vector3 out;
    s.ApplyVector3FromLocalVector2(out, {0, 0}, -1);
    EXPECT_EQ(out, (Engine::Vector3{2, 1, -1}));

    // Rotate turns the translation too; RotateInPlace leaves it.
    Matrix moved;
    moved.Translate(1, 0);
    Matrix inPlace = moved.Clone();
    moved.Rotate(static_cast<float>(M_PI / 2));
    inPlace.RotateInPlace(static_cast<float>(M_PI / 2));
    EXPECT_NEAR(moved.tx, 0, 1e-6f);
    EXPECT_NEAR(moved.ty, 1, 1e-6f);
    EXPECT_EQ(inPlace.tx, 1);

    EXPECT_EQ(Matrix(1, 0.5f, -2, 4, 10, -0.25f).ToString(), "[[Matrix A:1 B:0.5 C:-2 D:4 TX:10 TY:-0.25 ]]");
    s.ResetToIdentity();
    ExpectNear(s, Matrix::tempMatrix(), 0);
}

}  // namespace
}  // namespace Norvane
