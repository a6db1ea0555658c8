/*
 * Turns anchor points into a chain of cubic Bezier segments and answers queries by distance
 * travelled. Both constructors settle the controls first and only then build the length table,
 * because sampling the curve reads the controls. A distance query wraps the distance into the
 * path, searches the table for the sample interval that holds it, and passes the segment and
 * parameter found to the per-segment point or tangent code. The table is not rebuilt later, so
 * anchors and controls must stay as construction left them.
 */
#include "engine/math/BezierPath.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Enough for sub-millimetre distances on the game's paths; each sample costs one float.
constexpr int kSamplesPerSegment = 64;
// Auto-smoothed controls sit this fraction of the way to the neighbouring point, so evenly spaced
// points on a line give an even speed along it.
constexpr float kSmoothControlFraction = 1.0f / 3.0f;

// The four weights sum to 1: at t = 0 only p0 counts, at t = 1 only p3, and at t = 0.5 they are
// 1/8, 3/8, 3/8 and 1/8.
Vector3 Bezier(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    float u = 1.0f - t;
    return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

Vector3 BezierDerivative(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    float u = 1.0f - t;
    return (p1 - p0) * (3.0f * u * u) + (p2 - p1) * (6.0f * u * t) + (p3 - p2) * (3.0f * t * t);
}

} // namespace

BezierPath::BezierPath(std::vector<Vector3> anchors, std::vector<Vector3> controls, bool closed)
    : anchors_(std::move(anchors)), controls_(std::move(controls)), closed_(closed) {
    // Four anchors need 6 controls on an open path and 8 on a closed one. Fewer than two anchors
    // need none.
    size_t expected = static_cast<size_t>(segmentCount()) * 2;
    if (controls_.size() != expected) {
        problem_ = std::to_string(anchors_.size()) + " anchors need " + std::to_string(expected) + " controls, got " +
                   std::to_string(controls_.size()) + "; using straight segments";
        PlaceStraightControls();
    }
    BuildLengthTable();
}

BezierPath::BezierPath(std::vector<Vector3> points, bool closed) : anchors_(std::move(points)), closed_(closed) {
    PlaceSmoothControls();
    BuildLengthTable();
}

int BezierPath::segmentCount() const {
    int anchors = static_cast<int>(anchors_.size());
    if (anchors < 2) return 0;
    // Closing adds the segment back to anchor 0, so two anchors on a closed path give two
    // segments, out and back.
    return closed_ ? anchors : anchors - 1;
}

Vector3 BezierPath::EndAnchor(int segment) const {
    // The modulo matters for the closing segment, whose end is anchor 0. There must be at least
    // one anchor, or it would divide by zero.
    return anchors_[(static_cast<size_t>(segment) + 1) % anchors_.size()];
}

void BezierPath::PlaceStraightControls() {
    int segments = segmentCount();
    controls_.assign(static_cast<size_t>(segments) * 2, Vector3::zero());
    for (int i = 0; i < segments; ++i) {
        Vector3 from = anchors_[i], to = EndAnchor(i);
        // Controls at exact thirds reduce the cubic to a plain lerp, so a straight segment is
        // travelled at even speed in t.
        controls_[2 * i] = Vector3::LerpUnclamped(from, to, 1.0f / 3.0f);
        controls_[2 * i + 1] = Vector3::LerpUnclamped(from, to, 2.0f / 3.0f);
    }
}

void BezierPath::PlaceSmoothControls() {
    int segments = segmentCount();
    controls_.assign(static_cast<size_t>(segments) * 2, Vector3::zero());
    if (segments == 0) return;
    int count = static_cast<int>(anchors_.size());
    for (int i = 0; i < count; ++i) {
        bool hasPrevious = closed_ || i > 0;
        bool hasNext = closed_ || i < count - 1;
        Vector3 anchor = anchors_[i];
        // Adding count before the modulo keeps the index from going negative at i = 0.
        Vector3 toPrevious = hasPrevious ? anchors_[(i + count - 1) % count] - anchor : Vector3::zero();
        Vector3 toNext = hasNext ? anchors_[(i + 1) % count] - anchor : Vector3::zero();
        // The tangent halves the turn between the two neighbours; an end point aims at its one neighbour.
        Vector3 tangent = (toNext.normalized() - toPrevious.normalized()).normalized();
        if (hasPrevious) {
            // The segment arriving at anchor i is i - 1, except that anchor 0 of a closed path is
            // reached by the last one: with 4 segments, (0 + 3) % 4 = 3.
            int arriving = (i + segments - 1) % segments;
            // Both controls of an anchor lie on one tangent, on opposite sides, so the path does
            // not kink there. Each reaches a third of the way to its own neighbour: for points at
            // x = 0, 3 and 9, the middle one gets controls at 2 and 5.
            controls_[2 * arriving + 1] = anchor - tangent * (toPrevious.magnitude() * kSmoothControlFraction);
        }
        if (hasNext) controls_[2 * i] = anchor + tangent * (toNext.magnitude() * kSmoothControlFraction);
    }
}

void BezierPath::BuildLengthTable() {
    int segments = segmentCount();
    cumulativeLengths_.clear();
    if (segments == 0) return;
    // Entry segment * kSamplesPerSegment + sample holds the length up to that sample. Locate
    // decodes indices by this layout, so the two must change together.
    cumulativeLengths_.reserve(static_cast<size_t>(segments) * kSamplesPerSegment + 1);
    cumulativeLengths_.push_back(0.0f);
    // Summed in double so long paths do not drift.
    double total = 0.0;
    Vector3 previous = anchors_[0];
    for (int segment = 0; segment < segments; ++segment) {
        // Starts at 1 because sample 0 is the end of the previous segment, already in the table.
        for (int sample = 1; sample <= kSamplesPerSegment; ++sample) {
            Vector3 point = GetPointOnSegment(segment, static_cast<float>(sample) / kSamplesPerSegment);
            total += Vector3::Distance(previous, point);
            cumulativeLengths_.push_back(static_cast<float>(total));
            previous = point;
        }
    }
}

Vector3 BezierPath::GetPointOnSegment(int segment, float t) const {
    // Without segments there are no controls to read, so a lone anchor stands for the whole path.
    if (segmentCount() == 0) return anchors_.empty() ? Vector3::zero() : anchors_[0];
    segment = std::clamp(segment, 0, segmentCount() - 1);
    t = Mathf::Clamp01(t);
    return Bezier(anchors_[segment], controls_[2 * segment], controls_[2 * segment + 1], EndAnchor(segment), t);
}

Vector3 BezierPath::GetTangentOnSegment(int segment, float t) const {
    if (segmentCount() == 0) return Vector3::zero();
    segment = std::clamp(segment, 0, segmentCount() - 1);
    t = Mathf::Clamp01(t);
    Vector3 p0 = anchors_[segment], p1 = controls_[2 * segment], p2 = controls_[2 * segment + 1];
    Vector3 p3 = EndAnchor(segment);
    Vector3 derivative = BezierDerivative(p0, p1, p2, p3, t);
    if (derivative.sqrMagnitude() < 1e-12f) {
        // A control on its anchor stalls the curve there; the direction it leaves in is toward the next point.
        derivative = t < 0.5f ? p2 - p0 : p3 - p1;
        // With both controls on the start anchor, p2 - p0 is zero as well, so the line between the
        // anchors gives the direction.
        if (derivative.sqrMagnitude() < 1e-12f) derivative = p3 - p0;
    }
    return derivative.normalized();
}

// On a path of length 10, distance 13 becomes 3 with Loop, 7 with Reverse and 10 with Stop;
// distance -2 becomes 8, 2 and 0.
float BezierPath::WrapDistance(float distance, EndOfPath end) const {
    float total = length();
    if (total <= 0.0f) return 0.0f;
    float wrapped = distance;
    switch (end) {
    case EndOfPath::Loop: wrapped = Mathf::Repeat(distance, total); break;
    case EndOfPath::Reverse: wrapped = Mathf::PingPong(distance, total); break;
    case EndOfPath::Stop: wrapped = distance; break;
    }
    // NaN or an infinite distance that could not wrap lands on the start.
    if (!(wrapped >= 0.0f)) return 0.0f;
    return std::min(wrapped, total);
}

BezierPath::Location BezierPath::Locate(float distance, EndOfPath end) const {
    // The per-segment methods handle a path without segments themselves, so this location is fine
    // to pass on.
    if (cumulativeLengths_.empty()) return {0, 0.0f};
    float wrapped = WrapDistance(distance, end);
    // Searching from the second entry guarantees an entry before the one found. Taking the first
    // strictly greater length skips stretches where the curve does not move.
    auto above = std::upper_bound(cumulativeLengths_.begin() + 1, cumulativeLengths_.end(), wrapped);
    if (above == cumulativeLengths_.end()) return {segmentCount() - 1, 1.0f};
    // If the entry above is 70, the sample is 69: segment 1, sample 5 within it, so t is (5 +
    // within) / 64.
    int sample = static_cast<int>(above - cumulativeLengths_.begin()) - 1;
    float from = cumulativeLengths_[sample], to = *above;
    // Length is taken as growing linearly between two samples.
    float within = to > from ? (wrapped - from) / (to - from) : 0.0f;
    int segment = sample / kSamplesPerSegment;
    float t = (static_cast<float>(sample % kSamplesPerSegment) + within) / kSamplesPerSegment;
    return {segment, t};
}

Vector3 BezierPath::GetPointAtDistance(float distance, EndOfPath end) const {
    Location at = Locate(distance, end);
    return GetPointOnSegment(at.segment, at.t);
}

Vector3 BezierPath::GetDirectionAtDistance(float distance, EndOfPath end) const {
    Location at = Locate(distance, end);
    return GetTangentOnSegment(at.segment, at.t);
}

Quaternion BezierPath::GetRotationAtDistance(float distance, Vector3 up, EndOfPath end) const {
    return Quaternion::LookRotation(GetDirectionAtDistance(distance, end), up);
}

} // namespace engine
