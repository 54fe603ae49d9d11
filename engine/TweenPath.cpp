/*
 * Measures a path once, in the constructor, by walking it in steps and storing each sample with
 * the length travelled so far. PointAt then searches those lengths and blends two neighbouring
 * samples. samples_ and lengths_ grow together, so one index serves both.
 */
#include "engine/TweenPath.h"

#include <algorithm>

namespace Engine {

TweenPath::TweenPath(std::vector<Vector3> points, PathType type, int resolution)
    : points_(std::move(points)), type_(type) {
    if (points_.empty()) return;
    const int steps = type_ == PathType::Linear ? 1 : std::max(1, resolution);
    samples_.push_back(points_.front());
    lengths_.push_back(0);
    for (std::size_t s = 0; s + 1 < points_.size(); ++s) {
        for (int i = 1; i <= steps; ++i) {
            // The last step takes the corner itself, so rounding in the curve formula cannot shift
            // it.
            Vector3 p = i == steps ? points_[s + 1] : SegmentPoint(s, static_cast<float>(i) / static_cast<float>(steps));
            lengths_.push_back(lengths_.back() + Vector3::Distance(samples_.back(), p));
            samples_.push_back(p);
        }
    }
}

Vector3 TweenPath::SegmentPoint(std::size_t segment, float t) const {
    const Vector3 p1 = points_[segment];
    const Vector3 p2 = points_[segment + 1];
    if (type_ == PathType::Linear) return Vector3::LerpUnclamped(p1, p2, t);
    const Vector3 p0 = segment > 0 ? points_[segment - 1] : p1 * 2 - p2;
    const Vector3 p3 = segment + 2 < points_.size() ? points_[segment + 2] : p2 * 2 - p1;
    const float t2 = t * t, t3 = t2 * t;
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) * 0.5f;
}

Vector3 TweenPath::PointAt(float fraction) const {
    if (samples_.empty()) return Vector3::zero();
    const float total = length();
    // Written as a negation so that a NaN fraction lands here too and gives the first point.
    if (!(fraction > 0) || total <= 0) return fraction >= 1 ? samples_.back() : samples_.front();
    if (fraction >= 1) return samples_.back();
    const float at = fraction * total;
    // With lengths 0, 10, 40 and fraction 0.5, `at` is 20: the search stops at 40, i is 2, and the
    // point lies a third of the way into that span.
    auto it = std::upper_bound(lengths_.begin(), lengths_.end(), at);
    const std::size_t i = static_cast<std::size_t>(it - lengths_.begin());  // 1 .. size - 1
    const float from = lengths_[i - 1], span = lengths_[i] - from;
    return Vector3::LerpUnclamped(samples_[i - 1], samples_[i], span > 0 ? (at - from) / span : 1.0f);
}

}  // namespace Engine
