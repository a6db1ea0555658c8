/*
 * Checks flights along quadratic curves: how their length is measured, how FollowWay moves a
 * transform frame by frame, and how the sequence variant differs. FollowWay adds an entry to
 * bezierProcesses, stepping the world advances it, and the entry goes when the flight lands or its
 * transform is destroyed. The tests therefore read that list to learn whether a flight is still
 * under way.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Quaternion.h"
#include "game/core/BezierWay.h"
#include "tests/support/World.h"

namespace {

using engine::Vector3;

bool IsFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

TEST(BezierWayLengthTest, MeasuresTheXYProjectionOverNineteenSegmentsUpToNinetyFivePercent) {
    struct Case {
        const char* name;
        Vector3 p1, p2, p3;
        float expected;
    };
    // With the control point halfway, the curve is linear in t: x = 10t gives 9.5 at t = 0.95, and
    // y = 6t gives 5.7. The second row would measure longer if z counted.
    const Case cases[] = {
        {"a straight line", {0, 0, 0}, {5, 0, 0}, {10, 0, 0}, 9.5f},
        {"depth is ignored", {0, 0, 0}, {5, 0, 7}, {10, 0, -3}, 9.5f},
        {"upwards", {1, 0, 4}, {1, 3, 4}, {1, 6, 4}, 5.7f},
        {"no extent in x-y", {2, 3, 0}, {2, 3, 5}, {2, 3, 9}, 0},
    };
    for (const Case& c : cases) EXPECT_NEAR(BezierWay::GetLenght(c.p1, c.p2, c.p3), c.expected, 1e-4f) << c.name;

    // An arc: the 19 chords under B(0) .. B(0.95), not the whole curve.
    Vector3 p1{0, 0, 0}, p2{5, 5, 0}, p3{10, 0, 0};
    auto point = [&](float t) { return p1 * ((1 - t) * (1 - t)) + p2 * (2 * t * (1 - t)) + p3 * (t * t); };
    float chords = 0;
    // The last chord has i = 19 and ends at t = 0.95.
    for (int i = 1; i < 20; ++i) chords += Vector3::Distance(point((i - 1) * 0.05f), point(i * 0.05f));
    EXPECT_NEAR(BezierWay::GetLenght(p1, p2, p3), chords, 1e-4f);
}

class BezierWayTest : public ::testing::Test {
protected:
    BezierWayTest() : way(engine::GameObject::Create("Way").AddComponent<BezierWay>()) {}

    static engine::Transform& Flier(const char* name = "part") { return engine::GameObject::Create(name).transform(); }

    // Declared before the way, because members are initialised in this order and the way's object
    // is created in the world.
    engine::testing::World world;
    BezierWay& way;
};

TEST_F(BezierWayTest, AFlightRestsOnItsStartForTwoFramesAndEndsOnItsEndPointAtAnyFrameTime) {
    const Vector3 p1{0, 0, 0}, p2{5, 0, 0}, p3{10, 0, 0};
    for (double frameTime : {1.0 / 60, 1.0 / 30, 0.05}) {
        SCOPED_TRACE(frameTime);
        world.SetFrameTime(frameTime);
        engine::Transform& part = Flier();
        way.FollowWay(part, p1, p2, p3, 9.5f); // its measured length a second
        world.Step(2);
        EXPECT_TRUE(part.position() == p1) << part.position();

        std::vector<float> xs;
        // Starts at 2 for the frames already stepped. A one-second flight should then take about
        // 62 frames at 1/60 s, 32 at 1/30 s and 22 at 0.05 s.
        int frames = 2;
        // The cap ends the loop should a flight never land.
        while (!way.bezierProcesses.empty() && frames < 1000) {
            world.Step();
            ++frames;
            xs.push_back(part.position().x);
        }
        EXPECT_TRUE(part.position() == p3) << part.position();
        for (size_t i = 1; i < xs.size(); ++i) EXPECT_GT(xs[i], xs[i - 1]);
        // It ends in the frame whose distance before its advance passed the length: 1 s in.
        EXPECT_NEAR(frames, 1.0 / frameTime + 2, 1.0);
    }
}

TEST_F(BezierWayTest, AFlightSpinsSixtyDegreesASecondAboutARandomAxis) {
    engine::Transform& part = Flier();
    way.FollowWay(part, {0, 0, 0}, {3, 3, 0}, {6, 0, 0}, 1);
    ASSERT_EQ(way.bezierProcesses.size(), 1u);
    // The axis is random, so only the length of the angle vector can be checked.
    EXPECT_NEAR(way.bezierProcesses[0].angle.magnitude(), 60, 1e-3f);
    EXPECT_NEAR(way.bezierProcesses[0].lenght, BezierWay::GetLenght({0, 0, 0}, {3, 3, 0}, {6, 0, 0}), 1e-6f);
    world.Step(6);
    EXPECT_GT(engine::Quaternion::Angle(engine::Quaternion::identity(), part.rotation()), 1.0f);
}

TEST_F(BezierWayTest, APathOfLengthZeroLandsOnItsEndPointAtOnceWithoutNaN) {
    engine::Transform& part = Flier();
    // The points differ in z alone, so the measured length is 0 and dividing by it would spoil the
    // position. The end point's z must still be reached.
    way.FollowWay(part, {2, 3, 0}, {2, 3, 5}, {2, 3, 9}, 4);
    world.Step();
    EXPECT_TRUE(way.bezierProcesses.empty());
    EXPECT_TRUE(IsFinite(part.position()));
    EXPECT_TRUE(part.position() == Vector3(2, 3, 9)) << part.position();
}

TEST_F(BezierWayTest, AFlierDestroyedInFlightIsDroppedAndTheOthersFlyOn) {
    engine::Transform& doomed = Flier("doomed");
    engine::Transform& other = Flier("other");
    way.FollowWay(doomed, {0, 0, 0}, {1, 1, 0}, {2, 0, 0}, 2);
    way.FollowWay(other, {0, 0, 0}, {1, 1, 0}, {2, 0, 0}, 2);
    world.Step(3);
    engine::Destroy(doomed.gameObject());
    world.Step(2);
    ASSERT_EQ(way.bezierProcesses.size(), 1u);
    EXPECT_EQ(way.bezierProcesses[0].transform.get(), &other);
    // The curve measures a little over 2, so at speed 2 the survivor lands after just over a
    // second.
    world.StepSeconds(2);
    EXPECT_TRUE(way.bezierProcesses.empty());
    EXPECT_TRUE(other.position() == Vector3(2, 0, 0));
}

TEST_F(BezierWayTest, TheSequenceFliesTheSameCurveWithoutSpinAndEndsOnTheEndPoint) {
    engine::Transform& part = Flier();
    // The measured length is 9.5, so at speed 19 the flight takes about half a second, well within
    // the time stepped below.
    engine::SequenceHandle flight = way.StartSequence(way.Following(part, {0, 0, 0}, {0, 5, 0}, {0, 10, 0}, 19));
    world.Step();
    EXPECT_TRUE(part.position() == Vector3(0, 0, 0)) << part.position();
    world.Step(2);
    EXPECT_GT(part.position().y, 0);
    world.StepSeconds(1);
    EXPECT_FALSE(flight.IsRunning());
    EXPECT_TRUE(part.position() == Vector3(0, 10, 0)) << part.position();
    EXPECT_TRUE(part.rotation() == engine::Quaternion::identity());
}

} // namespace
