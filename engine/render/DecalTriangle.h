#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

// One corner of a triangle being cut to a decal's box.
struct DecalVertex {
    Vector3 position;
    Vector3 normal;
    Vector4 tangent;
    Vector2 uv;

    // d is clamped to 0..1; the tangent's w becomes 0 and the normal is not normalised again.
    static DecalVertex Lerp(const DecalVertex& a, const DecalVertex& b, float d);
};

// A triangle in winding order. A corner lies beyond a plane (unit outward normal n, at distance 1)
// when p · n > 1; a corner exactly on the plane counts as inside, so no cut keeps a corner beyond it.
struct DecalTriangle {
    DecalVertex A, B, C;

    // Queues what is left inside the plane and returns true, or returns false (and queues nothing)
    // when the whole triangle is inside.
    bool Slice(Vector3 normal, std::vector<DecalTriangle>& triangleList) const;

    // A inside, B and C beyond.
    static void NewTriangle(const DecalVertex& A, const DecalVertex& B, const DecalVertex& C, float fA, float fB,
                            float fC, std::vector<DecalTriangle>& triangleList);
    // A beyond, B and C inside.
    static void NewQuad(const DecalVertex& A, const DecalVertex& B, const DecalVertex& C, float fA, float fB,
                        float fC, std::vector<DecalTriangle>& triangleList);
};

} // namespace engine
