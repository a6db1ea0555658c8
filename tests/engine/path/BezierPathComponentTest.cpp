/*
 * Checks that a path component answers distances along its path in world space, through the pose
 * of the object holding it, and that unusable control points are reported once and replaced by
 * straight segments.
 */
#include "engine/path/BezierPathComponent.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "tests/support/World.h"

namespace engine {
namespace {

class BezierPathComponentTest : public ::testing::Test {
protected:
    engine::testing::World world;
};

TEST_F(BezierPathComponentTest, PointsAndFacingsFollowTheHoldersPoseAndLoop) {
    GameObject& holder = GameObject::Create("path");
    holder.transform().SetPosition({0, 0, 5});
    holder.transform().SetRotation(Quaternion::Euler(0, 90, 0));
    auto& path = holder.AddComponent<BezierPathComponent>();
    path.SetPath(BezierPath({{0, 0, 0}, {0, 0, 2}}, false));
    // Local +Z under a holder turned 90 degrees about Y runs along world +X.
    Vector3 mid = path.GetPointAtDistance(1);
    // Distance 1 is local (0, 0, 1), which the holder turns to (1, 0, 0) and moves to (1, 0, 5).
    EXPECT_NEAR(mid.x, 1, 1e-3f);
    EXPECT_NEAR(mid.z, 5, 1e-3f);
    Vector3 facing = path.GetRotationAtDistance(1) * Vector3::forward();
    EXPECT_NEAR(facing.x, 1, 1e-3f);
    // The path is 2 long, so distance 2.5 wraps round to 0.5; stopping at the end would give x =
    // 2.
    Vector3 looped = path.GetPointAtDistance(path.length() + 0.5f);
    EXPECT_NEAR(looped.x, 0.5f, 1e-3f);
    EXPECT_EQ(world.CountLog(LogLevel::Error, "[BezierPath]"), 0);
}

TEST_F(BezierPathComponentTest, APathWhoseControlsCannotBeUsedIsLoggedWithItsHolder) {
    auto& path = GameObject::Create("rail").AddComponent<BezierPathComponent>();
    path.SetPath(BezierPath({{0, 0, 0}, {3, 0, 0}, {3, 4, 0}}, {{1, 5, 0}}, false));
    EXPECT_EQ(world.CountLog(LogLevel::Error,
                             "[BezierPath] on 'rail': 3 anchors need 4 controls, got 1; using straight segments"),
              1);
    // Straight segments measure 3 + 4 = 7.
    EXPECT_NEAR(path.length(), 7.0f, 1e-4f);
}

} // namespace
} // namespace engine
