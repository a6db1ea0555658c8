/*
 * Checks paths made of cubic Bezier segments, mainly lookups by distance travelled instead of by
 * curve parameter. Paths are built either from anchors alone, with controls worked out for a
 * smooth curve, or from anchors with two controls per segment. Distances outside the path are
 * mapped by an end mode, which wraps around when none is given. Results are compared with simple
 * shapes whose answers are known, then with broken or degenerate input.
 */
#include "engine/math/BezierPath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

// Compares by the distance between the points, not per component. A NaN in the actual value fails
// as well, because NaN is never less than the tolerance.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance) {
    EXPECT_LT(Vector3::Distance(actual, expected), tolerance) << actual << " vs " << expected;
}

// Quarter circle of radius 1 from (1, 0, 0) to (0, 1, 0), the usual four-point approximation.
BezierPath QuarterCircle() {
    constexpr float k = 0.5522847f;
    return BezierPath({{1, 0, 0}, {0, 1, 0}}, {{1, k, 0}, {k, 1, 0}}, false);
}

// A rounded square through four corners, looping.
BezierPath ClosedLoop() { return BezierPath({{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}}, true); }

TEST(BezierPath, StraightPathHalfLengthIsTheMidpoint) {
    BezierPath straight({{0, 0, 0}, {10, 0, 0}});
    EXPECT_NEAR(straight.length(), 10.0f, 1e-4f);
    ExpectNear(straight.GetPointAtDistance(5.0f), {5, 0, 0}, 1e-4f);
    ExpectNear(straight.GetPointAtDistance(2.5f), {2.5f, 0, 0}, 1e-4f);
}

TEST(BezierPath, DistanceIsMeasuredAlongTheCurveNotItsParameter) {
    // Controls bunched at the ends make the parameter run slowly there; distance must not.
    BezierPath uneven({{0, 0, 0}, {10, 0, 0}}, {{0.2f, 0, 0}, {9.8f, 0, 0}}, false);
    EXPECT_NEAR(uneven.length(), 10.0f, 1e-3f);
    // Here the parameter and the distance differ clearly: a quarter of the parameter lies at x =
    // 1.62, not 2.5 (0.084 + 1.378 + 0.156). A lookup that skipped the conversion would miss by
    // far more than the tolerance.
    for (float d : {0.5f, 1.0f, 3.0f, 5.0f, 8.0f}) ExpectNear(uneven.GetPointAtDistance(d), {d, 0, 0}, 2e-3f);
}

TEST(BezierPath, CurvedLengthMatchesTheArc) {
    BezierPath arc = QuarterCircle();
    EXPECT_NEAR(arc.length(), kPi / 2, 1e-3f);
    // Half way along, the point sits at 45 degrees on the circle.
    float s = std::sqrt(0.5f);
    ExpectNear(arc.GetPointAtDistance(arc.length() / 2), {s, s, 0}, 1e-3f);
}

TEST(BezierPath, ClosedPathWrapsDistancesBothWays) {
    BezierPath loop = ClosedLoop();
    float length = loop.length();
    // Makes sure that the largest offset below, 11, lies within one lap, so the comparisons really
    // test the wrap.
    ASSERT_GT(length, 12.0f);
    for (float d : {0.0f, 1.0f, 5.5f, 11.0f}) {
        ExpectNear(loop.GetPointAtDistance(length + d), loop.GetPointAtDistance(d), 1e-3f);
        ExpectNear(loop.GetPointAtDistance(3 * length + d), loop.GetPointAtDistance(d), 1e-3f);
    }
    // Negative distances count back from the end of the loop.
    ExpectNear(loop.GetPointAtDistance(-1.0f), loop.GetPointAtDistance(length - 1.0f), 1e-3f);
    ExpectNear(loop.GetPointAtDistance(length), {0, 0, 0}, 1e-4f);
}

TEST(BezierPath, EndModesOnAnOpenPath) {
    BezierPath straight({{0, 0, 0}, {10, 0, 0}});
    struct Case {
        EndOfPath end;
        float distance, expectedX;
    };
    // On a path of length 10, Loop takes 12 to 12 - 10 = 2 and -3 to 10 - 3 = 7. Stop clamps to 0
    // or 10. Reverse runs back and forth with a period of 20, so 12 gives 20 - 12 = 8, 23 gives 23
    // - 20 = 3, and -3 mirrors to 3.
    const Case cases[] = {
        {EndOfPath::Loop, 12, 2},    {EndOfPath::Loop, -3, 7},     {EndOfPath::Stop, 12, 10},
        {EndOfPath::Stop, -3, 0},    {EndOfPath::Reverse, 12, 8},  {EndOfPath::Reverse, 23, 3},
        {EndOfPath::Reverse, -3, 3}, {EndOfPath::Loop, 4, 4},
    };
    for (const Case& c : cases) {
        ExpectNear(straight.GetPointAtDistance(c.distance, c.end), {c.expectedX, 0, 0}, 1e-3f);
    }
}

TEST(BezierPath, RotationFacesAlongTheTangent) {
    BezierPath straight({{0, 0, 0}, {0, 0, -5}});
    Quaternion facing = straight.GetRotationAtDistance(2.0f);
    ExpectNear(facing * Vector3::forward(), {0, 0, -1}, 1e-5f);
    ExpectNear(facing * Vector3::up(), {0, 1, 0}, 1e-5f);

    BezierPath arc = QuarterCircle();
    for (float d : {0.1f, 0.7f, 1.4f}) {
        // The expected direction comes from two nearby points, independently of the path's own
        // tangent code. The chosen distances keep both samples between 0 and the arc's length of
        // about 1.57, so neither wraps round.
        Vector3 ahead = (arc.GetPointAtDistance(d + 1e-2f) - arc.GetPointAtDistance(d - 1e-2f)).normalized();
        ExpectNear(arc.GetDirectionAtDistance(d), ahead, 1e-3f);
        // The second argument is the wanted up direction. The arc lies in the xy plane, so the z
        // axis is perpendicular to each tangent.
        Quaternion rotation = arc.GetRotationAtDistance(d, Vector3::forward());
        ExpectNear(rotation * Vector3::forward(), ahead, 1e-3f);
        // Up stays as close to the requested up as the facing allows: here exactly, the arc lies flat.
        ExpectNear(rotation * Vector3::up(), Vector3::forward(), 1e-4f);
    }
}

TEST(BezierPath, SmoothPathPassesThroughItsPointsWithoutKinks) {
    std::vector<Vector3> points{{0, 0, 0}, {2, 1, 0}, {4, 0, 1}, {6, 2, 0}};
    BezierPath path(points);
    ASSERT_EQ(path.segmentCount(), 3);
    for (int i = 0; i < 3; ++i) ExpectNear(path.GetPointOnSegment(i, 0), points[i], 1e-6f);
    ExpectNear(path.GetPointOnSegment(2, 1), points[3], 1e-6f);
    // Only inner joints are compared: the end of one segment against the start of the next, at
    // points 1 and 2.
    for (int i = 1; i < 3; ++i) {
        ExpectNear(path.GetTangentOnSegment(i - 1, 1), path.GetTangentOnSegment(i, 0), 1e-5f);
    }
}

TEST(BezierPath, SmoothPathThroughCollinearPointsStaysStraightAndEven) {
    BezierPath path({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    EXPECT_NEAR(path.length(), 3.0f, 1e-4f);
    // Evenly spaced points on a line must give x equal to the distance, also across the joints at
    // 1 and 2.
    for (float d : {0.3f, 1.5f, 2.9f}) ExpectNear(path.GetPointAtDistance(d), {d, 0, 0}, 1e-4f);
}

TEST(BezierPath, ClosedSmoothPathHasNoKinkWhereItCloses) {
    BezierPath loop = ClosedLoop();
    ASSERT_EQ(loop.segmentCount(), 4);
    // Four anchors give four segments when closed; segment 3 runs from the last anchor back to the
    // first.
    ExpectNear(loop.GetTangentOnSegment(3, 1), loop.GetTangentOnSegment(0, 0), 1e-5f);
}

TEST(BezierPath, WrongControlCountFallsBackToStraightSegmentsAndSaysWhy) {
    EXPECT_EQ(BezierPath({{0, 0, 0}, {3, 0, 0}}, {{1, 1, 0}, {2, 1, 0}}, false).problem(), "");
    // An open path through 3 anchors has 2 segments and so needs 4 controls. The single control
    // given is ignored completely: it would otherwise bend the path away from the straight length
    // 3 + 4 = 7.
    BezierPath path({{0, 0, 0}, {3, 0, 0}, {3, 4, 0}}, {{1, 5, 0}}, false);
    EXPECT_EQ(path.problem(), "3 anchors need 4 controls, got 1; using straight segments");
    EXPECT_NEAR(path.length(), 7.0f, 1e-4f);
    // Distance 5 uses up the first side of 3 and goes 2 up the second, giving (3, 2, 0).
    ExpectNear(path.GetPointAtDistance(5.0f), {3, 2, 0}, 1e-4f);
}

TEST(BezierPath, DegeneratePathsGiveSafeAnswers) {
    BezierPath empty;
    EXPECT_EQ(empty.length(), 0.0f);
    ExpectNear(empty.GetPointAtDistance(3.0f), Vector3::zero(), 1e-6f);
    EXPECT_EQ(empty.GetRotationAtDistance(3.0f), Quaternion::identity());

    BezierPath single({{1, 2, 3}}, true);
    // One anchor makes no segment even when closed, and lookups return that anchor.
    EXPECT_EQ(single.segmentCount(), 0);
    ExpectNear(single.GetPointAtDistance(4.0f), {1, 2, 3}, 1e-6f);

    // Three equal anchors do form a path, but one of zero length. Wrapping a distance by that
    // length or normalizing its tangent would give NaN unless handled apart.
    BezierPath stacked({{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}, true);
    EXPECT_EQ(stacked.length(), 0.0f);
    ExpectNear(stacked.GetPointAtDistance(2.0f), {1, 1, 1}, 1e-6f);
    EXPECT_FALSE(std::isnan(stacked.GetDirectionAtDistance(2.0f).x));

    BezierPath straight({{0, 0, 0}, {10, 0, 0}});
    float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    ExpectNear(straight.GetPointAtDistance(nan), Vector3::zero(), 1e-6f);
    // Infinity has no remainder to wrap to, so like NaN it falls back to the start, which is the
    // origin here. Under Stop it is simply clamped to the far end.
    ExpectNear(straight.GetPointAtDistance(inf), Vector3::zero(), 1e-6f);
    ExpectNear(straight.GetPointAtDistance(inf, EndOfPath::Stop), {10, 0, 0}, 1e-6f);
}

TEST(BezierPath, ControlOnItsAnchorStillGivesTheLeavingDirection) {
    BezierPath path({{0, 0, 0}, {0, 0, 6}}, {{0, 0, 0}, {0, 0, 6}}, false);
    // A control lying on its anchor makes the derivative there zero, as it is three times the gap
    // between them. The direction has to come from the points further along.
    ExpectNear(path.GetDirectionAtDistance(0.0f), {0, 0, 1}, 1e-5f);
    // Stop is needed because 6 is the full length, which the default mode would wrap back to the
    // start.
    ExpectNear(path.GetDirectionAtDistance(6.0f, EndOfPath::Stop), {0, 0, 1}, 1e-5f);
}

} // namespace
} // namespace engine
