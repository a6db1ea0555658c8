/*
 * Checks where a path tween begins: at its transform's position, with an extra leg to the first
 * waypoint when the two differ. PathGetPoint samples a path without playing it, while stepping the
 * world plays it. ForceInit reads the start at once, so the transform has to be placed before that
 * call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "tests/support/World.h"

using namespace engine;

namespace {

class PathTweenTest : public ::testing::Test {
protected:
    // Declared first so that the world exists before the object below is created and is destroyed
    // after the other members.
    engine::testing::World world;
    GameObject& object = GameObject::Create("walker");
    Transform& transform = object.transform();
};

TEST_F(PathTweenTest, AnInitialisedPathBeginsWhereItsTransformStoodUnlessThatIsItsFirstPoint) {
    struct Case {
        const char* name;
        Vector3 start;
        float fraction;
        Vector3 expected;
    };
    // Waypoints (0,0,0) -> (4,0,0): 4 long; from (0,-4,0) the path is 8 long.
    const std::vector<Vector3> waypoints{{0, 0, 0}, {4, 0, 0}};
    for (Case c : {Case{"on the first point", {0, 0, 0}, 0.5f, {2, 0, 0}},
                   Case{"off it: the leading leg counts", {0, -4, 0}, 0.25f, {0, -2, 0}},
                   Case{"off it, past the leading leg", {0, -4, 0}, 0.75f, {2, 0, 0}},
                   Case{"off it, the start", {0, -4, 0}, 0, {0, -4, 0}},
                   Case{"fractions clamp", {0, -4, 0}, 1.5f, {4, 0, 0}}}) {
        SCOPED_TRACE(c.name);
        transform.SetPosition(c.start);
        Tween path = Tweens::Path(transform, waypoints, 1).ForceInit();
        path.Pause();
        // Fractions measure the whole length: 0.75 of 8 units is 6, that is 4 on the leading leg
        // and 2 along the waypoints, so (2,0,0).
        EXPECT_EQ(Tweens::PathGetPoint(path, c.fraction), c.expected);
        path.Kill();
    }
}

TEST_F(PathTweenTest, ForceInitFixesTheStartWhileAPlainTweenReadsItWhenItStarts) {
    const std::vector<Vector3> waypoints{{0, 0, 0}, {4, 0, 0}};
    transform.SetPosition({0, -4, 0});
    Tween forced = Tweens::Path(transform, waypoints, 1).ForceInit();
    forced.Pause();
    GameObject& other = GameObject::Create("other");
    other.transform().SetPosition({0, -4, 0});
    Tween plain = Tweens::Path(other.transform(), waypoints, 1).SetDelay(0.5f);
    plain.Pause();

    // Both objects move after their tweens were made, which separates a start already read from
    // one still to be read.
    transform.SetPosition({0, 4, 0});
    other.transform().SetPosition({0, 4, 0});
    EXPECT_EQ(Tweens::PathGetPoint(forced, 0), Vector3(0, -4, 0));
    // Not started: only the waypoints so far.
    EXPECT_EQ(Tweens::PathGetPoint(plain, 0), Vector3(0, 0, 0));
    plain.Play();
    // Just past the 0.5 s delay, so the tween has started and has read (0,4,0).
    world.StepSeconds(0.55);
    EXPECT_EQ(Tweens::PathGetPoint(plain, 0), Vector3(0, 4, 0));
}

TEST_F(PathTweenTest, APlayedPathLeavesFromItsTransformInsteadOfJumpingToTheFirstPoint) {
    transform.SetPosition({0, -4, 0});
    int starts = 0;
    Tween path = Tweens::Path(transform, {{0, 0, 0}, {4, 0, 0}}, 2).SetEase(Ease::Linear).ForceInit();
    path.OnStart([&] { ++starts; });
    // Ten frames of 0.05 s make up exactly the first half second.
    world.SetFrameTime(0.05);
    world.StepSeconds(0.5);  // a quarter of 8 units
    EXPECT_EQ(transform.position(), Vector3(0, -2, 0));
    world.StepSeconds(1.6);
    EXPECT_EQ(transform.position(), Vector3(4, 0, 0));
    EXPECT_EQ(starts, 1);  // initialising early is not a start
}

TEST_F(PathTweenTest, ASpeedBasedPathTakesTheLeadingLegIntoItsDuration) {
    transform.SetPosition({0, -4, 0});
    // With SetSpeedBased the last argument is units per second: 8 units at 4 a second take 2 s,
    // where the waypoints alone would take 1 s.
    Tween path = Tweens::Path(transform, {{0, 0, 0}, {4, 0, 0}}, 4).SetSpeedBased().ForceInit();
    EXPECT_FLOAT_EQ(path.Duration(), 2.0f);
}

TEST_F(PathTweenTest, ALocalPathBeginsAtTheLocalPosition) {
    GameObject& parent = GameObject::Create("parent");
    parent.transform().SetPosition({10, 0, 0});
    transform.SetParent(&parent.transform(), false);
    transform.SetLocalPosition({0, -4, 0});
    // The parent stands at x = 10. A start taken from the world position would bring that 10 into
    // the sampled point.
    Tween path = Tweens::LocalPath(transform, {{0, 0, 0}, {4, 0, 0}}, 1).ForceInit();
    path.Pause();
    EXPECT_EQ(Tweens::PathGetPoint(path, 0.25f), Vector3(0, -2, 0));
}

} // namespace
