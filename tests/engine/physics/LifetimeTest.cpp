/*
 * Builds a small scene in which bodies, colliders, a trigger and a joint refer to each other, then
 * destroys, moves or alters one piece and makes sure the physics world still steps and answers
 * queries. LifetimeChangeTest runs once per entry in the list of changes, each time with a newly
 * built scene. The last test looks closer at what remains when only a body is destroyed.
 */
#include <functional>

#include "engine/physics/FixedJoint.h"
#include "engine/physics/MeshCollider.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

using namespace engine;
using engine::physics_test::PhysicsTest;

namespace {

// What the fixture builds: a dynamic toy of two parts resting on a floor, jointed to a
// kinematic post, inside a trigger zone; every kind of thing that points at every other.
struct Scenery {
    // Plain pointers that a change may leave pointing at a destroyed object, so the checks made
    // after each change use none of them.
    GameObject *zone, *toy, *head, *feet, *post;
};

class LifetimeTest : public PhysicsTest {
protected:
    LifetimeTest() {
        // The floor's top is at y = 0, which is also where the zone begins; the zone reaches up to
        // y = 2 around the toy's parts.
        Box("floor", {0, -0.5f, 0}, {20, 1, 20});
        scene.zone = &Box("zone", {0, 1, 0}, {6, 2, 6});
        scene.zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
        scene.toy = &GameObject::Create("toy");
        scene.toy->transform().SetPosition({0, 1, 0});
        scene.toy->AddComponent<Rigidbody>();
        scene.head = &Ball("head", {0, 1.5f, 0});
        scene.head->transform().SetParent(&scene.toy->transform());
        scene.feet = &Box("feet", {0, 0.5f, 0});
        scene.feet->transform().SetParent(&scene.toy->transform());
        scene.post = &Box("post", {3, 1, 0});
        scene.post->AddComponent<Rigidbody>().SetIsKinematic(true);
        scene.toy->AddComponent<FixedJoint>().SetConnectedBody(scene.post->GetComponent<Rigidbody>());
        // Lets the world run with everything in place, so a change meets a simulation already
        // under way.
        world.Step(3);
    }

    // The world still steps and answers after the change.
    void ExpectWorldStillWorks() {
        world.Step(5);
        RaycastHit hit;
        EXPECT_TRUE(Physics::Raycast({0, 10, 0.01f}, {0, -1, 0}, hit));
        // What these two find depends on the change, so their results are dropped; they are here
        // to make the world visit its colliders.
        Physics::SphereCastAll({-5, 1, 0}, 0.3f, {1, 0, 0});
        Physics::OverlapSphere({0, 1, 0}, 3);
        world.Step(5);
    }

    Scenery scene;
};

struct Change {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores, and
    // must be unique in the list.
    const char* name;
    // Gets the world as well, for a change that has to step between its parts.
    std::function<void(engine::testing::World&, Scenery&)> apply;
};

class LifetimeChangeTest : public LifetimeTest, public ::testing::WithParamInterface<Change> {};

TEST_P(LifetimeChangeTest, LeavesNothingDangling) {
    GetParam().apply(world, scene);
    ExpectWorldStillWorks();
}

INSTANTIATE_TEST_SUITE_P(
    Changes, LifetimeChangeTest,
    ::testing::Values(
        Change{"PartDestroyed", [](auto&, Scenery& s) { Destroy(*s.head->GetComponent<SphereCollider>()); }},
        Change{"PartObjectDestroyed", [](auto&, Scenery& s) { Destroy(*s.feet); }},
        Change{"BodyDestroyed", [](auto&, Scenery& s) { Destroy(*s.toy->GetComponent<Rigidbody>()); }},
        Change{"ConnectedBodyDestroyed", [](auto&, Scenery& s) { Destroy(*s.post); }},
        Change{"ToyDestroyed", [](auto&, Scenery& s) { Destroy(*s.toy); }},
        Change{"PartResized", [](auto&, Scenery& s) { s.feet->GetComponent<BoxCollider>()->SetSize({2, 0.5f, 2}); }},
        Change{"PartMovedToAnotherBody",
               [](auto&, Scenery& s) { s.head->transform().SetParent(&s.post->transform()); }},
        Change{"PartTurnedTrigger",
               [](auto&, Scenery& s) { s.head->GetComponent<SphereCollider>()->SetIsTrigger(true); }},
        Change{"ToyScaled", [](auto&, Scenery& s) { s.toy->transform().SetLocalScale({2, 2, 2}); }},
        Change{"ToyDeactivatedAndBack",
               [](engine::testing::World& world, Scenery& s) {
                   s.toy->SetActive(false);
                   // Steps while the toy is inactive, so the world has to run without its body,
                   // parts and joint before they return.
                   world.Step(2);
                   s.toy->SetActive(true);
               }},
        Change{"FloorReplacedByAMesh",
               [](auto&, Scenery&) {
                   auto& mesh = GameObject::Create("ground").AddComponent<MeshCollider>();
                   std::vector<Vector3> corners{{-9, 0, -9}, {9, 0, -9}, {9, 0, 9}, {-9, 0, 9}};
                   // The second call replaces a mesh the collider already has, and the scale then
                   // stretches its reach from 9 to 13.5.
                   mesh.SetMesh(corners, {0, 2, 1, 0, 3, 2});
                   mesh.SetMesh(corners, {0, 2, 1, 0, 3, 2});
                   mesh.transform().SetLocalScale({1.5f, 1, 1.5f});
               }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LifetimeTest, ABodyDestroyedLeavesItsPartsAsStaticColliders) {
    Destroy(*scene.toy->GetComponent<Rigidbody>());
    world.Step();
    EXPECT_EQ(scene.head->GetComponent<SphereCollider>()->attachedRigidbody(), nullptr);
    Vector3 held = scene.head->transform().position();
    world.Step(20);
    // Compared exactly: a static collider is not moved by the simulation, while even a slight fall
    // would change the value.
    EXPECT_EQ(scene.head->transform().position(), held);
    RaycastHit hit;
    // The head lies inside the trigger zone, so triggers are ignored to keep the zone from being
    // the first hit.
    ASSERT_TRUE(Physics::Raycast(held + Vector3(0, 5, 0), {0, -1, 0}, hit, Mathf::Infinity,
                                 Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(NameOf(hit), "head");
}

} // namespace
