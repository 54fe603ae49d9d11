#pragma once
// A path for a tween to carry a position along: straight segments between the points, or a
// Catmull-Rom curve through them. The travel has constant speed: a fraction of the way is that
// fraction of the path's length, measured on `resolution` samples per segment (a curve's length
// is the length of its sampled polyline; the straight path is measured exactly).
//
//   Tweens::LocalPath(target, {{0, 100, 0}, {200, 100, 0}}, 2.0f, PathType::CatmullRom)
//       .SetEase(Ease::Linear).SetId("move");
//
// The curve's two end segments use mirrored neighbours (the first point reflected through the
// second before the start, the last through the one before it after the end), so the curve
// leaves the first point and reaches the last one without a kink. Points that repeat add no
// length.
#include "engine/Math.h"

#include <cstddef>
#include <vector>

namespace Engine {

enum class PathType { Linear = 0, CatmullRom = 1 };

class TweenPath {
public:
    static constexpr int kDefaultResolution = 10;

    // `points` in order, the first where the travel starts; `resolution` below 1 counts as 1.
    TweenPath(std::vector<Vector3> points, PathType type, int resolution = kDefaultResolution);

    PathType type() const { return type_; }
    const std::vector<Vector3>& points() const { return points_; }
    float length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }

    // The point `fraction` of the length along the path (fraction clamped to 0..1): the first
    // point at 0, the last at 1. A path without points answers (0, 0, 0).
    Vector3 PointAt(float fraction) const;

private:
    // The point at t (0..1) of segment `segment` (from points_[segment] to points_[segment + 1]).
    Vector3 SegmentPoint(std::size_t segment, float t) const;

    std::vector<Vector3> points_;
    PathType type_;
    std::vector<Vector3> samples_;  // along the path, first and last point included
    std::vector<float> lengths_;    // length up to each sample
};

}  // namespace Engine
