/*
 * Builds rotations from angles or directions, blends them, and turns them back into angles.
 * Directions too short to normalize give the identity instead of NaN. Slerp, Lerp and
 * RotateTowards choose the blend factor and leave the blending to the unclamped versions, which
 * flip one input when the dot product is negative and normalize the result. Angle, the comparison
 * and vector rotation use the components as they stand, so they expect unit quaternions, while
 * eulerAngles and ToAngleAxis normalize first.
 */
#include "engine/math/Quaternion.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Angles a hair under 360 read back as 0, so that Euler round trips come back as written.
float WrapDegrees(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    // fmod keeps the sign of its input, so -90 is still -90 here and becomes 270.
    if (wrapped < 0) wrapped += 360.0;
    if (wrapped > 360.0 - 1e-4) wrapped = 0.0;
    return static_cast<float>(wrapped);
}

} // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    auto axis = [](float degrees, Vector3 a) { return AngleAxis(degrees, a); };
    // The rightmost factor turns a vector first. eulerAngles takes apart this same order, so the
    // two must change together.
    return axis(y, Vector3::up()) * axis(x, Vector3::right()) * axis(z, Vector3::forward());
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 unit = axis.normalized();
    // normalized() returns exactly zero for a too short axis, so comparing with 0 is enough.
    if (unit.sqrMagnitude() == 0.0f) return identity();
    // A quaternion stores half the angle: 90 degrees about up gives (0, 0.707, 0, 0.707).
    double half = degrees * Mathf::Deg2Rad * 0.5;
    float s = static_cast<float>(std::sin(half));
    return {unit.x * s, unit.y * s, unit.z * s, static_cast<float>(std::cos(half))};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) return identity();
    Vector3 r = Vector3::Cross(up, f);
    if (r.sqrMagnitude() < 1e-12f) {
        // Looking along `up`: any right vector does; keep the turn about that axis minimal.
        return FromToRotation(Vector3::forward(), f);
    }
    r.Normalize();
    // The given up may lean towards f; this one is square to both f and r.
    Vector3 u = Vector3::Cross(f, r);
    // Columns r, u, f form the rotation matrix.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch divides by four times the component it takes from the diagonal, picked so that
    // it is not near zero. Facing back with the default up has trace -1 and w = 0, so the first
    // formula would divide by zero; the m11 branch gets s = 4 and (0, 1, 0, 0).
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = from.normalized(), b = to.normalized();
    float dot = Vector3::Dot(a, b);
    // Opposite directions leave both the cross product and 1 + dot near zero, so the half turn
    // needs an axis chosen by hand: one perpendicular to a, taken from up when a lies along right.
    if (dot < -0.999999f) {
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(a, b);
    // The cross product has length sin and w is 1 + cos, whose ratio is the tangent of half the
    // angle, so normalizing finishes the job without trigonometry. Right to up gives (0, 0, 1, 1),
    // a 90 degree turn about forward.
    return Quaternion(c.x, c.y, c.z, 1.0f + dot).normalized();
}

Quaternion Quaternion::Normalize(Quaternion q) {
    float m = std::sqrt(Dot(q, q));
    if (m < 1e-12f) return identity();
    return {q.x / m, q.y / m, q.z / m, q.w / m};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    float dot = std::fabs(Dot(a, b));
    // The dot product is the cosine of half the angle. Rotations less than about 0.16 degrees
    // apart read as exactly 0, which RotateTowards tests for.
    return dot > 1.0f - 1e-6f ? 0.0f : std::acos(std::min(dot, 1.0f)) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float dot = Dot(a, b);
    // Negating all four components keeps the rotation but makes the blend take the shorter arc.
    if (dot < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    // Within about 3.6 degrees sinTheta gets too small to divide by reliably, and a straight blend
    // is nearly the same.
    if (dot > 0.9995f) return LerpUnclamped(a, b, t);
    double theta = std::acos(static_cast<double>(dot));
    double sinTheta = std::sin(theta);
    float wa = static_cast<float>(std::sin((1 - t) * theta) / sinTheta);
    float wb = static_cast<float>(std::sin(t * theta) / sinTheta);
    return Quaternion(a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb).normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    if (Dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
    return Quaternion(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t)
        .normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    float angle = Angle(from, to);
    // Also keeps the division below from dividing by zero.
    if (angle == 0.0f) return to;
    // The cap at 1 stops the turn at the target: 30 of 90 degrees gives t = 1/3. A negative
    // maxDegrees turns away from it.
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

Vector3 Quaternion::eulerAngles() const {
    // In double, on the unit quaternion: the matrix of a float quaternion is a hair off
    // orthonormal, which moves X at the poles.
    double qx = x, qy = y, qz = z, qw = w;
    double length = std::sqrt(qx * qx + qy * qy + qz * qz + qw * qw);
    if (length < 1e-12) return {};
    qx /= length, qy /= length, qz /= length, qw /= length;
    // Entries of the rotation matrix of Y * X * Z.
    double m02 = 2 * (qx * qz + qw * qy);
    double m22 = 1 - 2 * (qx * qx + qy * qy);
    double m12 = 2 * (qy * qz - qw * qx);
    double m10 = 2 * (qx * qy + qw * qz);
    double m11 = 1 - 2 * (qx * qx + qz * qz);
    double m00 = 1 - 2 * (qy * qy + qz * qz);
    double m20 = 2 * (qx * qz - qw * qy);
    // X from its sine and cosine both: an arcsine alone loses precision near +-90.
    double cosX = std::hypot(m02, m22);
    // cosX is never negative, so X lands between -90 and 90 before wrapping. Euler(120, 0, 0)
    // therefore reads back as about (60, 180, 180), the same rotation.
    double ex = std::atan2(-m12, cosX), ey, ez;
    if (cosX > 1e-9) {
        // Both arguments carry the factor cosX, which cancels in the quotient; likewise for Z.
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // At the pole Y and Z turn about the same axis: Y takes the whole turn.
        ey = std::atan2(-m20, m00);
        // In this branch, X at 90 with Y 30 and Z 10 comes back as Y 20 and Z 0.
        ez = 0;
    }
    constexpr double toDegrees = 180.0 / 3.14159265358979323846;
    return {WrapDegrees(ex * toDegrees), WrapDegrees(ey * toDegrees), WrapDegrees(ez * toDegrees)};
}

void Quaternion::ToAngleAxis(float& degrees, Vector3& axis) const {
    Quaternion q = normalized();
    // Rounding can push w just past 1, where acos and the square root below would give NaN.
    float clampedW = Mathf::Clamp(q.w, -1.0f, 1.0f);
    degrees = 2.0f * std::acos(clampedW) * Mathf::Rad2Deg;
    float s = std::sqrt(1.0f - clampedW * clampedW);
    // s is the sine of half the angle and the length of the vector part, so the quotient is a unit
    // axis. With no turn there is no axis to recover, and right stands in.
    axis = s < 1e-6f ? Vector3::right() : Vector3(q.x / s, q.y / s, q.z / s);
}

Vector3 Quaternion::operator*(Vector3 v) const {
    // v' = v + 2w(q x v) + 2 q x (q x v)
    Vector3 q(x, y, z);
    Vector3 t = Vector3::Cross(q, v) * 2.0f;
    return v + t * w + Vector3::Cross(q, t);
}

bool Quaternion::operator==(Quaternion o) const { return std::fabs(Dot(*this, o)) > 1.0f - 1e-6f; }

std::ostream& operator<<(std::ostream& out, Quaternion q) {
    return out << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}

} // namespace engine
