/*
 * Checks the random source for repeatable streams, exact bounds and even spread, then checks that
 * the static functions draw from one shared source. Every source is given a fixed seed, so a
 * passing run passes again and the statistical tolerances cannot fail by chance from run to run.
 * Integer ranges leave out the second bound, while float ranges accept both ends. Averages over
 * many draws stand in for a full test of the distribution.
 */
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <map>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Large enough for the tolerances below to sit far outside normal scatter: a value with a one in
// ten chance comes up 10000 times, give or take about 95, against an allowed 1000.
constexpr int kDraws = 100000;

TEST(RandomSource, SameSeedGivesSameStreamAndReseedingRestartsIt) {
    RandomSource a(42), b(42), other(43);
    std::vector<uint32_t> first;
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        uint32_t x = a.NextUInt();
        first.push_back(x);
        EXPECT_EQ(x, b.NextUInt());
        differs |= x != other.NextUInt();
    }
    EXPECT_TRUE(differs);
    a.InitState(42);
    // Reseeding must discard all progress, so the 100 values come back from the first one on.
    for (uint32_t x : first) EXPECT_EQ(a.NextUInt(), x);
}

TEST(RandomSource, SeedZeroStillProducesAStream) {
    RandomSource zero(0);
    uint32_t first = zero.NextUInt();
    bool changes = false;
    // Some generators stay stuck on one number when their state starts at zero; a single different
    // value within ten draws rules that out.
    for (int i = 0; i < 10; ++i) changes |= zero.NextUInt() != first;
    EXPECT_TRUE(changes);
}

TEST(RandomSource, IntRangeNeverReturnsMaxAndCoversEveryValueEvenly) {
    RandomSource random(7);
    int counts[10] = {};
    for (int i = 0; i < kDraws; ++i) {
        int v = random.Range(0, 10);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 10);
        ++counts[v];
    }
    for (int c : counts) EXPECT_NEAR(c, kDraws / 10, kDraws / 100) << "a value is drawn far too often or too rarely";
}

TEST(RandomSource, IntRangeEdges) {
    struct Case {
        int min, max;
    };
    // These reach the limits of int: the widest range spans 2^32 - 1 values, more than a signed
    // int can hold, so its width cannot be computed as plain max - min. The narrow ones, such as
    // -3 to -2, leave a single possible value.
    const Case cases[] = {{-3, -2}, {-5, 5}, {INT_MIN, INT_MAX}, {INT_MIN, INT_MIN + 2}, {INT_MAX - 1, INT_MAX}};
    RandomSource random(11);
    for (const Case& c : cases) {
        for (int i = 0; i < 1000; ++i) {
            int v = random.Range(c.min, c.max);
            ASSERT_GE(v, c.min) << c.min << ".." << c.max;
            ASSERT_LT(v, c.max) << c.min << ".." << c.max;
        }
    }
    // An empty range gives its bound back, although the second bound is normally excluded.
    EXPECT_EQ(random.Range(5, 5), 5);
}

// Reversed bounds count down from the first, which is drawn, to the second, which is not.
TEST(RandomSource, ReversedIntRangeGivesEveryValueFromTheFirstBoundDownToTheSecond) {
    struct Case {
        int first, second;
        std::vector<int> values;
    };
    const Case cases[] = {{2, -2, {-1, 0, 1, 2}},
                          {1, 0, {1}},
                          {-3, -6, {-5, -4, -3}},
                          {INT_MAX, INT_MAX - 2, {INT_MAX - 1, INT_MAX}},
                          {INT_MIN + 2, INT_MIN, {INT_MIN + 1, INT_MIN + 2}}};
    RandomSource random(19);
    for (const Case& c : cases) {
        // The map keeps its keys in order and holds just the values that were drawn, so the list
        // built from it reveals both missing and stray values.
        std::map<int, int> counts;
        for (int i = 0; i < kDraws; ++i) ++counts[random.Range(c.first, c.second)];
        std::vector<int> drawn;
        for (auto [value, count] : counts) {
            drawn.push_back(value);
            // The allowed error is 2000 draws. For Range(2, -2) each of the four values is
            // expected 25000 times; for Range(1, 0) the one value must take all draws.
            EXPECT_NEAR(count, kDraws / static_cast<int>(c.values.size()), kDraws / 50)
                << value << " in Range(" << c.first << ", " << c.second << ") is drawn unevenly";
        }
        EXPECT_EQ(drawn, c.values) << "Range(" << c.first << ", " << c.second << ")";
    }
}

TEST(RandomSource, ReversedIntRangeOverTheWholeSpanStaysBetweenTheBounds) {
    RandomSource random(23);
    bool negative = false, positive = false;
    for (int i = 0; i < 1000; ++i) {
        int v = random.Range(INT_MAX, INT_MIN);
        // INT_MIN is the second bound here and so stays excluded, while INT_MAX may be drawn.
        ASSERT_GT(v, INT_MIN);
        negative |= v < 0;
        positive |= v > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(RandomSource, ReversedFloatBoundsAreSwapped) {
    const std::pair<float, float> cases[] = {{5.0f, -2.0f}, {0.3f, 0.1f}, {1.0f, -1.0f}};
    for (auto [high, low] : cases) {
        // Two sources with the same seed advance in step, so swapped bounds must give exactly the
        // same numbers and use up the same amount of the stream.
        RandomSource reversed(29), ordered(29);
        for (int i = 0; i < 1000; ++i)
            ASSERT_EQ(reversed.Range(high, low), ordered.Range(low, high)) << "Range(" << high << ", " << low << ")";
    }
}

TEST(RandomSource, IntRangeOverTheWholeIntSpanReachesBothSigns) {
    RandomSource random(3);
    bool negative = false, positive = false;
    for (int i = 0; i < 100; ++i) {
        // If the width overflowed, results could gather on one side of zero; seeing both signs
        // within 100 draws shows the range is really spanned.
        int v = random.Range(INT_MIN, INT_MAX);
        negative |= v < 0;
        positive |= v > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(RandomSource, FloatRangeStaysInsideInEitherOrder) {
    struct Case {
        float min, max;
    };
    // In the last pair, hi - lo is too large for a float and would become infinity, so the draw
    // must avoid that subtraction in single precision.
    const Case cases[] = {{0.1f, 0.3f}, {-2.0f, 5.0f}, {5.0f, -2.0f}, {1e-8f, 2e-8f},
                          {-std::numeric_limits<float>::max(), std::numeric_limits<float>::max()}};
    RandomSource random(5);
    for (const Case& c : cases) {
        float lo = std::min(c.min, c.max), hi = std::max(c.min, c.max);
        // Summed in double, because adding floats near the maximum would soon overflow.
        double sum = 0;
        for (int i = 0; i < kDraws; ++i) {
            float v = random.Range(c.min, c.max);
            ASSERT_TRUE(v >= lo && v <= hi) << v << " outside " << c.min << ".." << c.max;
            sum += v;
        }
        // The mean must lie within 1% of the range's width from its middle. Scaling by the width
        // lets one check serve both 1e-8 and the full float range.
        EXPECT_NEAR(sum / kDraws, (static_cast<double>(lo) + hi) / 2, (static_cast<double>(hi) - lo) * 0.01);
    }
    EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
}

TEST(RandomSource, ValueCoversZeroToOne) {
    RandomSource random(9);
    float lowest = 1, highest = 0;
    for (int i = 0; i < kDraws; ++i) {
        float v = random.value();
        ASSERT_TRUE(v >= 0.0f && v <= 1.0f) << v;
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    // About 100 of the draws should fall within 0.001 of each end, so the stream must come close
    // to both.
    EXPECT_LT(lowest, 1e-3f);
    EXPECT_GT(highest, 1.0f - 1e-3f);
}

TEST(RandomSource, SpherePointsAndCirclePoints) {
    RandomSource random(13);
    double insideLength = 0, circleLength = 0;
    Vector3 onSum, insideSum;
    for (int i = 0; i < kDraws; ++i) {
        Vector3 inside = random.insideUnitSphere();
        ASSERT_LE(inside.magnitude(), 1.0f);
        insideLength += inside.magnitude();
        insideSum += inside;

        Vector3 on = random.onUnitSphere();
        ASSERT_NEAR(on.magnitude(), 1.0f, 1e-5f);
        onSum += on;

        Vector2 circle = random.insideUnitCircle();
        ASSERT_LE(circle.magnitude(), 1.0f);
        circleLength += circle.magnitude();
    }
    // Uniform over the volume: mean radius 3/4 in a ball, 2/3 in a disc; no direction favoured.
    EXPECT_NEAR(insideLength / kDraws, 0.75, 0.01);
    // Drawing the radius evenly would give a mean of 0.5 and crowd the points at the centre, which
    // this and the check above would catch.
    EXPECT_NEAR(circleLength / kDraws, 2.0 / 3.0, 0.01);
    EXPECT_LT((onSum / kDraws).magnitude(), 0.01f);
    EXPECT_LT((insideSum / kDraws).magnitude(), 0.01f);
}

TEST(RandomSource, UniformRotationsAreUnitAndPointEverywhere) {
    RandomSource random(17);
    Vector3 forwardSum;
    for (int i = 0; i < kDraws; ++i) {
        Quaternion q = random.rotationUniform();
        // The dot product of a quaternion with itself is its squared length, so 1 means it needs
        // no further normalizing.
        ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
        forwardSum += q * Vector3::forward();
    }
    // Turned forward vectors spread evenly over the sphere cancel out; a favoured direction would
    // leave a clear remainder.
    EXPECT_LT((forwardSum / kDraws).magnitude(), 0.01f);
}

TEST(Random, StaticFacadeDrawsFromOneSeedableStream) {
    Random::InitState(2024);
    // Has to make the same calls in the same order as the static functions. If one of those drew
    // from a separate stream or used a different number of draws, the comparisons from there on
    // would part.
    RandomSource twin(2024);
    EXPECT_EQ(Random::Range(0, 1000), twin.Range(0, 1000));
    EXPECT_EQ(Random::Range(-1.0f, 1.0f), twin.Range(-1.0f, 1.0f));
    EXPECT_EQ(Random::value(), twin.value());
    EXPECT_EQ(Random::insideUnitSphere(), twin.insideUnitSphere());
    EXPECT_EQ(Random::onUnitSphere(), twin.onUnitSphere());
    EXPECT_EQ(Random::insideUnitCircle(), twin.insideUnitCircle());
    EXPECT_EQ(Random::rotationUniform(), twin.rotationUniform());
    // Two calls must return the same object, not a new source with its own state.
    EXPECT_EQ(&Random::Default(), &Random::Default());
}

} // namespace
} // namespace engine
