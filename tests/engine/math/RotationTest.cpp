/*
 * Checks rotation maths against hand-worked values: Euler angles to quaternion and back, the order
 * in which the three angles apply, look and from-to rotations, and matrices built from them.
 * Results are mostly compared component by component through ExpectNear. Near the poles, where
 * different angles can describe one rotation, the angles are turned back into a quaternion and
 * DegreesBetween measures how far that is from the original.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"

using namespace engine;

namespace {

// The comparison does not wrap angles: reading 359.9999 where 0 is expected fails, although both
// are nearly the same turn.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << actual;
}

TEST(Rotation, EulerAnglesRoundTripInZeroTo360) {
    // Each x stays between 0 and 80, clear of the poles, so the angles have one reading in range
    // and can be compared directly.
    const Vector3 cases[] = {{0, 180, 0}, {0, 0, 0}, {30, 45, 60}, {10, 350, 270}, {80, 200, 10}, {0, 90, 0}};
    for (Vector3 euler : cases) ExpectNear(Quaternion::Euler(euler).eulerAngles(), euler);
    // Negative angles read back in [0, 360).
    ExpectNear(Quaternion::Euler(0, -90, 0).eulerAngles(), {0, 270, 0});
}

// The angle between two rotations in double, so that hundredths of a degree show.
double DegreesBetween(Quaternion a, Quaternion b) {
    double qa[4] = {a.x, a.y, a.z, a.w}, qb[4] = {b.x, b.y, b.z, b.w};
    double na = 0, nb = 0, dot = 0;
    for (int i = 0; i < 4; ++i) {
        na += qa[i] * qa[i];
        nb += qb[i] * qb[i];
        dot += qa[i] * qb[i];
    }
    // A quaternion and its negative are the same rotation, so b is flipped when needed to lie on
    // the same side as a.
    double sign = dot < 0 ? -1 : 1;
    double apart = 0, together = 0;
    for (int i = 0; i < 4; ++i) {
        double u = qa[i] / std::sqrt(na), v = sign * qb[i] / std::sqrt(nb);
        apart += (u - v) * (u - v);
        together += (u + v) * (u + v);
    }
    // For unit vectors at angle t, the two lengths are 2 sin(t/2) and 2 cos(t/2), so atan2 gives
    // t/2, and a rotation is twice the angle between its quaternions, hence the 4. A turn of 90
    // degrees has t = 45, atan2 gives 22.5, and 4 times that is 90. An arccosine of the dot
    // product would lose tiny angles, because it is flat near 1.
    return 4 * std::atan2(std::sqrt(apart), std::sqrt(together)) * 180 / 3.14159265358979323846;
}

TEST(Rotation, EulerReadBackRebuildsTheRotationNearAndAtThePoles) {
    const float poles[] = {90, -90, 270};
    const float offsets[] = {0, 1e-4f, 1e-3f, 0.01f, 0.03f, 0.05f, 0.07f, 0.08f, 0.1f, 0.2f, 0.5f, 2};
    const float ys[] = {0, 30, 135, 300};
    const float zs[] = {0, 10, -60, 170};
    for (float pole : poles)
        for (float offset : offsets)
            for (float sign : {1.0f, -1.0f})
                for (float y : ys)
                    for (float z : zs) {
                        Vector3 written(pole + sign * offset, y, z);
                        Quaternion original = Quaternion::Euler(written);
                        Vector3 read = original.eulerAngles();
                        // Angles cannot be compared here: (92, 0, 0) and (88, 180, 180) are the
                        // same rotation, and exactly at a pole y and z turn about the same axis.
                        double off = DegreesBetween(Quaternion::Euler(read), original);
                        EXPECT_LT(off, 0.01) << "written " << written << " read " << read;
                    }
}

// With z written as 0, the whole turn at the pole must come back in y and none of it in z.
TEST(Rotation, EulerAtThePolesReadsBackAsWritten) {
    const Vector3 cases[][2] = {
        {{90, 0, 0}, {90, 0, 0}},
        {{-90, 0, 0}, {270, 0, 0}},
        {{270, 0, 0}, {270, 0, 0}},
        {{90, 30, 0}, {90, 30, 0}},
        {{-90, 200, 0}, {270, 200, 0}},
    };
    for (const auto& c : cases) ExpectNear(Quaternion::Euler(c[0]).eulerAngles(), c[1], 1e-4f);
}

TEST(Rotation, EulerAppliesZThenXThenY) {
    Quaternion q = Quaternion::Euler(90, 90, 0);
    // X first turns forward to down, then Y leaves down alone.
    ExpectNear(q * Vector3::forward(), {0, -1, 0});
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), {1, 0, 0});
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::right(), {0, 1, 0});
    // The rightmost factor acts on a vector first, so this product is z, then x, then y.
    Quaternion composed = Quaternion::Euler(0, 30, 0) * Quaternion::Euler(20, 0, 0) * Quaternion::Euler(0, 0, 10);
    EXPECT_TRUE(composed == Quaternion::Euler(20, 30, 10));
}

TEST(Rotation, LookAndFromTo) {
    ExpectNear(Quaternion::LookRotation({1, 0, 0}) * Vector3::forward(), {1, 0, 0});
    ExpectNear(Quaternion::LookRotation({0, 1, 0}) * Vector3::forward(), {0, 1, 0});
    // Opposite directions have a zero cross product, which gives no axis. Any perpendicular axis
    // will do, so only the place where forward lands is checked.
    Quaternion turn = Quaternion::FromToRotation({0, 0, 1}, {0, 0, -1});
    ExpectNear(turn * Vector3::forward(), {0, 0, -1});
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 90, 0)), 90, 1e-3f);
    Quaternion half = Quaternion::Slerp(Quaternion::identity(), Quaternion::Euler(0, 90, 0), 0.5f);
    ExpectNear(half.eulerAngles(), {0, 45, 0});
}

TEST(Rotation, MatricesAgreeWithQuaternionsAndInvert) {
    Quaternion q = Quaternion::Euler(10, 20, 30);
    Matrix4x4 trs = Matrix4x4::TRS({1, 2, 3}, q, {2, 2, 2});
    // Scale comes first, then rotation, then translation: (1, 0, 0) becomes (2, 0, 0), is turned
    // by q and moved by (1, 2, 3).
    ExpectNear(trs.MultiplyPoint3x4({1, 0, 0}), Vector3(1, 2, 3) + q * Vector3(2, 0, 0));
    ExpectNear(trs.inverse().MultiplyPoint3x4(trs.MultiplyPoint3x4({4, 5, 6})), {4, 5, 6});
}

TEST(Rotation, PerspectiveLooksDownPlusZ) {
    Matrix4x4 projection = Matrix4x4::Perspective(60, 1, 0.1f, 100);
    Vector3 nearCentre = projection.MultiplyPoint({0, 0, 0.1f});
    Vector3 farCentre = projection.MultiplyPoint({0, 0, 100});
    EXPECT_NEAR(nearCentre.z, -1, 1e-4f);
    EXPECT_NEAR(farCentre.z, 1, 1e-3f);
    // The eye sits 10 behind the origin, so the origin must come out at z = +10, and world +X must
    // stay +X in view space.
    Matrix4x4 view = Matrix4x4::LookAt({0, 0, -10}, {0, 0, 0}, Vector3::up());
    ExpectNear(view.MultiplyPoint3x4({0, 0, 0}), {0, 0, 10});
    ExpectNear(view.MultiplyPoint3x4({1, 0, 0}), {1, 0, 10});
}

} // namespace
