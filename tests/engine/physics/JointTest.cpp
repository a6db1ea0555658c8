/*
 * Checks joints by letting the world run and looking at where the bodies end up: two bodies
 * sharing a push, a bob swinging about a fixed point, and a weight hanging from a kinematic
 * holder. Joints are set up first and take effect as the world steps, so each result is read after
 * some steps.
 */
#include "engine/physics/FixedJoint.h"
#include "engine/physics/PointJoint.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

using namespace engine;
using engine::physics_test::PhysicsTest;

namespace {

class JointTest : public PhysicsTest {};

TEST_F(JointTest, AFixedJointMakesTwoBodiesMoveAsOne) {
    GameObject& pusherObject = Box("pusher", {0, 5, 0});
    auto& pusher = FloatingBody(pusherObject);
    GameObject& cargoObject = Ball("cargo", {0, 5, 2}, 0.3f);
    auto& cargo = FloatingBody(cargoObject);
    pusherObject.AddComponent<FixedJoint>().SetConnectedBody(&cargo);
    pusher.SetVelocity({0, 0, 1});
    world.Step(50);
    // Equal masses share the push: half the speed each, the gap kept.
    EXPECT_NEAR(pusher.velocity().z, 0.5f, 0.01f);
    EXPECT_NEAR(cargo.velocity().z, 0.5f, 0.01f);
    EXPECT_NEAR(cargoObject.transform().position().z - pusherObject.transform().position().z, 2, 0.01f);
    // From z = 2, one second at half speed would bring the cargo to 2.5, so this bound shows that
    // the pair really travelled.
    EXPECT_GT(cargoObject.transform().position().z, 2.4f);
}

TEST_F(JointTest, APointJointToTheWorldSwingsAboutItsAnchor) {
    GameObject& bob = Ball("bob", {2, 5, 0}, 0.2f);
    bob.AddComponent<Rigidbody>();
    auto& joint = bob.AddComponent<PointJoint>();
    // The anchor is local to the bob: (2, 5, 0) plus (-2, 0, 0) puts the pivot at (0, 5, 0), an
    // arm of 2. No connected body is set, so the pivot is a point of the world.
    joint.SetAnchor({-2, 0, 0});
    world.Step(40);
    Vector3 pivot(0, 5, 0);
    EXPECT_TRUE(joint.connectedAnchor() == pivot) << joint.connectedAnchor();
    EXPECT_NEAR(Vector3::Distance(bob.transform().position(), pivot), 2, 0.1f);
    EXPECT_LT(bob.transform().position().y, 4);
    // A new anchor rebuilds the joint about a new pivot, from where the bob is now.
    Vector3 now = bob.transform().position();
    // The bob has turned while swinging, so the world point one above it must be converted to its
    // local space.
    joint.SetAnchor(bob.transform().InverseTransformPoint(now + Vector3(0, 1, 0)));
    world.Step(100);
    EXPECT_NEAR(Vector3::Distance(bob.transform().position(), now + Vector3(0, 1, 0)), 1, 0.1f);
}

TEST_F(JointTest, AJointWaitsForBothBodiesAndBreaksUnderTooMuchForce) {
    GameObject& holder = Box("holder", {0, 5, 0});
    FloatingBody(holder).SetIsKinematic(true);
    GameObject& weight = Box("weight", {0, 3, 0});
    auto& weightBody = weight.AddComponent<Rigidbody>();
    weightBody.SetMass(10);
    auto& joint = weight.AddComponent<FixedJoint>();
    joint.SetConnectedBody(holder.GetComponent<Rigidbody>());
    holder.SetActive(false);
    world.Step(5);
    EXPECT_FALSE(joint.isConnected());
    EXPECT_LT(weight.transform().position().y, 3);
    holder.SetActive(true);
    // Clears the speed gained while falling, so the joint takes hold of a weight at rest.
    weightBody.SetVelocity(Vector3::zero());
    world.Step(5);
    EXPECT_TRUE(joint.isConnected());
    // Read only now, because the weight has dropped from 3 while the joint was waiting.
    float heldAt = weight.transform().position().y;
    world.Step(20);
    EXPECT_NEAR(weight.transform().position().y, heldAt, 0.01f);
    // The weight pulls with about 98 N; a joint that can take 50 N gives way and goes.
    Ref<FixedJoint> weak(joint);
    joint.SetBreakForce(50);
    world.Step(3);
    // The joint reference must not be used from here on; the Ref tests false once its joint is
    // gone.
    EXPECT_FALSE(weak);
    world.Step(10);
    EXPECT_LT(weight.transform().position().y, heldAt - 0.1f);
}

} // namespace
