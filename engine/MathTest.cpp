#include "engine/Math.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Engine;

TEST(MathQuaternion, EulerAnglesRoundTripAndCompose) {
    const Vector3 cases[] = {{0, 0, 0}, {30, 0, 0}, {0, 45, 0}, {0, 0, 270}, {10, 20, 30}, {80, 200, 350}};
    for (Vector3 e : cases) {
        SCOPED_TRACE(testing::Message() << e.x << "," << e.y << "," << e.z);
        Quaternion q = Quaternion::Euler(e);
        EXPECT_LT(Quaternion::Angle(Quaternion::Euler(q.eulerAngles()), q), 0.01f);
    }
    // z turns first, then x, then y.
    Vector3 v = Quaternion::Euler(90, 90, 0) * Vector3{0, 0, 1};
    EXPECT_TRUE(Vector3::Approximately(v, {0, -1, 0}));
    Quaternion a = Quaternion::Euler(0, 0, 30), b = Quaternion::Euler(0, 0, 60);
    EXPECT_NEAR((a * b).eulerAngles().z, 90.0f, 1e-3f);
    EXPECT_LT(Quaternion::Angle(a * Quaternion::Inverse(a), Quaternion::identity()), 0.01f);
    // Straight up: the z turn folds into y and the rotation is kept.
    Quaternion up = Quaternion::Euler(90, 0, 40);
    EXPECT_LT(Quaternion::Angle(Quaternion::Euler(up.eulerAngles()), up), 0.05f);
}

TEST(MathHelpers, ClampLerpAndRect) {
    EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
    EXPECT_EQ(Mathf::Clamp(-3, 0, 5), 0);
    EXPECT_EQ(Mathf::Lerp(2, 4, 2), 4.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(2, 4, 2), 6.0f);
    EXPECT_TRUE(Mathf::Approximately(0.1f + 0.2f, 0.3f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    Rect r{0, 0, 10, 5};
    EXPECT_TRUE(r.Contains({9.9f, 4.9f}));
    EXPECT_FALSE(r.Contains({10, 0}));
    EXPECT_TRUE(r.Overlaps({9, 4, 3, 3}));
    EXPECT_FALSE(r.Overlaps({10, 0, 3, 3}));
}

TEST(MathHelpers, SmoothDampClosesInWithoutOvershooting) {
    const float inf = std::numeric_limits<float>::infinity();
    float value = 100, velocity = 0;
    float previous = value;
    for (int frame = 0; frame < 60; ++frame) {
        value = Mathf::SmoothDamp(value, 10, velocity, 0.1f, inf, 1.0f / 60);
        EXPECT_LE(value, previous);  // moving down only
        EXPECT_GE(value, 10.0f);     // never past the target
        previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 0.01f);  // about ten smoothing times later it has arrived
    // The first frames move a little, the later ones most: critically damped, not linear.
    float v2 = 0;
    const float first = 100 - Mathf::SmoothDamp(100, 10, v2, 0.1f, inf, 1.0f / 60);
    EXPECT_GT(first, 0.0f);
    EXPECT_LT(first, 45.0f);
    // A speed limit bounds each step; no time passing moves nothing.
    float v3 = 0;
    EXPECT_GT(Mathf::SmoothDamp(100, 10, v3, 0.1f, 60, 1.0f / 60), 100 - first);
    float v4 = 0;
    EXPECT_EQ(Mathf::SmoothDamp(50, 10, v4, 0.1f, inf, 0), 50.0f);
}
