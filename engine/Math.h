/*
 * Float math for positions, colours, rotations and areas, header-only and without shared state;
 * the one value carried between calls is the velocity the caller hands to SmoothDamp. Operators
 * return new values, and only the compound assignments change their object. The clamped Lerp of
 * each type limits t and then hands on to its LerpUnclamped, which extrapolates. Rotations are
 * built by AngleAxis, which Euler calls once per axis, and eulerAngles undoes exactly that axis
 * order, so the two must change together. The rotation formulas expect quaternions of length 1.
 */
#pragma once
// Small value types of the engine: vectors, colours, rotations and rectangles, plus the usual
// float helpers. Everything is a plain aggregate; comparisons with == are exact, Approximately
// compares with a tolerance.
#include <algorithm>
#include <cmath>

namespace Engine {

namespace Mathf {
inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Epsilon = 1e-6f;

// The bounds must satisfy lo <= hi. A NaN comes back unchanged, because both comparisons are false
// for it.
constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
// t outside 0 to 1 goes beyond the ends: from 2 to 4 with t = 2 gives 2 + 2 * 2 = 6, where Lerp
// stops at 4.
constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
constexpr float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
// True when a and b differ by no more than a small tolerance relative to their size.
inline bool Approximately(float a, float b) {
    // The floor of 1 makes the tolerance absolute for small values: near 0 it is 0.00001, while
    // around 1000 it grows to 0.01. Without it, two tiny values on either side of zero would
    // hardly ever match.
    float scale = std::max(1.0f, std::max(std::fabs(a), std::fabs(b)));
    return std::fabs(a - b) <= 1e-5f * scale;
}
// Moves `current` towards `target` by critically damped smoothing: `smoothTime` is about the
// time to reach it, `velocity` carries over from call to call, the speed is limited to maxSpeed.
// Never overshoots the target.
inline float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    // Keeps the division below finite when the caller passes a smoothing time of 0.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    // The speed limit works by shortening the distance the spring sees. With maxSpeed 60 and
    // smoothTime 0.1 a gap of 90 counts as 6; an infinite maxSpeed leaves the gap as it is.
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    const float goal = target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    // current - change is the target itself unless the gap was shortened. From 100 to 10 at rest,
    // with the numbers above and no limit, temp is 20 * 90 / 60 = 30, so the output is 10 + 120 *
    // 0.717, about 96.
    float output = current - change + (change + temp) * decay;
    // The two sides agree when the step has crossed the target from either direction, or has
    // landed on it from above. The value then snaps to the target and the velocity becomes 0, so
    // the next call starts at rest.
    if ((goal - current > 0.0f) == (output > goal)) {
        output = goal;
        velocity = deltaTime > 0 ? (output - goal) / deltaTime : 0.0f;
    }
    return output;
}
}  // namespace Mathf

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr bool operator==(const Vector2&) const = default;
    // Not constexpr because std::sqrt is not; Distance is a run-time function for the same reason.
    float magnitude() const { return std::sqrt(x * x + y * y); }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    // z may be left out, which places the point in the z = 0 plane.
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr bool operator==(const Vector3&) const = default;
    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    Vector3 normalized() const {
        float m = magnitude();
        // A vector no longer than Epsilon has no usable direction and becomes zero, which avoids
        // dividing by a length near 0.
        return m > Mathf::Epsilon ? *this / m : zero();
    }
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order matters, as swapping a and b flips the sign. right x up gives forward.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    // Component-wise product.
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // Each component is judged against its own size, so a large x does not loosen the test for a
    // small y.
    static bool Approximately(Vector3 a, Vector3 b) {
        return Mathf::Approximately(a.x, b.x) && Mathf::Approximately(a.y, b.y) && Mathf::Approximately(a.z, b.z);
    }
};

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr Vector4 operator+(Vector4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    constexpr Vector4 operator-(Vector4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr bool operator==(const Vector4&) const = default;
    static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) { return a + (b - a) * t; }
    static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
};

// The default is opaque black. Arithmetic includes alpha and clamps nothing: white() * 0.5f is
// also half transparent, and sums can exceed 1.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color LerpUnclamped(Color x, Color y, float t) { return x + (y - x) * t; }
    static constexpr Color Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
};

// A rotation. Euler angles are in degrees and apply about z, then x, then y.
struct Quaternion {
    // w starts at 1, so a default rotation leaves vectors as they are.
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
    constexpr bool operator==(const Quaternion&) const = default;

    // Composition: (a * b) rotates by b first, then by a.
    constexpr Quaternion operator*(Quaternion q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
                w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    constexpr Vector3 operator*(Vector3 v) const {
        // v' = v + 2w(u x v) + 2u x (u x v)
        Vector3 u{x, y, z};
        // Needs a quaternion of length 1. For 90 degrees about x and v = (0, 0, 1), t is (0,
        // -1.414, 0); the two added terms are (0, -1, 0) and (0, 0, -1), and the result is (0, -1,
        // 0).
        Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * w + Vector3::Cross(u, t);
    }
    static constexpr Quaternion Inverse(Quaternion q) {
        // Dividing by the squared length makes this a true inverse for quaternions of any other
        // length too; an all-zero one yields the identity instead of a division by 0.
        float n = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
        if (n <= 0) return identity();
        return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
    }
    static Quaternion AngleAxis(float degrees, Vector3 axis) {
        Vector3 n = axis.normalized();
        // Half the angle, because rotating a vector applies the quaternion from both sides. 90
        // degrees about up gives (0, 0.707, 0, 0.707). A zero axis leaves x, y and z at 0, which
        // turns no vector.
        float h = degrees * Mathf::Deg2Rad * 0.5f;
        float s = std::sin(h);
        return {n.x * s, n.y * s, n.z * s, std::cos(h)};
    }
    static Quaternion Euler(Vector3 degrees) {
        // The rightmost factor acts first, hence z, x, y.
        return AngleAxis(degrees.y, Vector3::up()) * AngleAxis(degrees.x, Vector3::right()) *
               AngleAxis(degrees.z, Vector3::forward());
    }
    static Quaternion Euler(float x, float y, float z) { return Euler(Vector3{x, y, z}); }
    // Euler angles in degrees, each in [0, 360).
    Vector3 eulerAngles() const {
        // This entry of the rotation matrix equals minus the sine of the x angle. Rounding can
        // push it slightly past 1, where asin would return NaN, hence the clamp.
        float m12 = 2 * (y * z - w * x);
        float sx = Mathf::Clamp(-m12, -1.0f, 1.0f);
        float ax = std::asin(sx), ay, az;
        // Beyond about 89.7 degrees of x, both arguments of each atan2 shrink towards 0 and y and
        // z can no longer be told apart. Euler(90, 0, 40) comes back as about (90, 320, 0), which
        // is the same rotation.
        if (std::fabs(sx) < 0.99999f) {
            ay = std::atan2(2 * (x * z + w * y), 1 - 2 * (x * x + y * y));
            az = std::atan2(2 * (x * y + w * z), 1 - 2 * (x * x + z * z));
        } else {  // looking straight up or down: the z turn folds into y
            ay = std::atan2(-2 * (x * z - w * y), 1 - 2 * (y * y + z * z));
            az = 0;
        }
        // fmod keeps the sign, so -40 becomes 320. A tiny negative such as -0.000001 rounds to
        // exactly 360 after the addition, and the last test turns that into 0.
        auto wrap = [](float rad) {
            float d = std::fmod(rad * Mathf::Rad2Deg, 360.0f);
            if (d < 0) d += 360.0f;
            if (d >= 360.0f) d -= 360.0f;
            return d;
        };
        return {wrap(ax), wrap(ay), wrap(az)};
    }
    // Angle in degrees between two rotations.
    static float Angle(Quaternion a, Quaternion b) {
        Quaternion r = Inverse(a) * b;  // atan2 stays exact near 0, where acos does not
        float v = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z);
        // q and -q are the same rotation; the absolute value of w picks the shorter way round, so
        // the result lies between 0 and 180.
        return 2.0f * std::atan2(v, std::fabs(r.w)) * Mathf::Rad2Deg;
    }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
    // The minimum edges belong to the rectangle and the maximum edges do not, so a point on the
    // border of two adjoining rectangles is in just one. A width or height of 0 or less contains
    // nothing.
    constexpr bool Contains(Vector2 p) const { return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax(); }
    // Strict comparisons: rectangles that merely share an edge, such as x from 0 to 10 and x from
    // 10 to 13, do not overlap.
    constexpr bool Overlaps(const Rect& o) const {
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace Engine
