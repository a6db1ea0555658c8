/*
 * Checks how Eye moves the main camera to the pose and lens of a reference camera, either at once
 * or as a tween over time. The fixture builds the main camera and two disabled references whose
 * values all differ, and the tests call DoCamera, step the world and compare the rig with a
 * reference. The tests on overlapping moves pin down that a new move does not cancel an earlier
 * one and that the returned tween controls the position alone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"
#include "game/core/Eye.h"
#include "tests/support/World.h"

namespace {

using engine::Camera;
using engine::Quaternion;
using engine::Vector3;

// The main camera with its rig at the origin, and two reference cameras of phase templates.
class EyeTest : public ::testing::Test {
protected:
    EyeTest() {
        auto& main = engine::GameObject::Create("Main Camera");
        main.AddComponent<Camera>();
        // The Camera is added before the Eye, so it is there whenever the Eye looks for it on its
        // own object.
        eye = &main.AddComponent<Eye>();
        a = &Reference("crash view", {0, 4, -10}, {20, 0, 0}, 35, 0.5f, 80);
        b = &Reference("shelves view", {6, 1, -3}, {0, 90, 0}, 70, 0.1f, 300);
    }

    static Camera& Reference(const char* name, Vector3 position, Vector3 euler, float fov, float nearPlane,
                             float farPlane) {
        auto& object = engine::GameObject::Create(name);
        object.transform().SetPosition(position);
        object.transform().SetEulerAngles(euler);
        auto& camera = object.AddComponent<Camera>();
        camera.SetFieldOfView(fov);
        camera.SetNearClipPlane(nearPlane);
        camera.SetFarClipPlane(farPlane);
        camera.SetEnabled(false); // only its pose and lens count
        return camera;
    }

    void ExpectAt(const Camera& reference) const {
        const auto& rig = eye->transform();
        EXPECT_TRUE(rig.position() == reference.transform().position()) << rig.position();
        // A quaternion and its negative describe the same rotation, hence the absolute value. The
        // limit of 0.99999 allows about half a degree of difference.
        EXPECT_GT(std::fabs(Quaternion::Dot(rig.rotation(), reference.transform().rotation())), 0.99999f);
        EXPECT_FLOAT_EQ(eye->MainCamera()->fieldOfView(), reference.fieldOfView());
        EXPECT_FLOAT_EQ(eye->MainCamera()->nearClipPlane(), reference.nearClipPlane());
        EXPECT_FLOAT_EQ(eye->MainCamera()->farClipPlane(), reference.farClipPlane());
    }

    engine::testing::World world;
    Eye* eye = nullptr;
    Camera* a = nullptr;
    Camera* b = nullptr;
};

TEST_F(EyeTest, SetUpTakesTheCameraOfItsOwnObject) {
    ASSERT_NE(eye->MainCamera(), nullptr);
    EXPECT_EQ(&eye->MainCamera()->gameObject(), &eye->gameObject());
    EXPECT_EQ(Eye::Instance(), eye);
}

TEST_F(EyeTest, ASnapReturnsNoTweenAndCopiesPoseAndLensAtOnce) {
    // With the last argument true the duration of 1 second plays no part: the rig must match
    // before the world has made a single step.
    engine::Tween tween = eye->DoCamera(*a, 1, engine::Ease::Linear, true);
    EXPECT_FALSE(tween);
    ExpectAt(*a);
}

TEST_F(EyeTest, ATweenedMoveReachesPoseAndLensAfterItsDurationAtAnyFrameTime) {
    for (double frameTime : {1.0 / 60, 1.0 / 30, 0.1}) {
        SCOPED_TRACE(frameTime);
        // Snapping to b first gives each pass the same starting pose, whatever the pass before
        // left behind.
        eye->DoCamera(*b, 0, engine::Ease::Linear, true);
        world.SetFrameTime(frameTime);
        world.Step();
        engine::Tween tween = eye->DoCamera(*a, 1, engine::Ease::InOutSine, false);
        world.StepSeconds(0.5);
        // In-out sine is half way at half time; the rotation turns as a rotation, not by angles.
        EXPECT_TRUE(eye->transform().position() == Vector3::Lerp(b->transform().position(), a->transform().position(), 0.5f))
            << eye->transform().position();
        Quaternion halfway = Quaternion::Slerp(b->transform().rotation(), a->transform().rotation(), 0.5f);
        EXPECT_GT(std::fabs(Quaternion::Dot(eye->transform().rotation(), halfway)), 0.9999f);
        EXPECT_NEAR(eye->MainCamera()->fieldOfView(), (70 + 35) / 2.0f, 1e-3f);
        world.StepSeconds(0.5);
        ExpectAt(*a);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(EyeTest, TheReturnedTweenMovesThePositionAndNothingElse) {
    engine::Tween tween = eye->DoCamera(*a, 1, engine::Ease::Linear, false);
    world.StepSeconds(0.25);
    Vector3 held = eye->transform().position();
    // Killing the returned tween at a quarter of the way freezes the position there. The rotation
    // and the lens still run to their ends, so a caller cannot stop a whole move through this
    // handle.
    tween.Kill();
    world.StepSeconds(1);
    EXPECT_TRUE(eye->transform().position() == held) << eye->transform().position();
    EXPECT_GT(std::fabs(Quaternion::Dot(eye->transform().rotation(), a->transform().rotation())), 0.99999f);
    EXPECT_FLOAT_EQ(eye->MainCamera()->fieldOfView(), 35);
    EXPECT_FLOAT_EQ(eye->MainCamera()->farClipPlane(), 80);
}

TEST_F(EyeTest, ASecondMoveHalfwayLeavesTheFirstRunningToItsEnd) {
    int firstCompleted = 0;
    engine::Tween first = eye->DoCamera(*a, 1, engine::Ease::Linear, false);
    first.OnComplete([&] { ++firstCompleted; });
    world.StepSeconds(0.5);
    // The moves overlap from 0.5 to 1 second. The first still completes on time at 1 second; the
    // second ends at 2.5 seconds, long after it, so the rig comes to rest at b.
    engine::Tween second = eye->DoCamera(*b, 2, engine::Ease::Linear, false);
    EXPECT_TRUE(first.IsPlaying());
    world.StepSeconds(0.5);
    EXPECT_EQ(firstCompleted, 1);
    EXPECT_TRUE(second.IsPlaying());
    world.StepSeconds(1.5);
    ExpectAt(*b);
}

TEST_F(EyeTest, AMoveStartedFromTheCompletionOfAnotherTakesOver) {
    eye->DoCamera(*a, 0.5f, engine::Ease::Linear, false).OnComplete([this] {
        eye->DoCamera(*b, 0.5f, engine::Ease::Linear, false);
    });
    // The second move starts at about 0.5 seconds and is half done here, so the field of view is
    // near 52.5, between 35 and 70. The next 0.3 seconds pass its end at 1 second with a little to
    // spare.
    world.StepSeconds(0.75);
    EXPECT_GT(eye->MainCamera()->fieldOfView(), 35);
    world.StepSeconds(0.3);
    ExpectAt(*b);
}

} // namespace
