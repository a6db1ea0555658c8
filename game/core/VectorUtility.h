#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

class VectorUtility {
public:
    // The point of the quadratic Bezier curve a-b-c at t, clamped to 0..1.
    static engine::Vector3 BaseBezier(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, float t) {
        t = engine::Mathf::Clamp01(t);
        return engine::Vector3::LerpUnclamped(engine::Vector3::LerpUnclamped(a, b, t),
                                              engine::Vector3::LerpUnclamped(b, c, t), t);
    }
};
