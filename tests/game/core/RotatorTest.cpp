/*
 * Turns a tilted object for ten frames at two frame times and compares the result with one fixed
 * rotation.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "game/core/Rotator.h"
#include "tests/support/World.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

TEST(RotatorTest, TurnsByVectorTimesSpeedAboutItsOwnAxesEveryFrameWhateverTheFrameTime) {
    for (double frameTime : {1.0 / 60, 0.1}) {
        SCOPED_TRACE(frameTime);
        engine::testing::World world(frameTime);
        auto& object = engine::GameObject::Create("fan");
        object.transform().SetEulerAngles({90, 0, 0}); // tilted: its own up is not the world's
        Quaternion start = object.transform().rotation();
        auto& rotator = object.AddComponent<Rotator>();
        rotator.vector = {0, 1, 0};
        rotator.speed = 2;
        // Ten frames of 2 times (0, 1, 0) add up to 20 degrees about y, with no factor for the
        // frame time.
        world.Step(10);
        // Multiplying on the right applies the turn about the object's own tilted axes.
        Quaternion expected = start * Quaternion::Euler(0, 20, 0);
        // q and -q are the same rotation, so the sign of the dot product is dropped.
        EXPECT_GT(std::fabs(Quaternion::Dot(object.transform().rotation(), expected)), 0.99999f);
    }
}

} // namespace
