#include "engine/math/Polyline.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

TEST(Polyline, DropsCollinearMiddlesAndKeepsTheEnds) {
    std::vector<Vector2> line{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {5, 5}};
    EXPECT_EQ(Polyline::Simplify(line, 0.0f), (std::vector<Vector2>{{0, 0}, {5, 5}}));

    std::vector<Vector3> line3{{0, 0, 0}, {1, 2, 3}, {2, 4, 6}};
    EXPECT_EQ(Polyline::Simplify(line3, 0.01f), (std::vector<Vector3>{{0, 0, 0}, {2, 4, 6}}));
}

TEST(Polyline, KeepsCornersFoundAtEveryLevel) {
    // Two corners, each found only after splitting at the other.
    std::vector<Vector2> steps{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {3, 2}, {4, 2}};
    EXPECT_EQ(Polyline::Simplify(steps, 0.1f), (std::vector<Vector2>{{0, 0}, {2, 0}, {2, 2}, {4, 2}}));
}

TEST(Polyline, ToleranceDecidesWhetherABumpStays) {
    std::vector<Vector3> bump{{0, 0, 0}, {1, 0, 0}, {2, 0, 0.5f}, {3, 0, 0}, {4, 0, 0}};
    struct Case {
        float tolerance;
        size_t kept;
    };
    // The bump is 0.5 off the chord; its neighbours 0.25 off the chords through it.
    const Case cases[] = {{0.0f, 5}, {0.2f, 5}, {0.3f, 3}, {0.49f, 3}, {0.51f, 2}, {-1.0f, 5}};
    for (const Case& c : cases) EXPECT_EQ(Polyline::Simplify(bump, c.tolerance).size(), c.kept) << c.tolerance;
}

TEST(Polyline, ClosedOutlineKeepsItsShape) {
    // First and last point coincide: the chord is a point, distances are measured to it.
    std::vector<Vector2> square{{0, 0}, {2, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}};
    EXPECT_EQ(Polyline::Simplify(square, 0.1f), (std::vector<Vector2>{{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}}));
}

TEST(Polyline, ShortInputsComeBackUnchanged) {
    EXPECT_TRUE(Polyline::Simplify(std::vector<Vector2>{}, 1.0f).empty());
    std::vector<Vector2> two{{0, 0}, {1, 0}};
    EXPECT_EQ(Polyline::Simplify(two, 5.0f), two);
}

} // namespace
} // namespace engine
