#pragma once

#include <vector>

#include "engine/core/Transform.h"
#include "engine/tween/TweenCore.h"

namespace engine {

enum class TransformChannel { Position, LocalPosition, Scale };

// Moves or scales a transform, on every axis or on one.
class TransformVectorTween final : public TweenCore {
public:
    TransformVectorTween(Transform& transform, TransformChannel channel, Vector3 end, int axis = -1)
        : transform_(transform), axis_(axis), channel_(channel), endValue_(end) {}

protected:
    void Capture() override;
    void Render(float t, int increments) override;
    float SpeedDistance() const override { return Vector3::Distance(start_, end_); }

private:
    Vector3 Read() const;
    void Write(Vector3 value);

    // The fields a frame reads first.
    Transform& transform_;
    Vector3 start_, end_;
    int axis_;
    TransformChannel channel_;
    Vector3 endValue_;
};

// How a rotation tween turns: the shortest way, through the Euler angles as written ("beyond
// 360"), or by adding the angles about the world's or the object's own axes.
enum class RotateMode { Fast, FastBeyond360, WorldAxisAdd, LocalAxisAdd };

class RotationTween final : public TweenCore {
public:
    RotationTween(Transform& transform, bool local, Vector3 endEuler, RotateMode mode)
        : transform_(transform), local_(local), endEuler_(endEuler), mode_(mode) {}
    RotationTween(Transform& transform, bool local, Quaternion end)
        : transform_(transform), local_(local), endQuaternion_(end), byQuaternion_(true) {}

protected:
    void Capture() override;
    void Render(float t, int increments) override;
    float SpeedDistance() const override;

private:
    Quaternion Read() const { return local_ ? transform_.localRotation() : transform_.rotation(); }
    void Write(Quaternion q);

    Transform& transform_;
    bool local_;
    Vector3 endEuler_;
    Quaternion endQuaternion_;
    RotateMode mode_ = RotateMode::Fast;
    bool byQuaternion_ = false;
    Quaternion start_, end_;
    Vector3 startEuler_, deltaEuler_;
};

enum class PunchChannel { Position, Scale, Rotation };

// Shakes around the start value and settles back on it.
class PunchTween final : public TweenCore {
public:
    PunchTween(Transform& transform, PunchChannel channel, Vector3 punch, int vibrato, float elasticity)
        : transform_(transform), channel_(channel), punch_(punch), vibrato_(vibrato), elasticity_(elasticity) {
        ease = Ease::Linear;
    }

protected:
    void Capture() override;
    void Render(float t, int increments) override;

private:
    Transform& transform_;
    PunchChannel channel_;
    Vector3 punch_;
    int vibrato_;
    float elasticity_;
    Vector3 start_;
    Quaternion startRotation_;
};

// Hops to `end` in `jumps` arcs `power` high.
class JumpTween final : public TweenCore {
public:
    JumpTween(Transform& transform, bool local, Vector3 end, float power, int jumps)
        : transform_(transform), local_(local), end_(end), power_(power), jumps_(jumps < 1 ? 1 : jumps) {}

protected:
    void Capture() override { start_ = local_ ? transform_.localPosition() : transform_.position(); }
    void Render(float t, int increments) override;
    float SpeedDistance() const override { return Vector3::Distance(start_, end_); }

private:
    Transform& transform_;
    bool local_;
    Vector3 end_;
    float power_;
    int jumps_;
    Vector3 start_;
};

enum class PathType { Linear, CatmullRom };

// Moves along points; the point at a fraction of the path's length is also readable while
// paused. Once started (or initialised), the path begins where its transform stood then, unless
// that is its first point already.
class PathTween final : public TweenCore {
public:
    PathTween(Transform& transform, bool local, std::vector<Vector3> points, PathType type);

    Vector3 PointAt(float fraction) const;
    float length() const { return length_; }

protected:
    void Capture() override;
    void Render(float t, int increments) override;
    float SpeedDistance() const override { return length_; }

private:
    void Measure();
    Vector3 SegmentPoint(size_t segment, float t) const;

    Transform& transform_;
    bool local_;
    std::vector<Vector3> waypoints_;
    // The waypoints, behind the start once it is known.
    std::vector<Vector3> points_;
    PathType type_;
    std::vector<float> cumulative_;
    float length_ = 0;
};

} // namespace engine
