/*
 * Animates a value of a type that TweenLerp and TweenDistance accept, reaching it only through two
 * callbacks. Capture fixes both ends, Render blends between them and hands the result to the
 * setter, and SpeedDistance measures the captured span, so Capture has to run before the other
 * two. Types other than Quaternion also need +, - and scaling by a float, since the relative and
 * incremental branches are compiled for them.
 */
#pragma once

#include <functional>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector4.h"
#include "engine/tween/TweenCore.h"

namespace engine {

// Unclamped like the overloads below, so an easing that leaves 0-1 overshoots: from 0 to 10, a t
// of 1.1 gives 11.
inline float TweenLerp(float a, float b, float t) { return a + (b - a) * t; }
inline double TweenLerp(double a, double b, float t) { return a + (b - a) * t; }
inline Vector2 TweenLerp(Vector2 a, Vector2 b, float t) { return Vector2::LerpUnclamped(a, b, t); }
inline Vector3 TweenLerp(Vector3 a, Vector3 b, float t) { return Vector3::LerpUnclamped(a, b, t); }
inline Vector4 TweenLerp(Vector4 a, Vector4 b, float t) { return Vector4::LerpUnclamped(a, b, t); }
inline Color TweenLerp(Color a, Color b, float t) { return Color::LerpUnclamped(a, b, t); }
inline Quaternion TweenLerp(Quaternion a, Quaternion b, float t) { return Quaternion::SlerpUnclamped(a, b, t); }

inline float TweenDistance(float a, float b) { return b > a ? b - a : a - b; }
inline float TweenDistance(Vector2 a, Vector2 b) { return Vector2::Distance(a, b); }
inline float TweenDistance(Vector3 a, Vector3 b) { return Vector3::Distance(a, b); }
inline float TweenDistance(Vector4 a, Vector4 b) { return (b - a).magnitude(); }
inline float TweenDistance(Color a, Color b) { return (static_cast<Vector4>(b) - static_cast<Vector4>(a)).magnitude(); }
inline float TweenDistance(Quaternion a, Quaternion b) { return Quaternion::Angle(a, b); }

// Any value through a getter and a setter, from the getter's value at start to `end`.
template <typename T>
class ValueTween final : public TweenCore {
public:
    ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end)
        : getter_(std::move(getter)), setter_(std::move(setter)), endValue_(end) {}

protected:
    void Capture() override {
        start_ = getter_();
        end_ = endValue_;
        if constexpr (!std::is_same_v<T, Quaternion>) {
            // From a start of 3 with endValue_ 5, a relative tween ends at 8. endValue_ itself
            // stays as given, so capturing again does not add the offset twice.
            if (relative) end_ = start_ + endValue_;
        } else if (relative) {
            // Rotations combine by multiplication; with the offset on the right it turns about the
            // start rotation's own axes.
            end_ = start_ * endValue_;
        }
    }

    void Render(float t, int increments) override {
        T value = TweenLerp(start_, end_, t);
        if constexpr (!std::is_same_v<T, Quaternion>) {
            // Each increment shifts the value by one whole span: from 2 to 5 at t 0.5 with 2
            // increments gives 3.5 + 6 = 9.5. Quaternions ignore increments.
            if (increments > 0) value = value + (end_ - start_) * static_cast<float>(increments);
        }
        setter_(value);
    }

    float SpeedDistance() const override { return TweenDistance(start_, end_); }

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T endValue_;
    T start_{};
    T end_{};
};

} // namespace engine
