/*
 * Moves, turns and scales a Transform over time. Capture reads the transform's current state and
 * works out the end or the change from it; Render then turns a fraction t into a value and writes
 * it back. Render builds on the captured start, not on the last value it wrote, so rounding does
 * not pile up from frame to frame, but Capture has to run first.
 */
#include "engine/tween/TransformTweens.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

Vector3 TransformVectorTween::Read() const {
    switch (channel_) {
    case TransformChannel::Position: return transform_.position();
    case TransformChannel::LocalPosition: return transform_.localPosition();
    case TransformChannel::Scale: return transform_.localScale();
    }
    return {};
}

void TransformVectorTween::Write(Vector3 value) {
    switch (channel_) {
    case TransformChannel::Position: transform_.SetPosition(value); break;
    case TransformChannel::LocalPosition: transform_.SetLocalPosition(value); break;
    case TransformChannel::Scale: transform_.SetLocalScale(value); break;
    }
}

void TransformVectorTween::Capture() {
    start_ = Read();
    if (axis_ < 0) {
        end_ = relative ? start_ + endValue_ : endValue_;
    } else {
        // The other axes end where they start, so their difference is zero. Relative on axis 1, a
        // start of (1, 2, 3) and an endValue_ of (0, 5, 0) give an end of (1, 7, 3).
        end_ = start_;
        end_[axis_] = relative ? start_[axis_] + endValue_[axis_] : endValue_[axis_];
    }
}

void TransformVectorTween::Render(float t, int increments) {
    Vector3 value = Vector3::LerpUnclamped(start_, end_, t);
    // Each increment moves the whole tween on by its full span: from 0 to 10, t = 0.5 with 2
    // increments gives 25.
    if (increments != 0) value += (end_ - start_) * static_cast<float>(increments);
    if (axis_ >= 0) {
        // Only the tweened axis; the others stay free for other code to move.
        Vector3 current = Read();
        current[axis_] = value[axis_];
        value = current;
    }
    Write(value);
}

void RotationTween::Capture() {
    start_ = Read();
    startEuler_ = start_.eulerAngles();
    // A quaternion target is used as given; neither mode_ nor relative is looked at.
    if (byQuaternion_) {
        end_ = endQuaternion_;
        return;
    }
    switch (mode_) {
    case RotateMode::Fast:
        // Multiplying on the right turns about the start rotation's own axes.
        end_ = relative ? start_ * Quaternion::Euler(endEuler_) : Quaternion::Euler(endEuler_);
        break;
    case RotateMode::FastBeyond360:
        // The change stays in Euler angles because a quaternion cannot hold whole turns: from 0 to
        // 720 it would see no rotation at all.
        deltaEuler_ = relative ? endEuler_ : endEuler_ - startEuler_;
        break;
    case RotateMode::WorldAxisAdd:
    case RotateMode::LocalAxisAdd: deltaEuler_ = endEuler_; break;
    }
}

void RotationTween::Write(Quaternion q) {
    if (local_) transform_.SetLocalRotation(q);
    else transform_.SetRotation(q);
}

void RotationTween::Render(float t, int increments) {
    float turns = t + static_cast<float>(increments);
    if (byQuaternion_ || mode_ == RotateMode::Fast) {
        Quaternion step = Quaternion::SlerpUnclamped(start_, end_, t);
        if (increments > 0) {
            // The rotation that carries start to end, applied once more per increment. For a 90
            // degree turn about one axis, t = 0.5 with 2 increments gives 45 + 180 = 225 degrees.
            Quaternion delta = end_ * Quaternion::Inverse(start_);
            for (int i = 0; i < increments; ++i) step = delta * step;
        }
        Write(step);
        return;
    }
    switch (mode_) {
    case RotateMode::FastBeyond360: Write(Quaternion::Euler(startEuler_ + deltaEuler_ * turns)); break;
    // The order of the product picks the axes: the added turn on the left goes about the outer
    // axes, on the right, as below, about the object's own.
    case RotateMode::WorldAxisAdd: Write(Quaternion::Euler(deltaEuler_ * turns) * start_); break;
    case RotateMode::LocalAxisAdd: Write(start_ * Quaternion::Euler(deltaEuler_ * turns)); break;
    // Handled by the early return above; listed so that the switch names each mode.
    case RotateMode::Fast: break;
    }
}

// Uses what Capture worked out, so it must follow it. In the Euler modes it is the length of the
// change: (30, 40, 0) counts as 50.
float RotationTween::SpeedDistance() const {
    if (byQuaternion_ || mode_ == RotateMode::Fast) return Quaternion::Angle(start_, end_);
    return deltaEuler_.magnitude();
}

void PunchTween::Capture() {
    start_ = channel_ == PunchChannel::Position ? transform_.localPosition() : transform_.localScale();
    startRotation_ = transform_.localRotation();
}

void PunchTween::Render(float t, int increments) {
    // A damped oscillation of `vibrato` swings per second; the swings away from the punch are
    // `elasticity` as strong.
    float swings = std::max(1.0f, vibrato_ * static_cast<float>(duration));
    // A swing is half a sine period, so odd ones go with the punch and even ones against it. With
    // 5 swings and an elasticity of 0.5, t = 0.3 gives a wave of -1, weakened to -0.5 and then
    // damped by 0.7 to -0.35.
    float wave = std::sin(t * swings * Mathf::PI);
    if (wave < 0) wave *= elasticity_;
    // The damping reaches 0 at t = 1, so the transform ends at its captured value even when swings
    // is not a whole number.
    float strength = wave * (1.0f - t);
    Vector3 offset = punch_ * strength;
    switch (channel_) {
    case PunchChannel::Position: transform_.SetLocalPosition(start_ + offset); break;
    case PunchChannel::Scale: transform_.SetLocalScale(start_ + offset); break;
    case PunchChannel::Rotation: transform_.SetLocalRotation(startRotation_ * Quaternion::Euler(offset)); break;
    }
}

void JumpTween::Render(float t, int increments) {
    Vector3 position = Vector3::LerpUnclamped(start_, end_, t);
    float hop = t * jumps_;
    // Progress within the current hop, 0..1. With 2 jumps, t = 0.125 gives 0.25 and a height of
    // 0.75 * power_; the top, power_, comes at 0.5.
    float within = hop - std::floor(hop);
    // Lands exactly on the end point, whatever rounding does to the hop count.
    if (t >= 1.0f) within = 0;
    position.y += power_ * 4.0f * within * (1.0f - within);
    if (local_) transform_.SetLocalPosition(position);
    else transform_.SetPosition(position);
}

PathTween::PathTween(Transform& transform, bool local, std::vector<Vector3> points, PathType type)
    : transform_(transform), local_(local), waypoints_(std::move(points)), points_(waypoints_), type_(type) {
    // Gives the path a length before Capture has added the start point.
    Measure();
}

void PathTween::Capture() {
    Vector3 start = local_ ? transform_.localPosition() : transform_.position();
    points_ = waypoints_;
    // Built afresh from waypoints_, so a second Capture does not stack up start points. A path
    // that already begins at the start gets no zero-length first segment.
    if (points_.empty() || !(points_.front() == start)) points_.insert(points_.begin(), start);
    Measure();
}

void PathTween::Measure() {
    // cumulative_[i] is the distance along the path to point i, so it starts with 0 and gains one
    // entry per segment.
    cumulative_.assign(1, 0.0f);
    length_ = 0;
    constexpr int kSamples = 10;
    for (size_t segment = 0; segment + 1 < points_.size(); ++segment) {
        float segmentLength = 0;
        Vector3 previous = points_[segment];
        // One chord is exact for a straight segment; a curve's length is approximated by ten.
        int samples = type_ == PathType::Linear ? 1 : kSamples;
        for (int i = 1; i <= samples; ++i) {
            Vector3 next = SegmentPoint(segment, static_cast<float>(i) / samples);
            segmentLength += Vector3::Distance(previous, next);
            previous = next;
        }
        length_ += segmentLength;
        cumulative_.push_back(length_);
    }
}

Vector3 PathTween::SegmentPoint(size_t segment, float t) const {
    const Vector3& p1 = points_[segment];
    const Vector3& p2 = points_[segment + 1];
    if (type_ == PathType::Linear) return Vector3::LerpUnclamped(p1, p2, t);
    // A Catmull-Rom curve needs a neighbour on each side; at the path's ends the end point stands
    // in for it. The curve passes through p1 at t = 0 and p2 at t = 1.
    const Vector3& p0 = segment > 0 ? points_[segment - 1] : p1;
    const Vector3& p3 = segment + 2 < points_.size() ? points_[segment + 2] : p2;
    float t2 = t * t, t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

Vector3 PathTween::PointAt(float fraction) const {
    if (points_.empty()) return {};
    // Also keeps size() - 2 below from wrapping around.
    if (points_.size() == 1 || length_ <= 0) return points_.front();
    float distance = Mathf::Clamp01(fraction) * length_;
    auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), distance);
    // The last point at or before the distance starts the segment. With distances 0, 3, 10, a
    // fraction of 0.5 is 5 along: segment 1, t = 2/7. At the full length the search runs off the
    // end, and the min brings it back to the last segment.
    size_t segment = std::min<size_t>(static_cast<size_t>(it - cumulative_.begin()) - 1, points_.size() - 2);
    float segmentLength = cumulative_[segment + 1] - cumulative_[segment];
    float t = segmentLength > 0 ? (distance - cumulative_[segment]) / segmentLength : 0;
    return SegmentPoint(segment, t);
}

void PathTween::Render(float t, int increments) {
    // PointAt clamps the fraction, so an ease that overshoots stops at the ends of the path.
    Vector3 point = PointAt(t);
    if (local_) transform_.SetLocalPosition(point);
    else transform_.SetPosition(point);
}

} // namespace engine
