/*
 * Drives trail and line renderers through simulated frames and checks the points and mesh they end
 * up with. The fixture puts a camera at z -10, which the line test passes to PrepareGeometry
 * because the strip is built to face an eye. The trail tests move an object, step the world and
 * count the points left, so they depend on the 60 frames a second that the world steps at.
 */
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/TrailRenderer.h"
#include "tests/support/World.h"

namespace engine {
namespace {

class RibbonRenderers : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(540, 960);
        GameObject& eye = GameObject::Create("camera");
        eye.transform().SetPosition({0, 0, -10});
        camera = &eye.AddComponent<Camera>();
    }

    engine::testing::World world;
    Camera* camera = nullptr;
};

TEST_F(RibbonRenderers, ATrailDropsPointsAsItMovesAndForgetsThemAfterItsTime) {
    GameObject& mover = GameObject::Create("mover");
    TrailRenderer& trail = mover.AddComponent<TrailRenderer>();
    trail.SetTime(0.5f);
    // The mover advances 0.2 a frame, twice this distance, so each of the 20 frames lays a point.
    trail.SetMinVertexDistance(0.1f);
    for (int i = 0; i < 20; ++i) {
        mover.transform().SetPosition({i * 0.2f, 0, 0});
        world.Step();
    }
    // 0.5 s at 60 frames: the points of the last 30 frames, all of them 0.2 apart.
    EXPECT_EQ(trail.positionCount(), 20);
    // The first point was laid in frame 1 and this ends in frame 30, so it is 29/60 = 0.48 s old,
    // just inside the 0.5 s.
    world.Step(10);
    EXPECT_EQ(trail.positionCount(), 20) << "standing still drops no point";
    world.StepSeconds(0.5);
    EXPECT_EQ(trail.positionCount(), 1) << "only the point where it stands is young";
    mover.transform().SetPosition({10, 0, 0});
    trail.Clear();
    EXPECT_EQ(trail.positionCount(), 0);
}

TEST_F(RibbonRenderers, ATrailThatStopsEmittingKeepsItsTailUntilItExpires) {
    GameObject& mover = GameObject::Create("mover");
    TrailRenderer& trail = mover.AddComponent<TrailRenderer>();
    // 0.25 s is 15 frames, so the ten points laid below are all still young when emitting stops.
    trail.SetTime(0.25f);
    for (int i = 0; i < 10; ++i) {
        mover.transform().SetPosition({0, i * 0.5f, 0});
        world.Step();
    }
    trail.SetEmitting(false);
    mover.transform().SetPosition({0, 20, 0});
    world.Step();
    EXPECT_EQ(trail.GetPosition(trail.positionCount() - 1), Vector3(0, 4.5f, 0)) << "no new point while not emitting";
    world.StepSeconds(0.3);
    EXPECT_EQ(trail.positionCount(), 0);
}

// The strip faces the eye: its two edges lie beside the path, across the view.
TEST_F(RibbonRenderers, ALineBuildsACameraFacingStripOfItsWidth) {
    GameObject& object = GameObject::Create("line");
    object.transform().SetPosition({0, 0, 3});
    LineRenderer& line = object.AddComponent<LineRenderer>();
    line.SetPositions({{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}});
    // The middle of three points lies half way along: its width is 0.4, so its edges are 0.2 to
    // either side of the path.
    line.SetWidths(0.2f, 0.6f);
    line.SetColors(Color::red(), Color::blue());
    line.SetUseWorldSpace(false);

    Renderer::Geometry geometry;
    ASSERT_TRUE(line.PrepareGeometry(*camera, geometry));
    const Mesh& mesh = *geometry.mesh;
    // Two vertices for each point, those of point i at 2i and 2i + 1; two segments of two
    // triangles give the 12 indices.
    ASSERT_EQ(mesh.vertexCount(), 6);
    EXPECT_EQ(mesh.triangles(0).size(), 12u);
    // Local positions moved into the world by the object's transform, widths blended, the
    // edges across the view (the eye looks along +Z at the middle point).
    EXPECT_NEAR(mesh.vertices()[2].y, -0.2f, 1e-4f);
    EXPECT_NEAR(mesh.vertices()[3].y, 0.2f, 1e-4f);
    EXPECT_NEAR(mesh.vertices()[2].z, 3, 1e-4f);
    EXPECT_NEAR(mesh.vertices()[2].x, 0, 1e-4f);
    EXPECT_NEAR(mesh.vertices()[5].x, 1, 1e-4f);
    EXPECT_NEAR(mesh.vertices()[5].y - mesh.vertices()[4].y, 0.6f, 1e-2f);
    EXPECT_EQ(mesh.colors()[0], Color::red());
    EXPECT_EQ(mesh.colors()[2], Color::Lerp(Color::red(), Color::blue(), 0.5f));
    EXPECT_EQ(line.bounds().center, Vector3(0, 0, 3));

    line.SetPositionCount(1);
    EXPECT_FALSE(line.PrepareGeometry(*camera, geometry)) << "one point makes no line";
}

} // namespace
} // namespace engine
