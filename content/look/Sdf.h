#pragma once

#include <algorithm>
#include <cmath>

#include "engine/math/Vector2.h"

// Signed distances to simple shapes: negative inside, in the units of the points given.
namespace sdf {

using engine::Vector2;

inline float Circle(Vector2 p, Vector2 centre, float radius) { return Vector2::Distance(p, centre) - radius; }

// A segment from a to b thickened by radius.
inline float Capsule(Vector2 p, Vector2 a, Vector2 b, float radius) {
    Vector2 ab = b - a;
    float t = std::clamp(Vector2::Dot(p - a, ab) / Vector2::Dot(ab, ab), 0.0f, 1.0f);
    return Vector2::Distance(p, a + ab * t) - radius;
}

// A box of half size `half` whose corners are rounded by `radius`.
inline float RoundedBox(Vector2 p, Vector2 centre, Vector2 half, float radius) {
    Vector2 q(std::fabs(p.x - centre.x) - half.x + radius, std::fabs(p.y - centre.y) - half.y + radius);
    Vector2 outside(std::max(q.x, 0.0f), std::max(q.y, 0.0f));
    return outside.magnitude() + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// A five-pointed star about `centre`, its points `radius` out, the notches at `inner` times that.
inline float Star(Vector2 p, Vector2 centre, float radius, float inner) {
    const Vector2 k1(0.809016994f, -0.587785252f), k2(-k1.x, k1.y);
    p = p - centre;
    p.x = std::fabs(p.x);
    p = p - k1 * (2 * std::max(Vector2::Dot(k1, p), 0.0f));
    p = p - k2 * (2 * std::max(Vector2::Dot(k2, p), 0.0f));
    p.x = std::fabs(p.x);
    p.y -= radius;
    Vector2 ba = Vector2(-k1.y, k1.x) * inner - Vector2(0, 1);
    float h = std::clamp(Vector2::Dot(p, ba) / Vector2::Dot(ba, ba), 0.0f, radius);
    Vector2 off = p - ba * h;
    return off.magnitude() * (p.y * ba.x - p.x * ba.y < 0 ? -1.0f : 1.0f);
}

// A heart `size` tall, its bottom tip at `tip`.
inline float Heart(Vector2 p, Vector2 tip, float size) {
    Vector2 q((p.x - tip.x) / size, (p.y - tip.y) / size);
    q.x = std::fabs(q.x);
    float d;
    if (q.y + q.x > 1) {
        d = Vector2::Distance(q, {0.25f, 0.75f}) - 0.35355339f;
    } else {
        float toTop = Vector2::Distance(q, {0, 1});
        float along = 0.5f * std::max(q.x + q.y, 0.0f);
        d = std::min(toTop, Vector2::Distance(q, {along, along})) * (q.x - q.y < 0 ? -1.0f : 1.0f);
    }
    return d * size;
}

// An ellipse, near its edge (good enough for soft edges and outlines).
inline float Ellipse(Vector2 p, Vector2 centre, Vector2 radii) {
    Vector2 q((p.x - centre.x) / radii.x, (p.y - centre.y) / radii.y);
    float k = q.magnitude();
    return (k - 1) * std::min(radii.x, radii.y);
}

inline float Union(float a, float b) { return std::min(a, b); }
inline float Subtract(float shape, float cut) { return std::max(shape, -cut); }

// How much of a pixel a shape covers, from its distance in pixels (one pixel of soft edge).
inline float Coverage(float distancePixels) { return std::clamp(0.5f - distancePixels, 0.0f, 1.0f); }

// Coverage of a line of `width` pixels along the shape's edge.
inline float EdgeLine(float distancePixels, float width) { return Coverage(std::fabs(distancePixels) - width / 2); }

} // namespace sdf
