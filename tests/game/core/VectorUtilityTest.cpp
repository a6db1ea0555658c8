/*
 * Checks the three-point curve at its ends, midpoint and beyond: at t 0.5 the weights 0.25, 0.5
 * and 0.25 give x = 0 + 1 + 1 = 2.
 */
#include <gtest/gtest.h>

#include "game/core/VectorUtility.h"

namespace {

using engine::Vector3;

TEST(VectorUtilityTest, BaseBezierIsTheQuadraticCurveWithTClamped) {
    const Vector3 a{0, 0, 0}, b{2, 4, 0}, c{4, 0, 2};
    struct Case {
        float t;
        Vector3 expected;
    };
    const Case cases[] = {{0, a}, {1, c}, {0.5f, {2, 2, 0.5f}}, {1.5f, c}, {-0.5f, a}};
    for (const Case& x : cases)
        EXPECT_TRUE(VectorUtility::BaseBezier(a, b, c, x.t) == x.expected) << x.t << ": " << VectorUtility::BaseBezier(a, b, c, x.t);
}

} // namespace
