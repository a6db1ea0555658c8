/*
 * Implements the 3D vector operations that need clamping, trigonometry or a guard against short
 * input. Inputs are copies, so callers' vectors stay as they were. Where a direction is missing,
 * the projection and angle functions return zero instead of dividing by it.
 */
#include "engine/math/Vector3.h"

#include <algorithm>

#include "engine/math/Mathf.h"

namespace engine {

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
    t = Mathf::Clamp01(t);
    float lengthA = a.magnitude(), lengthB = b.magnitude();
    // A near-zero vector has no direction to turn from, so the blend goes straight.
    if (lengthA < 1e-6f || lengthB < 1e-6f) return Lerp(a, b, t);
    Vector3 unitA = a / lengthA, unitB = b / lengthB;
    float dot = Mathf::Clamp(Dot(unitA, unitB), -1.0f, 1.0f);
    float theta = std::acos(dot) * t;
    // The part of unitB perpendicular to unitA; together they span the plane of the turn.
    Vector3 relative = (unitB - unitA * dot);
    if (relative.sqrMagnitude() < 1e-12f) {
        // Opposite or equal directions: any perpendicular serves as the turning plane.
        relative = Cross(unitA, std::fabs(unitA.x) < 0.9f ? right() : up());
    }
    relative.Normalize();
    Vector3 direction = unitA * std::cos(theta) + relative * std::sin(theta);
    // Direction and length blend separately: halfway from (2, 0, 0) to (0, 4, 0) points at 45
    // degrees with length 3, about (2.12, 2.12, 0).
    return direction * Mathf::LerpUnclamped(lengthA, lengthB, t);
}

Vector3 Vector3::Min(Vector3 a, Vector3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
Vector3 Vector3::Max(Vector3 a, Vector3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    Vector3 delta = target - current;
    float distance = delta.magnitude();
    if (distance <= maxDistance || distance == 0.0f) return target;
    return current + delta / distance * maxDistance;
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
    float sqr = v.sqrMagnitude();
    if (sqr <= maxLength * maxLength) return v;
    return v / std::sqrt(sqr) * maxLength;
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
    float sqr = onNormal.sqrMagnitude();
    // ProjectOnPlane then subtracts zero and returns v unchanged.
    if (sqr < Mathf::Epsilon) return zero();
    // Dividing by the squared length lets onNormal have any usable length.
    return onNormal * (Dot(v, onNormal) / sqr);
}

Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }

// The normal must be unit length, as nothing here rescales it. (1, -1, 0) off up gives (1, 1, 0).
Vector3 Vector3::Reflect(Vector3 direction, Vector3 normal) { return direction - normal * (2.0f * Dot(normal, direction)); }

float Vector3::Angle(Vector3 from, Vector3 to) {
    float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // The axis only decides the sign: forward to right is 90 about up and -90 about down. A zero
    // cross product counts as positive.
    float sign = Dot(axis, Cross(from, to)) >= 0.0f ? 1.0f : -1.0f;
    return Angle(from, to) * sign;
}

std::ostream& operator<<(std::ostream& out, Vector3 v) {
    return out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}

} // namespace engine
