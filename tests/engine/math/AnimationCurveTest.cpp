/*
 * Checks curve evaluation against hand-worked numbers, along with how curves are built and edited.
 * Each key is given as time, value, arriving slope and leaving slope, and between two keys the
 * curve is a cubic Hermite segment. Outside the keys the nearest end value is held. The remaining
 * cases cover key order, duplicates, infinite slopes and NaN times.
 */
#include "engine/math/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

// One segment from (0, 0) leaving with slope 2 to (2, 4) arriving with slope -1.
AnimationCurve TwoKeyCurve() { return AnimationCurve{{0, 0, 0, 2}, {2, 4, -1, 0}}; }

TEST(AnimationCurve, HermiteSegmentMatchesHandWorkedValues) {
    struct Case {
        float time, expected;
    };
    // value = h00 v0 + h10 dt m0 + h01 v1 + h11 dt m1 with s = t / 2, dt = 2.
    const Case cases[] = {
        {-1.0f, 0.0f},     // held before the first key
        {0.0f, 0.0f},
        {0.5f, 1.28125f},  // s = 0.25: 0.140625*4 + 0.15625*4 + 0.046875*2
        {1.0f, 2.75f},     // s = 0.5: 0.125*4 + 0.5*4 + 0.125*2
        {1.5f, 3.84375f},  // s = 0.75: 0.046875*4 + 0.84375*4 + 0.140625*2
        {2.0f, 4.0f},
        {7.0f, 4.0f},      // held after the last key
    };
    AnimationCurve curve = TwoKeyCurve();
    for (const Case& c : cases) EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-5) << "t = " << c.time;
}

TEST(AnimationCurve, EvaluatesTheSegmentAroundTheTimeWhateverTheKeyOrder) {
    // Given out of order; flat tangents make each segment a smoothstep between its keys.
    AnimationCurve curve{{3, 0, 0, 0}, {0, 0, 0, 0}, {1, 1, 0, 0}};
    EXPECT_NEAR(curve.Evaluate(0.5f), 0.5f, 1e-6);
    EXPECT_NEAR(curve.Evaluate(1.0f), 1.0f, 1e-6);
    EXPECT_NEAR(curve.Evaluate(1.5f), 0.84375f, 1e-6); // s = 0.25 of 1 -> 0
    EXPECT_NEAR(curve.Evaluate(2.0f), 0.5f, 1e-6);
    // The length is the time of the last key after sorting, not of the last one given, which here
    // is at 1.
    EXPECT_FLOAT_EQ(curve.length(), 3.0f);
    EXPECT_FLOAT_EQ(curve.keys().front().time, 0.0f);
}

TEST(AnimationCurve, EmptyAndSingleKeyCurves) {
    AnimationCurve empty;
    EXPECT_EQ(empty.Evaluate(0.3f), 0.0f);
    EXPECT_EQ(empty.length(), 0.0f);
    AnimationCurve single{{0.5f, 7, 3, 3}};
    // With one key there is no segment, so its slopes of 3 have no effect and the value is held on
    // both sides.
    for (float t : {-1.0f, 0.5f, 2.0f}) EXPECT_EQ(single.Evaluate(t), 7.0f);
}

TEST(AnimationCurve, Helpers) {
    AnimationCurve line = AnimationCurve::Linear(1, 2, 3, 6);
    EXPECT_NEAR(line.Evaluate(1.5f), 3.0f, 1e-5);
    EXPECT_NEAR(line.Evaluate(2.0f), 4.0f, 1e-5);
    EXPECT_NEAR(line.Evaluate(2.75f), 5.5f, 1e-5);
    // Length counts from time zero: the line spans 1 to 3 but reports 3, not 2.
    EXPECT_FLOAT_EQ(line.length(), 3.0f);

    AnimationCurve ease = AnimationCurve::EaseInOut(0, 10, 2, 20);
    EXPECT_NEAR(ease.Evaluate(0.5f), 11.5625f, 1e-5); // 10 + 10 * smoothstep(0.25)
    EXPECT_NEAR(ease.Evaluate(1.0f), 15.0f, 1e-5);

    AnimationCurve constant = AnimationCurve::Constant(0, 1, 3);
    for (float t : {-1.0f, 0.3f, 0.9f, 4.0f}) EXPECT_EQ(constant.Evaluate(t), 3.0f);

    // Both keys at one time: no slope to divide by.
    AnimationCurve instant = AnimationCurve::Linear(1, 2, 1, 5);
    EXPECT_FALSE(std::isnan(instant.Evaluate(1.0f)));
    // Past the shared time the later key's value holds.
    EXPECT_EQ(instant.Evaluate(2.0f), 5.0f);
}

TEST(AnimationCurve, AddKeyKeepsKeysSortedAndUnique) {
    AnimationCurve curve;
    // The return value is the index where the key landed. Adding time 0 after time 2 gives 0
    // again, as the earlier key moves to the front.
    EXPECT_EQ(curve.AddKey(2, 20), 0);
    EXPECT_EQ(curve.AddKey(0, 0), 0);
    EXPECT_EQ(curve.AddKey(1, 10), 1);
    // A key at a time already taken is refused with -1, and the old value of 10 stays, as the
    // checks below confirm.
    EXPECT_EQ(curve.AddKey(1, 99), -1);
    EXPECT_EQ(curve.AddKey(std::numeric_limits<float>::quiet_NaN(), 1), -1);
    ASSERT_EQ(curve.keys().size(), 3u);
    EXPECT_EQ(curve.keys()[1].value, 10.0f);
    EXPECT_EQ(curve.Evaluate(1.0f), 10.0f);
    EXPECT_FLOAT_EQ(curve.length(), 2.0f);
}

TEST(AnimationCurve, InfiniteTangentHoldsTheEarlierValue) {
    float inf = std::numeric_limits<float>::infinity();
    // The infinite slope leaves the first key, so it applies to the segment after it. Blending it
    // by the usual formula would give infinity or NaN, so the segment becomes a step that jumps to
    // 5 exactly at the second key.
    AnimationCurve stepped{{0, 1, 0, inf}, {1, 5, 0, 0}};
    EXPECT_EQ(stepped.Evaluate(0.5f), 1.0f);
    EXPECT_EQ(stepped.Evaluate(0.999f), 1.0f);
    EXPECT_EQ(stepped.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurve, UnusableTimesNeitherCrashNorPoisonTheCurve) {
    float nan = std::numeric_limits<float>::quiet_NaN();
    AnimationCurve curve{{0, 1, 0, 0}, {nan, 50, 0, 0}, {1, 3, 0, 0}};
    // The key at NaN is dropped while the curve is built, since it has no place in a sorted list;
    // halfway between the two left, the value is 2.
    EXPECT_EQ(curve.keys().size(), 2u);
    EXPECT_NEAR(curve.Evaluate(0.5f), 2.0f, 1e-6);
    // Asking for a NaN time gives the first key's value.
    EXPECT_EQ(curve.Evaluate(nan), 1.0f);
}

} // namespace
} // namespace engine
