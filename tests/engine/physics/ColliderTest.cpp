/*
 * Checks how colliders turn their settings and their object's transform into a shape in the
 * physics world. Bounds are compared with hand-worked boxes, while ray casts show where a collider
 * really is after its parent moves. Settings that cannot be used must leave an error or warning in
 * the log of the fixture's world.
 */
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

using namespace engine;
using engine::physics_test::PhysicsTest;

namespace {

class ColliderTest : public PhysicsTest {};

TEST_F(ColliderTest, BoundsFollowTheShapeItsCentreAndTheObjectsScale) {
    GameObject& box = Box("box", {1, 2, 3}, {2, 2, 2});
    box.GetComponent<BoxCollider>()->SetCenter({0, 1, 0});
    box.transform().SetLocalScale({1, 0.5f, 1});
    Bounds bounds = box.GetComponent<BoxCollider>()->bounds();
    // Centre (1, 2.5, 3), half size (1, 0.5, 1).
    EXPECT_TRUE(bounds.min() == Vector3(0, 2, 2)) << bounds.min();
    // The centre offset is scaled too: y is 2 + 1 * 0.5 = 2.5, and the half height 1 * 0.5 = 0.5
    // reaches from 2 to 3.
    EXPECT_TRUE(bounds.max() == Vector3(2, 3, 4)) << bounds.max();
    box.GetComponent<BoxCollider>()->SetEnabled(false);
    // A disabled collider reports bounds of zero size.
    EXPECT_TRUE(box.GetComponent<BoxCollider>()->bounds().size() == Vector3::zero());
}

struct CapsuleCase {
    const char* name;
    // 0, 1 and 2 stand for the X, Y and Z axes.
    int direction;
    Vector3 scale;
    Vector3 expectedSize;
};

class CapsuleTest : public ColliderTest, public ::testing::WithParamInterface<CapsuleCase> {};

// The height of 3 includes both caps, so at unit scale the capsule is 3 long and 1 across.
TEST_P(CapsuleTest, LiesAlongItsAxisWithScaledRadiusAndHeight) {
    GameObject& object = GameObject::Create("capsule");
    object.transform().SetLocalScale(GetParam().scale);
    auto& capsule = object.AddComponent<CapsuleCollider>();
    capsule.SetRadius(0.5f);
    capsule.SetHeight(3);
    capsule.SetDirection(GetParam().direction);
    EXPECT_TRUE(capsule.bounds().size() == GetParam().expectedSize) << capsule.bounds().size();
}

// In ScaledAcross the radius is 0.5 * 2 = 1, making it 2 wide on both x and z. In Squashed the
// height is 3 * 0.2 = 0.6, less than the diameter of 1, so all three sizes are 1.
INSTANTIATE_TEST_SUITE_P(Axes, CapsuleTest,
                         ::testing::Values(CapsuleCase{"AlongX", 0, {1, 1, 1}, {3, 1, 1}},
                                           CapsuleCase{"AlongY", 1, {1, 1, 1}, {1, 3, 1}},
                                           CapsuleCase{"AlongZ", 2, {1, 1, 1}, {1, 1, 3}},
                                           // The radius takes the larger of the other two scales.
                                           CapsuleCase{"ScaledAcross", 1, {2, 1, 1}, {2, 3, 2}},
                                           // Too short for its caps, it is a ball.
                                           CapsuleCase{"Squashed", 1, {1, 0.2f, 1}, {1, 1, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ColliderTest, ABadCapsuleAxisIsRefused) {
    auto& capsule = GameObject::Create("capsule").AddComponent<CapsuleCollider>();
    capsule.SetDirection(3);
    // The refused value changes nothing, so the axis is still the one a new capsule starts with.
    EXPECT_EQ(capsule.direction(), 1);
    EXPECT_TRUE(world.HasLog(LogLevel::Error, "direction 3 is not 0, 1 or 2"));
}

TEST_F(ColliderTest, AStaticColliderFollowsAMovingParentWithoutABody) {
    GameObject& rig = GameObject::Create("rig");
    GameObject& box = Box("box", {0, 0, 5});
    box.transform().SetParent(&rig.transform());
    // Puts the box in the world at its old place first, so that the turn below has something to
    // move.
    world.Step();
    rig.transform().SetEulerAngles({0, 90, 0});
    RaycastHit hit;
    // No step runs after the turn, so the ray cast itself has to see the new pose. The box swings
    // from (0, 0, 5) to (5, 0, 0), and its near face is at 4.5.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    // Nothing may be left behind at the old place.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
}

TEST_F(ColliderTest, ANonFiniteSizeLeavesTheColliderOutWithAnError) {
    GameObject& box = Box("box", {0, 0, 5});
    box.GetComponent<BoxCollider>()->SetSize({1, Mathf::Infinity, 1});
    EXPECT_FALSE(box.GetComponent<BoxCollider>()->inWorld());
    EXPECT_TRUE(world.HasLog(LogLevel::Error, "not finite"));
    // A finite size brings the collider back at once, without a step.
    box.GetComponent<BoxCollider>()->SetSize({1, 1, 1});
    EXPECT_TRUE(box.GetComponent<BoxCollider>()->inWorld());
}

TEST_F(ColliderTest, ATriangleMeshOnAMovingBodyIsWarnedAbout) {
    GameObject& object = GameObject::Create("mesh");
    auto& mesh = object.AddComponent<MeshCollider>();
    mesh.SetMesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 2});
    auto& body = object.AddComponent<Rigidbody>();
    body.SetIsKinematic(true);
    world.Step();
    EXPECT_FALSE(world.HasLog(LogLevel::Warning, "non-convex MeshCollider"));
    // The same mesh and body draw the warning only once the body stops being kinematic, and the
    // count of 1 rules out repeats.
    body.SetIsKinematic(false);
    world.Step();
    EXPECT_EQ(world.CountLog(LogLevel::Warning, "non-convex MeshCollider on 'mesh'"), 1);
}

} // namespace
