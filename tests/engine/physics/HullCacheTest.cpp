#include "engine/physics/HullCache.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// A unit cube's corners, nudged by `shift` on x so that each shift is a point set of its own.
std::vector<Vector3> Cube(float shift = 0) {
    std::vector<Vector3> points;
    for (int i = 0; i < 8; ++i)
        points.push_back({(i & 1 ? 0.5f : -0.5f) + shift, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f});
    return points;
}

float Reach(const HullCache::Hull& hull, int axis) {
    float reach = 0;
    for (const btVector3& corner : hull.corners) reach = std::max(reach, corner[axis] + hull.margin);
    return reach;
}

TEST(HullCacheTest, ThePointsAndScaleOfAnEarlierHullGiveThatHullAndAnyChangeANewOne) {
    const auto first = HullCache::Get(Cube(), {1, 1, 1});
    ASSERT_TRUE(first);
    EXPECT_EQ(HullCache::Get(Cube(), {1, 1, 1}), first);
    EXPECT_EQ(first->planes->size(), 6u);
    EXPECT_NEAR(Reach(*first, 0), 0.5f, 1e-3f);

    const auto stretched = HullCache::Get(Cube(), {2, 1, 1});
    ASSERT_TRUE(stretched);
    EXPECT_NE(stretched, first);
    EXPECT_NEAR(Reach(*stretched, 0), 1.0f, 1e-3f);
    EXPECT_NEAR(Reach(*stretched, 1), 0.5f, 1e-3f);

    const auto moved = HullCache::Get(Cube(0.25f), {1, 1, 1});
    ASSERT_TRUE(moved);
    EXPECT_NEAR(Reach(*moved, 0), 0.75f, 1e-3f);
}

// Finding never computes: it is what a collider asks when its mesh is set, in any frame.
TEST(HullCacheTest, FindingGivesOnlyAHullComputedBefore) {
    const std::vector<Vector3> points = Cube(0.61f);
    EXPECT_FALSE(HullCache::Find(points, {1, 1, 1}));
    EXPECT_FALSE(HullCache::Find(points, {1, 1, 1})) << "finding computed it";
    const auto computed = HullCache::Get(points, {1, 1, 1});
    ASSERT_TRUE(computed);
    EXPECT_EQ(HullCache::Find(points, {1, 1, 1}), computed);
    EXPECT_FALSE(HullCache::Find(points, {1, 1, 2}));
}

TEST(HullCacheTest, PointsSpanningNoHullGiveNoneEveryTime) {
    const std::vector<Vector3> line{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    EXPECT_FALSE(HullCache::Get(line, {1, 1, 1}));
    EXPECT_FALSE(HullCache::Get(line, {1, 1, 1}));
    EXPECT_FALSE(HullCache::Get({{0, 0, 0}, {1, 0, 0}}, {1, 1, 1}));
    EXPECT_FALSE(HullCache::Get({}, {1, 1, 1}));
}

// Shapes are copied from the hull in one go: each must be the shape its corners make one by one.
TEST(HullCacheTest, AShapeOfTheHullIsTheShapeItsCornersMakeOneByOne) {
    const auto hull = HullCache::Get(Cube(0.3f), {1, 2, 0.5f});
    ASSERT_TRUE(hull);
    const auto made = HullCache::MakeShape(hull);
    HullShape byHand;
    for (const btVector3& corner : hull->corners) byHand.addPoint(corner, false);
    byHand.recalcLocalAabb();
    byHand.setMargin(hull->margin);

    const btTransform turned(btQuaternion(btVector3(1, 2, 3).normalized(), 0.7f), btVector3(1, -2, 3));
    btVector3 madeLow, madeHigh, handLow, handHigh;
    made->getAabb(turned, madeLow, madeHigh);
    byHand.getAabb(turned, handLow, handHigh);
    EXPECT_EQ(madeLow, handLow);
    EXPECT_EQ(madeHigh, handHigh);
    EXPECT_EQ(made->getMargin(), byHand.getMargin());
    for (const btVector3& direction : {btVector3(1, 0, 0), btVector3(-1, 2, 0.5f), btVector3(0, -1, -1)})
        EXPECT_EQ(made->localGetSupportingVertex(direction), byHand.localGetSupportingVertex(direction));
    EXPECT_EQ(made->planes().size(), 6u);
}

// A full table starts over; hulls handed out before, and the corners of shapes made of a hull
// nobody else holds, stay whole, and asking again recomputes.
TEST(HullCacheTest, AFullTableStartsOverWithoutSpoilingHullsInUse) {
    const auto kept = HullCache::Get(Cube(), {3, 3, 3});
    ASSERT_TRUE(kept);
    const size_t corners = kept->corners.size();
    auto alone = HullCache::Get(Cube(0.5f), {3, 3, 3});
    ASSERT_TRUE(alone);
    const std::vector<btVector3> aloneCorners = alone->corners;
    const auto aloneShape = HullCache::MakeShape(std::move(alone));
    for (size_t i = 1; i <= HullCache::kMaxEntries; ++i) ASSERT_TRUE(HullCache::Get(Cube(0.001f * i), {3, 3, 3}));
    EXPECT_EQ(kept->corners.size(), corners);
    ASSERT_EQ(aloneShape->getNumPoints(), static_cast<int>(aloneCorners.size()));
    for (int i = 0; i < aloneShape->getNumPoints(); ++i) EXPECT_EQ(aloneShape->getUnscaledPoints()[i], aloneCorners[i]);
    const auto again = HullCache::Get(Cube(), {3, 3, 3});
    ASSERT_TRUE(again);
    EXPECT_NEAR(Reach(*again, 2), 1.5f, 1e-3f);
    auto shape = HullCache::MakeShape(again);
    EXPECT_EQ(shape->getNumPoints(), static_cast<int>(again->corners.size()));
    EXPECT_EQ(shape->planes().size(), 6u);
}

} // namespace
} // namespace engine
