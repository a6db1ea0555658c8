#include "engine/math/Polyline.h"

#include <utility>

#include "engine/math/Mathf.h"

namespace engine::Polyline {
namespace {

// Distance to the segment rather than to its line, so a run that doubles back (or a closed outline
// whose ends meet) is measured to its chord, never to an endless line through coincident ends.
template <typename Point>
float SquaredDistanceToSegment(Point p, Point a, Point b) {
    Point ab = b - a;
    float lengthSquared = ab.sqrMagnitude();
    if (lengthSquared == 0.0f) return (p - a).sqrMagnitude();
    float t = Mathf::Clamp01(Point::Dot(p - a, ab) / lengthSquared);
    return (p - (a + ab * t)).sqrMagnitude();
}

template <typename Point>
std::vector<Point> SimplifyPoints(std::span<const Point> points, float tolerance) {
    if (points.size() < 3) return {points.begin(), points.end()};
    if (!(tolerance > 0.0f)) tolerance = 0.0f;
    float toleranceSquared = tolerance * tolerance;

    std::vector<char> keep(points.size(), 0);
    keep.front() = keep.back() = 1;
    // An explicit stack: recursion depth would follow the point count on long wiggly inputs.
    std::vector<std::pair<size_t, size_t>> ranges{{0, points.size() - 1}};
    while (!ranges.empty()) {
        auto [first, last] = ranges.back();
        ranges.pop_back();
        float farthest = -1.0f;
        size_t farthestIndex = first;
        for (size_t i = first + 1; i < last; ++i) {
            float d = SquaredDistanceToSegment(points[i], points[first], points[last]);
            if (d > farthest) {
                farthest = d;
                farthestIndex = i;
            }
        }
        if (farthestIndex == first || !(farthest > toleranceSquared)) continue;
        keep[farthestIndex] = 1;
        ranges.emplace_back(first, farthestIndex);
        ranges.emplace_back(farthestIndex, last);
    }

    std::vector<Point> kept;
    for (size_t i = 0; i < points.size(); ++i) {
        if (keep[i]) kept.push_back(points[i]);
    }
    return kept;
}

} // namespace

std::vector<Vector2> Simplify(std::span<const Vector2> points, float tolerance) {
    return SimplifyPoints(points, tolerance);
}

std::vector<Vector3> Simplify(std::span<const Vector3> points, float tolerance) {
    return SimplifyPoints(points, tolerance);
}

} // namespace engine::Polyline
