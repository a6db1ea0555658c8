/*
 * Checks Remap against a table. Nothing is clamped, so 15 from 0..10 lands at 150 in 0..100, and a
 * target may fall: 3, halfway from 2 to 4, gives 5 between 10 and 0.
 */
#include <gtest/gtest.h>

#include "game/core/MathfUtility.h"

namespace {

TEST(MathfUtilityTest, RemapIsLinearAndUnclamped) {
    struct Case {
        float value, minFrom, maxFrom, minTo, maxTo, expected;
    };
    const Case cases[] = {
        {5, 0, 10, 0, 100, 50},   {15, 0, 10, 0, 100, 150}, {-5, 0, 10, 0, 100, -50},
        {0.25f, 0, 1, -1, 1, -0.5f}, // a drag fraction to the tools' -1..1
        {3, 2, 4, 10, 0, 5},      // a falling target range
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(MathfUtility::Remap(c.value, c.minFrom, c.maxFrom, c.minTo, c.maxTo), c.expected) << c.value;
}

} // namespace
