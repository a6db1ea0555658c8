/*
 * Checks how rigidbodies move, by stepping a small world and comparing positions and velocities
 * with values worked out from mass, time and distance. A step is 0.02 s, so 50 steps make one
 * second; tests that set 60 frames a second check that the result still follows the fixed steps.
 * Forces and moves are requested between steps and their effect is read after the next one. The
 * layer collision table is shared beyond a single test, so tests that change it set it back.
 */
#include <cmath>
#include <vector>

#include "engine/core/Behaviour.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

using namespace engine;
using engine::physics_test::PhysicsTest;

namespace {

class RigidbodyTest : public PhysicsTest {};

TEST_F(RigidbodyTest, ADynamicBodyFallsOntoAStaticFloorAndWritesItsTransform) {
    Box("floor", {0, -0.5f, 0}, {20, 1, 20});
    GameObject& crate = Box("crate", {0, 3, 0});
    crate.AddComponent<Rigidbody>();
    // 25 steps are 0.5 s, a free fall of about 1.23. Adding gravity step by step falls nearly 0.05
    // further than the formula does, which the tolerance of 0.06 allows for.
    world.Step(25);
    EXPECT_NEAR(crate.transform().position().y, 3 - 0.5f * 9.81f * 0.5f * 0.5f, 0.06f);
    world.Step(200);
    // The floor's top is at y = 0, so a unit crate at rest has its centre at 0.5.
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.02f);
    EXPECT_NEAR(crate.GetComponent<Rigidbody>()->velocity().magnitude(), 0.0f, 0.05f);
}

TEST_F(RigidbodyTest, TheSimulationFollowsTheFixedClockWhateverTheFrameRate) {
    GameObject& stepped = Box("stepped", {0, 10, 0});
    stepped.AddComponent<Rigidbody>();
    world.Step(50);
    float afterFiftySteps = stepped.transform().position().y;
    Destroy(stepped);
    world.SetFrameTime(1.0 / 60.0);
    world.Step();
    GameObject& framed = Box("framed", {0, 10, 0});
    framed.AddComponent<Rigidbody>();
    // One second of 60 frames holds 50 fixed steps.
    world.Step(60);
    // Exact equality is meant: the same number of equal steps gives the same sum. One step too
    // many or too few would show as about 0.2, since the body falls at nearly 10 a second by then.
    EXPECT_EQ(framed.transform().position().y, afterFiftySteps);
}

TEST_F(RigidbodyTest, AKinematicBodySwitchedToDynamicFallsAndBackToKinematicStops) {
    GameObject& part = Box("part", {0, 10, 0});
    auto& body = part.AddComponent<Rigidbody>();
    body.SetIsKinematic(true);
    world.Step(10);
    EXPECT_EQ(part.transform().position().y, 10);
    body.SetIsKinematic(false);
    // 10 steps are 0.2 s, so the body falls about 0.2 and reaches nearly 2 a second downwards.
    world.Step(10);
    float fallen = 10 - part.transform().position().y;
    EXPECT_NEAR(fallen, 0.5f * 9.81f * 0.2f * 0.2f, 0.05f);
    EXPECT_LT(body.velocity().y, -1.5f);
    body.SetIsKinematic(true);
    float heldAt = part.transform().position().y;
    world.Step(10);
    // Compared exactly, because a kinematic body must not drift at all, even though it was falling
    // when it was switched.
    EXPECT_EQ(part.transform().position().y, heldAt);
    EXPECT_EQ(body.velocity(), Vector3::zero());
}

struct PushCase {
    const char* name;
    ForceMode mode;
    float amount;
    float expectedSpeed; // after one step, for a body of mass 2
};

class ForceModeTest : public RigidbodyTest, public ::testing::WithParamInterface<PushCase> {};

// Pushes a floating body once and checks its speed after the step, then its path over 25 more.
// Covering speed * 0.5 s in that time also shows that the push does not carry on into later steps,
// as a force that stayed on would keep speeding the body up.
TEST_P(ForceModeTest, MovesTheBodyAlongTheDirectionAtTheExpectedSpeed) {
    GameObject& object = Box("body", {0, 0, 0});
    Rigidbody& body = FloatingBody(object, 2);
    Vector3 direction = Vector3(1, 2, -2).normalized();
    world.Step();
    body.AddForce(direction * GetParam().amount, GetParam().mode);
    world.Step();
    EXPECT_TRUE(body.velocity() == direction * GetParam().expectedSpeed) << body.velocity();
    Vector3 start = object.transform().position();
    world.Step(25);
    Vector3 travelled = object.transform().position() - start;
    EXPECT_NEAR(travelled.magnitude(), GetParam().expectedSpeed * 0.5f, 1e-3f);
    EXPECT_NEAR(Vector3::Dot(travelled.normalized(), direction), 1.0f, 1e-5f);
}

// The body's mass is 2. An impulse of 4 gives 4 / 2 = 2 and a velocity change of 4 gives 4
// whatever the mass. A force of 100 for one step gives 100 * 0.02 / 2 = 1, and an acceleration of
// 50 gives 50 * 0.02 = 1.
INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest,
                         ::testing::Values(PushCase{"Impulse", ForceMode::Impulse, 4, 2},
                                           PushCase{"VelocityChange", ForceMode::VelocityChange, 4, 4},
                                           PushCase{"ForceForOneStep", ForceMode::Force, 100, 1},
                                           PushCase{"AccelerationForOneStep", ForceMode::Acceleration, 50, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RigidbodyTest, ATorqueImpulseAboutXTurnsTheBodyAboutX) {
    GameObject& object = Box("body", {0, 0, 0});
    Rigidbody& body = FloatingBody(object, 2);
    world.Step();
    body.AddTorque({5, 0, 0}, ForceMode::Impulse);
    world.Step();
    Vector3 spin = body.angularVelocity();
    EXPECT_GT(spin.x, 0);
    EXPECT_NEAR(spin.y, 0, 1e-5f);
    EXPECT_NEAR(spin.z, 0, 1e-5f);
    // Unit cube of mass 2: I = 2/6 about each axis, so 5 / I = 15 rad/s.
    EXPECT_NEAR(spin.x, 15.0f, 0.2f);
    // At 15 rad/s a step turns the body 0.3 rad, so after the four steps since the push it has
    // turned about 1.2 rad, whose sine is 0.93. Many more steps would carry it past half a turn
    // and flip the sign tested below.
    world.Step(3);
    // Turning about +x carries up towards +z.
    EXPECT_GT(object.transform().up().z, 0.5f);
    EXPECT_NEAR(object.transform().right().x, 1.0f, 1e-4f);
}

// The shell part's way of dying: collider off, released, pushed and spun.
TEST_F(RigidbodyTest, AKilledPartWithItsColliderOffStillFallsAndSpins) {
    GameObject& part = Box("part", {0, 5, 0}, {0.4f, 0.1f, 0.3f});
    auto& body = part.AddComponent<Rigidbody>();
    body.SetIsKinematic(true);
    world.Step();
    part.GetComponent<BoxCollider>()->SetEnabled(false);
    // Must come before the pushes, because forces do not move a kinematic body.
    body.SetIsKinematic(false);
    body.AddForce({0, 0, 2.25f}, ForceMode::Impulse);
    body.AddTorque({-5, 0, 0}, ForceMode::Impulse);
    world.Step(10);
    EXPECT_LT(part.transform().position().y, 5);
    // An impulse of 2.25 on a unit mass carries the part about 0.45 in 0.2 s.
    EXPECT_GT(part.transform().position().z, 0.3f);
    EXPECT_LT(body.angularVelocity().x, -1);
    RaycastHit hit;
    // The ray passes through the part's own position, so it would hit if the disabled collider
    // still took part in queries.
    EXPECT_FALSE(Physics::Raycast(part.transform().position() + Vector3(0, 0, -3), {0, 0, 1}, hit));
}

// Releases its object's body inside a physics step, collider off, pushed and spun, as a blow does.
class Release : public Behaviour {
public:
    // Set by the test to ask for the release in the next physics step.
    bool armed = false;

protected:
    // Runs in the physics step itself, unlike the test above, which makes the same changes between
    // steps. Clearing the flag first makes the release happen once; otherwise the impulses would
    // be added again in later steps.
    void OnFixedUpdate() override {
        if (!armed) return;
        armed = false;
        auto& body = *GetComponent<Rigidbody>();
        GetComponent<BoxCollider>()->SetEnabled(false);
        body.SetIsKinematic(false);
        body.AddForce({0, 0, 2.25f}, ForceMode::Impulse);
        body.AddTorque({-5, 0, 0}, ForceMode::Impulse);
    }
};

// How long the body stays kinematic without a collider before it is released.
struct EarlierOff {
    const char* name;
    int framesOffBefore; // -1: the collider stays on until the release
};

class ColliderOffEarlierTest : public RigidbodyTest, public ::testing::WithParamInterface<EarlierOff> {};

// A body held kinematic with no collider left (turned off frames before, long enough for the
// idle body to be put to rest) still flies and falls once released at 60 frames a second.
TEST_P(ColliderOffEarlierTest, AReleasedBodyWithoutCollidersFliesAndFalls) {
    // Frames no longer match physics steps: the 0.3 s after the release is 18 frames but 15 steps.
    world.SetFrameTime(1.0 / 60);
    GameObject& part = Box("part", {0, 5, 0}, {0.4f, 0.1f, 0.3f});
    part.AddComponent<Rigidbody>().SetIsKinematic(true);
    auto& release = part.AddComponent<Release>();
    world.Step(3);
    // A count of -1 skips this, so the collider goes off in the same step that releases the body.
    // With 200 frames the body stands idle without a collider for over three seconds.
    if (GetParam().framesOffBefore >= 0) {
        part.GetComponent<BoxCollider>()->SetEnabled(false);
        world.Step(GetParam().framesOffBefore);
    }
    release.armed = true;
    world.StepSeconds(0.3);
    auto& body = *part.GetComponent<Rigidbody>();
    // A body that stayed asleep would hang at its old place with the pushes lost, so this is
    // checked before the distances.
    EXPECT_FALSE(body.IsSleeping());
    EXPECT_LT(part.transform().position().y, 5 - 0.3f);
    // 2.25 * 0.3 = 0.675. One step covers 0.045, more than the tolerance of 0.02, so missing even
    // a single step of flight would fail.
    EXPECT_NEAR(part.transform().position().z, 2.25f * 0.3f, 0.02f) << "2.25 m/s for 0.3 s";
    EXPECT_LT(body.angularVelocity().x, -1);
}

INSTANTIATE_TEST_SUITE_P(Cases, ColliderOffEarlierTest,
                         ::testing::Values(EarlierOff{"InTheReleasingStep", -1}, EarlierOff{"AFrameBefore", 1},
                                           EarlierOff{"LongBefore", 200}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RigidbodyTest, ExplosionPushesAwayMoreForNearerBodiesAndNotBeyondItsRadius) {
    struct Placed {
        Rigidbody* body;
        Vector3 at;
    };
    std::vector<Placed> bodies;
    // Listed from nearest to farthest, which the falling-speed check below relies on. The
    // distances are 1, 2, 3 and 5 against a radius of 4, so the last body is out of reach.
    for (Vector3 at : {Vector3(1, 0, 0), Vector3(0, 0, -2), Vector3(-3, 0, 0), Vector3(0, 5, 0)}) {
        GameObject& object = Ball("ball", at, 0.2f);
        bodies.push_back({&FloatingBody(object), at});
    }
    world.Step();
    for (auto& placed : bodies) placed.body->AddExplosionForce(10, Vector3::zero(), 4, 0, ForceMode::Impulse);
    world.Step();
    float previous = Mathf::Infinity;
    // Covers the three bodies within reach, whose speeds should be 7.5, 5 and 2.5. The fourth is
    // checked separately, since a zero velocity has no direction to compare.
    for (size_t i = 0; i < 3; ++i) {
        Vector3 velocity = bodies[i].body->velocity();
        EXPECT_NEAR(Vector3::Dot(velocity.normalized(), bodies[i].at.normalized()), 1.0f, 1e-4f) << i;
        // Linear fall-off: 10 * (1 - d / 4) for a unit mass.
        EXPECT_NEAR(velocity.magnitude(), 10 * (1 - bodies[i].at.magnitude() / 4), 1e-3f) << i;
        // Starting from infinity lets the first body pass; after that a body must be slower than
        // the one before it.
        EXPECT_LT(velocity.magnitude(), previous);
        previous = velocity.magnitude();
    }
    EXPECT_EQ(bodies[3].body->velocity(), Vector3::zero());
}

TEST_F(RigidbodyTest, TheUpwardsModifierLiftsWhatTheExplosionPushes) {
    Rigidbody& body = FloatingBody(Ball("ball", {2, 0, 0}, 0.2f));
    world.Step();
    body.AddExplosionForce(10, Vector3::zero(), 5, 1, ForceMode::Impulse);
    world.Step();
    EXPECT_GT(body.velocity().x, 0);
    // The modifier of 1 acts as if the blast came from 1 below its centre. From (0, -1, 0) to the
    // ball at (2, 0, 0) the direction is (2, 1, 0), so the upward part is half the sideways one.
    EXPECT_NEAR(body.velocity().y / body.velocity().x, 0.5f, 1e-3f);
}

TEST_F(RigidbodyTest, KinematicMovePositionTravelsInTheStepAndPushesDynamicBodies) {
    GameObject& pusher = Box("pusher", {0, 0, 0});
    auto& lead = FloatingBody(pusher);
    lead.SetIsKinematic(true);
    // The two unit boxes start with a gap of 0.05, which the pusher closes in its first step.
    GameObject& crate = Box("crate", {1.05f, 0, 0});
    Rigidbody& pushed = FloatingBody(crate);
    world.Step();
    for (int step = 1; step <= 20; ++step) {
        // Only asks for the move: the transform must still show the last step's place until the
        // world steps, and the new one right after.
        lead.MovePosition({0.05f * step, 0, 0});
        EXPECT_EQ(pusher.transform().position().x, 0.05f * (step - 1));
        world.Step();
        EXPECT_NEAR(pusher.transform().position().x, 0.05f * step, 1e-6f);
    }
    // The pusher ends at x = 1, so its front is at 1.5 and the crate's centre has to be beyond
    // that.
    EXPECT_GT(crate.transform().position().x, 1.5f);
    EXPECT_GT(pushed.velocity().x, 0.5f);
}

TEST_F(RigidbodyTest, AKinematicBodyLedByItsTransformAfterStandingStillStillPushes) {
    GameObject& paddle = Box("paddle", {0, 0, 0});
    FloatingBody(paddle).SetIsKinematic(true);
    GameObject& crate = Box("crate", {1.1f, 0, 0});
    Rigidbody& pushed = FloatingBody(crate);
    // Lets the paddle stand idle first, so that moving it has to bring it back into play.
    world.Step(20);
    for (int step = 1; step <= 10; ++step) {
        // Moves the paddle by its transform and not by MovePosition. Going 0.05 per step of 0.02 s
        // is 2.5 a second, the speed the crate should take on once the gap of 0.1 is closed.
        paddle.transform().SetPosition({0.05f * step, 0, 0});
        world.Step();
    }
    EXPECT_NEAR(pushed.velocity().x, 2.5f, 0.5f);
    // Standing still again, it no longer moves what touches it.
    world.Step(5);
    // With its own speed cleared, the crate could only be moved by a paddle that still carried its
    // old speed.
    pushed.SetVelocity(Vector3::zero());
    world.Step(5);
    EXPECT_NEAR(pushed.velocity().x, 0, 1e-3f);
}

TEST_F(RigidbodyTest, VelocitySetEachStepIsKeptAndFrozenAxesStayPut) {
    GameObject& tool = Box("tool", {0, 0, 0});
    Rigidbody& body = FloatingBody(tool);
    body.SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    for (int i = 0; i < 50; ++i) {
        // The y part is there to be refused by the frozen axis. The x part must survive each step
        // whole: 50 steps of 0.02 s at speed 1 add up to x = 1.
        body.SetVelocity({1, 1, 0});
        // A fresh twist each step tries to turn the body, so the rotation stays at identity only
        // if the freeze holds throughout.
        body.AddTorque({0, 0, 3}, ForceMode::Impulse);
        world.Step();
    }
    EXPECT_NEAR(tool.transform().position().x, 1.0f, 1e-4f);
    EXPECT_EQ(tool.transform().position().y, 0);
    EXPECT_TRUE(tool.transform().rotation() == Quaternion::identity());
}

TEST_F(RigidbodyTest, DragSlowsABodyDown) {
    Rigidbody& body = FloatingBody(Box("body", {0, 0, 0}));
    body.SetDrag(2);
    body.SetVelocity({0, 0, 1});
    // The result is about 0.141. A smooth decay over one second would give 0.135, and the
    // tolerance of 0.002 is tight enough to tell the two apart.
    world.Step(50);
    // 1 / (1 + 2 * 0.02) per step for 50 steps.
    EXPECT_NEAR(body.velocity().z, std::pow(1 / 1.04f, 50.0f), 2e-3f);
}

TEST_F(RigidbodyTest, TheCentreOfMassIsAmongTheCollidersAndPositionsStayTheObjects) {
    GameObject& object = GameObject::Create("offset");
    object.transform().SetPosition({0, 2, 0});
    // Shifts the box 1 along x from its object, which puts the centre of mass at (1, 2, 0) while
    // the object stays at (0, 2, 0).
    object.AddComponent<BoxCollider>().SetCenter({1, 0, 0});
    Rigidbody& body = FloatingBody(object);
    EXPECT_TRUE(body.worldCenterOfMass() == Vector3(1, 2, 0)) << body.worldCenterOfMass();
    EXPECT_TRUE(body.position() == Vector3(0, 2, 0)) << body.position();
    // Spinning about the centre of mass swings the object's origin around it.
    body.SetAngularVelocity({0, Mathf::PI / 0.4f, 0});
    // 20 steps are 0.4 s, which at this rate is half a turn about y. The origin swings from x = 0
    // round the centre at x = 1 to x = 2. FloatingBody turned angular drag off; with drag the turn
    // would fall short.
    world.Step(20);
    EXPECT_TRUE(object.transform().position() == Vector3(2, 2, 0)) << object.transform().position();
    EXPECT_TRUE(body.worldCenterOfMass() == Vector3(1, 2, 0)) << body.worldCenterOfMass();
}

TEST_F(RigidbodyTest, CollidersOnChildrenArePartsOfTheBody) {
    Box("floor", {0, -0.5f, 0}, {20, 1, 20});
    GameObject& toy = GameObject::Create("toy");
    toy.transform().SetPosition({0, 4, 0});
    auto& body = toy.AddComponent<Rigidbody>();
    GameObject& leg = Box("leg", {0, 0, 0}, {0.5f, 1, 0.5f});
    leg.transform().SetParent(&toy.transform(), false);
    // The leg is 1 tall and centred 0.5 below the toy, so it reaches 1 below it. Standing on the
    // floor, that puts the toy at y = 1 and the leg's centre at 0.5.
    leg.transform().SetLocalPosition({0, -0.5f, 0});
    EXPECT_EQ(leg.GetComponent<BoxCollider>()->attachedRigidbody(), &body);
    world.Step(150);
    // The leg stands on the floor and carries the toy above it.
    EXPECT_NEAR(toy.transform().position().y, 1.0f, 0.03f);
    EXPECT_NEAR(leg.transform().position().y, 0.5f, 0.03f);
    // Taken off the body, the leg stays where it was as a static collider.
    leg.transform().SetParent(nullptr);
    world.Step(50);
    EXPECT_EQ(leg.GetComponent<BoxCollider>()->attachedRigidbody(), nullptr);
    EXPECT_NEAR(leg.transform().position().y, 0.5f, 0.03f);
    // The toy has lost its one collider and falls through the floor, while the leg stays behind
    // without a body.
    EXPECT_LT(toy.transform().position().y, 0.5f);
}

// A body in the world with no part stands on an empty compound; a turned part fills it in
// place, and taking the part off empties it in place again.
TEST_F(RigidbodyTest, ABodyWithoutPartsTakesATurnedPartLaterAndLetsItGo) {
    Box("floor", {0, -0.5f, 0}, {20, 1, 20});
    GameObject& toy = GameObject::Create("toy");
    toy.transform().SetPosition({0, 3, 0});
    Rigidbody& body = toy.AddComponent<Rigidbody>();
    body.SetIsKinematic(true);
    // Brings the body into the world while it has no collider, so the plank is added to a body
    // that is already there.
    world.Step(2);
    GameObject& plank = Box("plank", {0, 0, 0}, {2, 2, 0.5f});
    plank.transform().SetParent(&toy.transform(), false);
    // Turns the plank's thin side, 0.5 along z, to the vertical. An unturned plank would stand 2
    // tall and hold the toy at y = 1.
    plank.transform().SetLocalRotation(Quaternion::Euler(90, 0, 0));
    body.SetIsKinematic(false);
    world.Step(150);
    // Lying flat: half a unit tall.
    EXPECT_NEAR(toy.transform().position().y, 0.25f, 0.03f);
    plank.GetComponent<BoxCollider>()->SetEnabled(false);
    world.Step(50);
    // The floor's underside is at y = -1, so the toy has gone right through and not merely sunk
    // in.
    EXPECT_LT(toy.transform().position().y, -1.0f);
}

TEST_F(RigidbodyTest, IgnoredLayerPairsPassThroughEachOther) {
    Box("floor", {0, -0.5f, 0}, {20, 1, 20}).SetLayer(8);
    GameObject& crate = Box("crate", {0, 1, 0});
    crate.SetLayer(9);
    crate.AddComponent<Rigidbody>();
    Physics::IgnoreLayerCollision(8, 9);
    // Asked with the layers swapped, since a pair is ignored whichever way round it is named.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    world.Step(50);
    EXPECT_LT(crate.transform().position().y, -1);
    // The table is static, so the pair is put back for the tests that follow.
    Physics::IgnoreLayerCollision(8, 9, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 9));
    // Out of range layers are refused.
    Physics::IgnoreLayerCollision(8, 32);
    EXPECT_TRUE(world.HasLog(LogLevel::Error, "between 0 and 31"));
}

TEST_F(RigidbodyTest, ALayerChangeTakesEffectOnTheNextStep) {
    GameObject& floor = Box("floor", {0, -0.5f, 0}, {20, 1, 20});
    GameObject& crate = Box("crate", {0, 0.5f, 0});
    crate.AddComponent<Rigidbody>();
    // Lets the crate settle on the floor first, so the layer change has to end a contact that
    // already exists and not just prevent a new one.
    world.Step(20);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.02f);
    Physics::IgnoreLayerCollision(0, 11);
    floor.SetLayer(11);
    world.Step(20);
    // Restored before the check on the crate. Without the floor, 20 steps are 0.4 s of falling,
    // about 0.8, which takes the crate from 0.5 to below zero.
    Physics::IgnoreLayerCollision(0, 11, false);
    EXPECT_LT(crate.transform().position().y, 0);
}

TEST_F(RigidbodyTest, ABodyOnAnInactiveObjectLeavesTheWorldAndComesBackAtRest) {
    GameObject& crate = Box("crate", {0, 5, 0});
    Rigidbody& body = crate.AddComponent<Rigidbody>();
    world.Step(10);
    // The crate has been falling for 0.2 s here, at about 2 a second, so the zero velocity later
    // shows that its speed was dropped and not kept for its return.
    crate.SetActive(false);
    float heldAt = crate.transform().position().y;
    world.Step(10);
    EXPECT_EQ(crate.transform().position().y, heldAt);
    crate.SetActive(true);
    EXPECT_EQ(body.velocity(), Vector3::zero());
    world.Step(10);
    EXPECT_LT(crate.transform().position().y, heldAt);
}

// Many kinematic parts arriving at once are paired with the bodies that move by box tests, not
// by the tree: a sleeping body they land against must still be met, woken and pushed out. For a
// handful of parts, the tree's own search does it.
TEST_F(RigidbodyTest, KinematicPartsArrivingTogetherWakeAndPushTheSleepingBodyTheyMeet) {
    for (int parts : {3, 20}) {
        // Adds the number of parts to a failure's message, which tells the two rounds apart.
        SCOPED_TRACE(parts);
        GameObject& floor = Box("floor", {0, -0.5f, 0}, {40, 1, 40});
        GameObject& crate = Box("crate", {0, 0.5f, 0});
        Rigidbody& body = crate.AddComponent<Rigidbody>();
        // Six seconds at rest, enough for the crate to fall asleep; the assertion that follows
        // makes sure it did.
        world.Step(300);
        ASSERT_TRUE(body.IsSleeping());
        const float restX = crate.transform().position().x;
        std::vector<GameObject*> made;
        for (int i = 0; i < parts; ++i) {
            // The first overlaps the crate's side; the rest stand in a row away from it.
            GameObject& part = Box("part", {0.85f + 1.1f * static_cast<float>(i), 0.5f, 0});
            // The first part spans x from 0.35 to 1.35 and the crate ends at 0.5, so they overlap
            // by 0.15 and the crate is pushed towards -x. A spacing of 1.1 leaves gaps of 0.1, so
            // the other parts touch neither the crate nor one another.
            part.AddComponent<Rigidbody>().SetIsKinematic(true);
            made.push_back(&part);
        }
        world.Step(10);
        EXPECT_FALSE(body.IsSleeping());
        EXPECT_LT(crate.transform().position().x, restX - 0.05f);
        // Clears the whole scene and steps once, so that the next round does not start with the
        // parts of this one.
        for (GameObject* part : made) Destroy(*part);
        Destroy(crate);
        Destroy(floor);
        world.Step();
    }
}

TEST_F(RigidbodyTest, BadValuesAreRefused) {
    Rigidbody& body = FloatingBody(Box("body", {0, 0, 0}), 3);
    body.SetMass(Mathf::Infinity);
    body.SetDrag(Mathf::Infinity * 0);
    EXPECT_EQ(body.mass(), 3);
    EXPECT_EQ(body.drag(), 0);
    // One error for the infinite mass and one for the NaN drag; both properties keep the values
    // they had.
    EXPECT_EQ(world.CountLog(LogLevel::Error, "must be finite"), 2);
    // A negative mass is finite, so it is a separate case. The test asks only that the mass ends
    // up above zero, not which value it takes.
    body.SetMass(-1);
    EXPECT_GT(body.mass(), 0);
}

} // namespace
