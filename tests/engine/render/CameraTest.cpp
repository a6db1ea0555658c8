/*
 * Checks the camera's conversions between world, screen and viewport, for perspective and
 * orthographic views, and which camera counts as the main one. Expected values are worked out by
 * hand from a portrait screen of 540 by 960, which is set before each test. Where a render texture
 * is the target, its size takes the place of the screen's.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "tests/support/World.h"

namespace engine {
namespace {

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override { Screen::SetSize(540, 960); }

    // Angles and field of view are in degrees, and the field of view spans the height of the
    // picture. Each call creates another object, so cameras from earlier calls in a test stay in
    // the world.
    Camera& MakeCamera(Vector3 position, Vector3 euler, float fov = 60) {
        GameObject& object = GameObject::Create("camera");
        object.transform().SetPosition(position);
        object.transform().SetEulerAngles(euler);
        Camera& camera = object.AddComponent<Camera>();
        camera.SetFieldOfView(fov);
        return camera;
    }

    engine::testing::World world;
};

TEST_F(CameraTest, TheRayThroughTheScreenCentreRunsAlongTheCameraForward) {
    const Vector3 eulers[] = {{0, 0, 0}, {30, 0, 0}, {0, 135, 0}, {-20, 250, 15}};
    for (Vector3 euler : eulers) {
        Camera& camera = MakeCamera({1, 2, 3}, euler);
        Ray ray = camera.ScreenPointToRay({270, 480, 0});
        Vector3 forward = camera.transform().forward();
        // The dot product of two unit vectors is 1 only when they point the same way, so this
        // checks the ray's length as well as its direction.
        EXPECT_NEAR(Vector3::Dot(ray.direction, forward), 1.0f, 1e-5f) << euler;
        // It starts on the near plane, straight ahead.
        EXPECT_NEAR(Vector3::Distance(ray.origin, Vector3(1, 2, 3) + forward * camera.nearClipPlane()), 0, 1e-4f) << euler;
    }
}

TEST_F(CameraTest, APointAheadLandsWhereThePerspectivePutsIt) {
    Camera& camera = MakeCamera({0, 0, -10}, {0, 0, 0}, 90);
    // 90 degrees of height: at 10 ahead the screen spans y -10..10 and x -5.625..5.625.
    struct Case {
        Vector3 world;
        Vector3 screen;
    };
    // In the last case the point is 20 ahead, where half the height is 20 and half the width
    // 11.25. So x = 270 - 270 * 2.8125 / 11.25 = 202.5 and y = 480 + 480 * 5 / 20 = 600.
    const Case cases[] = {
        {{0, 0, 0}, {270, 480, 10}},
        {{0, 10, 0}, {270, 960, 10}},
        {{0, -5, 0}, {270, 240, 10}},
        {{5.625f, 0, 0}, {540, 480, 10}},
        {{-2.8125f, 5, 10}, {202.5f, 600, 20}},
    };
    for (const Case& c : cases) {
        Vector3 screen = camera.WorldToScreenPoint(c.world);
        EXPECT_NEAR(screen.x, c.screen.x, 1e-2f) << c.world;
        EXPECT_NEAR(screen.y, c.screen.y, 1e-2f) << c.world;
        // The screen point's z is the distance ahead of the camera in world units. The way back
        // needs it, since a pixel alone gives only a ray.
        EXPECT_NEAR(screen.z, c.screen.z, 1e-4f) << c.world;
        // And back again.
        EXPECT_NEAR(Vector3::Distance(camera.ScreenToWorldPoint(screen), c.world), 0, 1e-3f) << c.world;
    }
}

TEST_F(CameraTest, ViewportPointsAreFractionsOfTheTarget) {
    Camera& camera = MakeCamera({0, 0, 0}, {0, 90, 0});
    // x and y are scaled by the screen's size, 0.25 * 960 = 240, while z passes through unchanged.
    EXPECT_EQ(camera.ViewportToScreenPoint({0.5f, 0.25f, 3}), Vector3(270, 240, 3));
    Ray ray = camera.ViewportPointToRay({0.5f, 0.5f, 0});
    EXPECT_NEAR(ray.direction.x, 1, 1e-5f) << "turned 90 degrees, it looks along +X";

    camera.SetTargetTexture(std::make_shared<RenderTexture>(200, 100, 24));
    EXPECT_EQ(camera.pixelWidth(), 200);
    EXPECT_FLOAT_EQ(camera.aspect(), 2.0f);
    EXPECT_EQ(camera.ViewportToScreenPoint({1, 1, 0}), Vector3(200, 100, 0));
}

TEST_F(CameraTest, AnOrthographicCameraShowsFixedWorldSizes) {
    Camera& camera = MakeCamera({0, 0, -5}, {0, 0, 0});
    camera.SetOrthographic(true);
    // The size is half the height seen, so y = 2 lies on the top edge at any depth. Half the width
    // is then 2 * 540 / 960 = 1.125, where the ray through the left edge starts; it runs straight
    // ahead instead of fanning out.
    camera.SetOrthographicSize(2);
    Vector3 top = camera.WorldToScreenPoint({0, 2, 10});
    EXPECT_NEAR(top.y, 960, 1e-2f);
    Ray ray = camera.ScreenPointToRay({0, 480, 0});
    EXPECT_NEAR(ray.origin.x, -2 * 540.0f / 960.0f, 1e-4f);
    EXPECT_NEAR(ray.direction.z, 1, 1e-5f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    MakeCamera({}, {});
    EXPECT_EQ(Camera::main(), nullptr) << "untagged";
    Camera& first = MakeCamera({}, {});
    first.gameObject().SetTag("MainCamera");
    Camera& second = MakeCamera({}, {});
    second.gameObject().SetTag("MainCamera");
    // Both tagged cameras are enabled here, and the one made first is chosen.
    EXPECT_EQ(Camera::main(), &first);
    first.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &second);
    // Deactivating the object takes its camera out just as disabling the component does.
    second.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    first.SetEnabled(true);
    EXPECT_EQ(Camera::main(), &first);
}

} // namespace
} // namespace engine
