/*
 * Checks what rays, sphere sweeps and sphere overlaps report about colliders placed at known
 * positions, with expected distances worked out from the shapes' sizes. A test builds named
 * objects with the fixture's helpers, runs a query and compares names, distances, points or
 * normals. Many tests change a transform, layer, mesh or enabled state and query again without
 * stepping the world, so the query itself has to pick up the change. Hit lists are compared in the
 * order the query gave them, while overlap lists are sorted first.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/physics/HullCache.h"
#include "engine/physics/MeshCollider.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

using namespace engine;
using engine::physics_test::PhysicsTest;

namespace {

// Keeps the order of the hits, so comparing the result with a list also checks nearest-first
// order. Unlike NameOf, it reads the collider without a null check, so it is for hits a query has
// filled in.
std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> names;
    for (auto& hit : hits) names.push_back(hit.collider->name());
    return names;
}

// Sorts the names, so overlap tests do not depend on the order colliders are returned in. Expected
// lists must therefore be written alphabetically.
std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
    std::vector<std::string> names;
    for (Collider* collider : colliders) names.push_back(collider->name());
    std::sort(names.begin(), names.end());
    return names;
}

class RaycastTest : public PhysicsTest {};

TEST_F(RaycastTest, HitsTheNearerBoxWithPointNormalAndDistance) {
    // The farther box is made first, so a query that returned hits in creation order would fail.
    Box("far", {0, 0, 10});
    Box("near", {0, 0, 5});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(NameOf(hit), "near");
    // A unit box centred at z = 5 has its near face at 5 - 0.5 = 4.5.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    EXPECT_TRUE(hit.point == Vector3(0, 0, 4.5f)) << hit.point;
    EXPECT_TRUE(hit.normal == Vector3(0, 0, -1)) << hit.normal;
    // With no rigidbody on the object, the hit's transform is that of the collider itself.
    EXPECT_EQ(hit.transform(), &hit.collider->transform());
    EXPECT_EQ(hit.rigidbody(), nullptr);
}

// One combination of the per-call argument and the global flag, with the name of the box the ray
// should meet first. The trigger stands in front of the solid box, so the ray has something to hit
// whichever way triggers are treated.
struct TriggerCase {
    QueryTriggerInteraction interaction;
    bool queriesHitTriggers;
    const char* expected;
};

class RaycastTriggerTest : public RaycastTest, public ::testing::WithParamInterface<TriggerCase> {
protected:
    // The flag is static and outlives the test. Resetting it in the destructor puts it back to
    // true even when an ASSERT has left the test body early.
    ~RaycastTriggerTest() override { Physics::queriesHitTriggers = true; }
};

TEST_P(RaycastTriggerTest, SeesATriggerOnlyWhenAsked) {
    Box("solid", {0, 0, 5});
    Box("trigger", {0, 0, 3}).GetComponent<BoxCollider>()->SetIsTrigger(true);
    Physics::queriesHitTriggers = GetParam().queriesHitTriggers;
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, Mathf::Infinity, Physics::DefaultRaycastLayers,
                                 GetParam().interaction));
    EXPECT_EQ(NameOf(hit), GetParam().expected);
}

// The Ignore and Collide cases set the global flag to the opposite of what they ask for, which
// proves that the argument wins. The two UseGlobal cases differ in the flag alone, so their
// results must differ because of it.
INSTANTIATE_TEST_SUITE_P(Interactions, RaycastTriggerTest,
                         ::testing::Values(TriggerCase{QueryTriggerInteraction::Ignore, true, "solid"},
                                           TriggerCase{QueryTriggerInteraction::Collide, false, "trigger"},
                                           TriggerCase{QueryTriggerInteraction::UseGlobal, true, "trigger"},
                                           TriggerCase{QueryTriggerInteraction::UseGlobal, false, "solid"}));

TEST_F(RaycastTest, LimitedRaysStopShortAndUnlimitedOnesStayPreciseFarAway) {
    Box("distant", {3, 4, 5000}, {10, 10, 10});
    RaycastHit hit;
    // The box is 10 deep, so its near face is at 5000 - 5 = 4995, and a limit of 4990 ends 5 short
    // of it.
    EXPECT_FALSE(Physics::Raycast({3, 4, 0}, {0, 0, 1}, hit, 4990));
    ASSERT_TRUE(Physics::Raycast({3, 4, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 4995.0f, 1e-2f);
    // Aims from the origin at the middle of the near face, (3, 4, 4995). With a unit direction the
    // distance is that vector's length, about 4995.0025.
    Ray slanted({0, 0, 0}, Vector3(3, 4, 4995));
    ASSERT_TRUE(Physics::Raycast(slanted, hit));
    EXPECT_NEAR(hit.distance, slanted.direction.magnitude() * Vector3(3, 4, 4995).magnitude(), 0.05f);
    EXPECT_TRUE(hit.normal == Vector3(0, 0, -1)) << hit.normal;
}

TEST_F(RaycastTest, RaysStartingInsideAShapeMissItButHitWhatLiesBeyond) {
    // This box spans -2 to 2 on all axes, so the ray starts at its centre. The ball's near side is
    // at 6 - 0.5 = 5.5.
    Box("around", {0, 0, 0}, {4, 4, 4});
    Ball("beyond", {0, 0, 6});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(NameOf(hit), "beyond");
    EXPECT_NEAR(hit.distance, 5.5f, 1e-4f);
}

TEST_F(RaycastTest, BadRaysHitNothing) {
    Box("box", {0, 0, 5});
    RaycastHit hit;
    // The box is 4.5 ahead along +z. For the next two rays, with limits of -1 and NaN (infinity
    // times zero), the bad limit alone explains the miss.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::zero(), hit));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, -1));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, Mathf::Infinity * 0));
    EXPECT_FALSE(Physics::Raycast({Mathf::Infinity, 0, 0}, {0, 0, 1}, hit));
}

TEST_F(RaycastTest, RaycastAllGivesOneHitPerColliderNearestFirstAndNamesCompoundParts) {
    Box("wall", {0, 0, 12});
    GameObject& cart = GameObject::Create("cart");
    cart.transform().SetPosition({0, 0, 6});
    FloatingBody(cart).SetIsKinematic(true);
    // The back part is made before the front one, so the expected order cannot come from creation
    // order. Their centres end up at 6 + 1.5 = 7.5 and 6 - 1.5 = 4.5, which puts the near faces at
    // 7 and 4.
    for (auto [name, z] : {std::pair{"back", 1.5f}, std::pair{"front", -1.5f}}) {
        GameObject& part = Box(name, {0, 0, 0});
        part.transform().SetParent(&cart.transform(), false);
        // Set once the cart is the parent, so that z is measured from the cart and not from the
        // world origin.
        part.transform().SetLocalPosition({0, 0, z});
    }
    auto hits = Physics::RaycastAll({0, 0, 0}, {0, 0, 1});
    ASSERT_EQ(Names(hits), (std::vector<std::string>{"front", "back", "wall"}));
    EXPECT_NEAR(hits[0].distance, 4.0f, 1e-4f);
    EXPECT_NEAR(hits[1].distance, 7.0f, 1e-4f);
    EXPECT_NEAR(hits[2].distance, 11.5f, 1e-4f);
    // The parts report their body, as the hit transform.
    EXPECT_EQ(hits[0].rigidbody(), cart.GetComponent<Rigidbody>());
    EXPECT_EQ(hits[1].transform(), &cart.transform());
    EXPECT_EQ(hits[2].rigidbody(), nullptr);
}

TEST_F(RaycastTest, AScaledObjectScalesItsShape) {
    GameObject& box = Box("box", {0, 0, 10});
    // Stretches the unit box to 4 along z, from 8 to 12. With the scale of 2 set further down it
    // spans 9 to 11, so the hit moves from 8 to 9.
    box.transform().SetLocalScale({1, 1, 4});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 8.0f, 1e-4f);
    // Moving the scale in the same frame is seen too.
    box.transform().SetLocalScale({1, 1, 2});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 9.0f, 1e-4f);
}

TEST_F(RaycastTest, SeesObjectsMovedEarlierInTheSameFrame) {
    GameObject& box = Box("box", {0, 0, 5});
    // Lets physics take in the box at z = 5 first. The moves after it are not followed by a step,
    // so the query must bring the new position in by itself.
    world.Step();
    box.transform().SetPosition({0, 0, 8});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 7.5f, 1e-4f);
    // The box now covers x from 4.5 to 5.5, clear of a ray along x = 0.
    box.transform().SetPosition({5, 0, 8});
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
}

TEST_F(RaycastTest, APartMovedToIgnoreRaycastIsMissedByTheNextRayInTheSameFrame) {
    ASSERT_EQ(Layers::NameToLayer("Ignore Raycast"), 2);
    GameObject& part = Box("part", {0, 0, 5});
    FloatingBody(part).SetIsKinematic(true);
    Box("behind", {0, 0, 10});
    world.Step();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, Mathf::Infinity, Layers::GetMask("Default")));
    EXPECT_EQ(NameOf(hit), "part");
    // The layer changes after the body has been through a step and a query. If the old layer were
    // still used for filtering, the next ray would report the part again.
    part.SetLayer(Layers::NameToLayer("Ignore Raycast"));
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, Mathf::Infinity, Layers::GetMask("Default")));
    EXPECT_EQ(NameOf(hit), "behind");
    // The default mask leaves that layer out as well; an explicit one still sees it.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(NameOf(hit), "behind");
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, Mathf::Infinity, Physics::AllLayers));
    EXPECT_EQ(NameOf(hit), "part");
}

TEST_F(RaycastTest, InactiveObjectsAndDisabledCollidersAreNotHitUntilBack) {
    GameObject& box = Box("box", {0, 0, 5});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    // The box stays at the same place through all these changes and no step is run between them,
    // so only the active or enabled state can turn a hit into a miss.
    box.SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    box.SetActive(true);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    box.GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    box.GetComponent<BoxCollider>()->SetEnabled(true);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    // A parent going inactive takes its children out too.
    GameObject& parent = GameObject::Create("parent");
    box.transform().SetParent(&parent.transform());
    parent.SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
}

// A unit square in the z = 5 plane, facing -z (its front is towards the origin).
MeshCollider& Square(bool convex) {
    GameObject& object = GameObject::Create("square");
    auto& mesh = object.AddComponent<MeshCollider>();
    mesh.SetConvex(convex);
    // The winding decides the front. For the first triangle, edge 0-2 crossed with edge 0-1 is (2,
    // 2, 0) x (2, 0, 0) = (0, 0, -4), which points to -z. Swapping two indices of a triangle would
    // turn its front away from the origin.
    mesh.SetMesh({{-1, -1, 5}, {1, -1, 5}, {1, 1, 5}, {-1, 1, 5}}, {0, 2, 1, 0, 3, 2});
    return mesh;
}

TEST_F(RaycastTest, TriangleMeshesAreHitFromTheFrontOnly) {
    Square(false);
    RaycastHit hit;
    // The point (0.2, 0.3) is off the diagonal x = y that the two triangles share, so the ray
    // meets the inside of one triangle and not an edge.
    ASSERT_TRUE(Physics::Raycast({0.2f, 0.3f, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 5.0f, 1e-4f);
    EXPECT_TRUE(hit.normal == Vector3(0, 0, -1)) << hit.normal;
    // Comes from behind, from z = 10 towards -z, and passes through the same point without a hit.
    EXPECT_FALSE(Physics::Raycast({0.2f, 0.3f, 10}, {0, 0, -1}, hit));
}

// `cells` by `cells` squares over x and y in [-1, 1] in the plane z = depth, facing -z.
void SetGrid(MeshCollider& mesh, int cells, float depth) {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    // Rows of cells + 1 vertices with x running fastest, so vertex (x, y) has index y * (cells +
    // 1) + x. The cell count must be above zero, because it is a divisor here.
    for (int y = 0; y <= cells; ++y)
        for (int x = 0; x <= cells; ++x)
            vertices.push_back({-1 + 2.0f * x / cells, -1 + 2.0f * y / cells, depth});
    for (int y = 0; y < cells; ++y)
        for (int x = 0; x < cells; ++x) {
            // With 4 cells a row holds 5 vertices: the square at x = 1, y = 2 has its corner at 2
            // * 5 + 1 = 11 and the vertex above it at 16.
            const int corner = y * (cells + 1) + x, above = corner + cells + 1;
            // Both triangles are wound so that their front faces -z, as in Square. Rays from the
            // origin side would pass through them otherwise.
            triangles.insert(triangles.end(), {corner, above + 1, corner + 1, corner, above, above + 1});
        }
    // A failed ASSERT returns from this helper alone. The calling test goes on, and fails overall.
    ASSERT_TRUE(mesh.SetMesh(vertices, triangles));
}

// A large mesh's tree is built beside the frames: the first query waits for it, and a mesh set
// again before it is done takes its place.
TEST_F(RaycastTest, ALargeTriangleMeshIsHitLikeASmallOneAndTheLastMeshSetCounts) {
    auto& grid = GameObject::Create("grid").AddComponent<MeshCollider>();
    SetGrid(grid, 24, 5);
    // 24 by 24 squares make 1152 triangles. This guards the premise of the test: if the threshold
    // rose above that, the mesh would no longer count as large here.
    ASSERT_GE(grid.triangles().size() / 3, TriangleTreeCache::kTreeOnThreadTriangles);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.37f, -0.61f, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 5.0f, 1e-4f);
    SetGrid(grid, 24, 7);
    // Replaces the mesh at depth 7 straight away, with no query or step between. A hit at 7 would
    // mean that the earlier mesh had won.
    SetGrid(grid, 24, 6);
    ASSERT_TRUE(Physics::Raycast({-0.52f, 0.11f, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 6.0f, 1e-4f);
    world.Step(2);
}

TEST_F(RaycastTest, ConvexMeshesAreTheHullOfTheirVertices) {
    GameObject& object = GameObject::Create("tetra");
    // The hull is a tetrahedron with its base at z = 4 and its tip at z = 6. The fifth vertex is
    // the midpoint of (0, -1, 4) and (0, 0, 6), so it lies on a side face and adds no corner. At y
    // = 0.9 the base is only 0.05 wide to either side, so the second ray at x = 0.9 misses it.
    auto& mesh = object.AddComponent<MeshCollider>();
    mesh.SetConvex(true);
    // No triangles are needed for a hull.
    ASSERT_TRUE(mesh.SetMesh({{-1, -1, 4}, {1, -1, 4}, {0, 1, 4}, {0, 0, 6}, {0, -0.5f, 5}}, {}));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
    EXPECT_TRUE(hit.normal == Vector3(0, 0, -1)) << hit.normal;
    // Inside the hull's box but beside the hull.
    EXPECT_FALSE(Physics::Raycast({0.9f, 0.9f, 0}, {0, 0, 1}, hit));
}

// A collider keeps the hull it last built: new points and a new scale must each give a new one.
TEST_F(RaycastTest, AConvexMeshFollowsItsNewPointsAndItsObjectsScale) {
    const std::vector<Vector3> near{{-1, -1, 4}, {1, -1, 4}, {0, 1, 4}, {0, 0, 6}};
    const std::vector<Vector3> far{{-1, -1, 8}, {1, -1, 8}, {0, 1, 8}, {0, 0, 9}};
    HullCache::Get(far, Vector3::one()); // a hull met before, found when the mesh is set
    GameObject& object = GameObject::Create("tetra");
    auto& mesh = object.AddComponent<MeshCollider>();
    mesh.SetConvex(true);
    ASSERT_TRUE(mesh.SetMesh(near, {}));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
    // Replaces the points on a collider whose hull has already been hit at 4. Finding 8 next shows
    // that neither the old hull nor its place was kept.
    ASSERT_TRUE(mesh.SetMesh(far, {}));
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 8.0f, 1e-3f);
    // The object stands at the origin, so halving z brings the base from 8 to 4.
    object.transform().SetLocalScale({1, 1, 0.5f});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
    // Going back to the first scale must give 8 again, not the 4 of the hull built for the halved
    // one.
    object.transform().SetLocalScale(Vector3::one());
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 8.0f, 1e-3f);
}

// Mesh data that breaks one rule, with a fragment of the error it should log. The name becomes
// part of the test's name, so it may hold only letters, digits and underscores.
struct BadMesh {
    const char* name;
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    const char* logged;
};

class BadMeshTest : public RaycastTest, public ::testing::WithParamInterface<BadMesh> {};

TEST_P(BadMeshTest, IsRefusedWithAnErrorAndLeavesTheColliderEmpty) {
    MeshCollider& mesh = Square(false);
    RaycastHit hit;
    // Proves that the collider starts with a mesh that can be hit, so the miss at the end is the
    // refused mesh's doing: the old triangles do not stay behind.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_FALSE(mesh.SetMesh(GetParam().vertices, GetParam().triangles));
    EXPECT_TRUE(world.HasLog(LogLevel::Error, GetParam().logged)) << GetParam().name;
    EXPECT_FALSE(mesh.inWorld());
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    world.Step(2);
}

// With two bad indices, the error must name the first, 7 and not -2. The infinite value is the
// very last coordinate, so a check that stopped early would let it through.
INSTANTIATE_TEST_SUITE_P(
    Inputs, BadMeshTest,
    ::testing::Values(BadMesh{"IndexPastTheEnd", {{0, 0, 5}, {1, 0, 5}, {0, 1, 5}}, {0, 1, 3}, "index 3 is outside"},
                      BadMesh{"NegativeIndex", {{0, 0, 5}, {1, 0, 5}, {0, 1, 5}}, {0, -1, 2}, "index -1 is outside"},
                      BadMesh{"FirstOfTwoBadIndices", {{0, 0, 5}, {1, 0, 5}, {0, 1, 5}}, {0, 7, -2}, "index 7 is outside"},
                      BadMesh{"PartialTriangle", {{0, 0, 5}, {1, 0, 5}, {0, 1, 5}}, {0, 1}, "not a multiple of 3"},
                      BadMesh{"NaNVertex", {{0, 0, 5}, {1, Mathf::Infinity * 0, 5}, {0, 1, 5}}, {0, 1, 2},
                              "not finite"},
                      BadMesh{"InfiniteLastCoordinate", {{0, 0, 5}, {1, 0, 5}, {0, 1, -Mathf::Infinity}}, {0, 1, 2},
                              "not finite"}),
    [](const auto& info) { return std::string(info.param.name); });

class SphereCastTest : public PhysicsTest {};

TEST_F(SphereCastTest, ReturnsEveryColliderAlongTheSweepNearestFirst) {
    Ball("third", {0, 0, 9});
    Ball("first", {0, 0, 3});
    Ball("second", {0.5f, 0, 6});
    Ball("aside", {2, 0, 4});
    // The sweep touches a ball where the centres are 0.25 + 0.5 = 0.75 apart: at 3 - 0.75 = 2.25
    // for the first and 8.25 for the third. The ball at x = 2 is too far to the side. The contact
    // point is on the ball's surface, at z = 2.5.
    auto hits = Physics::SphereCastAll({0, 0, 0}, 0.25f, {0, 0, 1}, 20);
    ASSERT_EQ(Names(hits), (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_NEAR(hits[0].distance, 2.25f, 1e-3f);
    EXPECT_NEAR(hits[2].distance, 8.25f, 1e-3f);
    EXPECT_TRUE(hits[0].point == Vector3(0, 0, 2.5f)) << hits[0].point;
    EXPECT_TRUE(hits[0].normal == Vector3(0, 0, -1)) << hits[0].normal;
    // Off-centre: touches where the centres are 0.75 apart.
    float along = 6 - std::sqrt(0.75f * 0.75f - 0.5f * 0.5f);
    // The root is about 0.559, so the sweep has gone about 5.441. That is within the shorter sweep
    // of 6 below, while the third ball at 8.25 is not.
    EXPECT_NEAR(hits[1].distance, along, 1e-3f);
    // Shorter sweeps stop sooner.
    EXPECT_EQ(Names(Physics::SphereCastAll({0, 0, 0}, 0.25f, {0, 0, 1}, 6)),
              (std::vector<std::string>{"first", "second"}));
}

TEST_F(SphereCastTest, CollidersOverlappingTheStartComeFirstAtDistanceZero) {
    Ball("around", {0, 0, 0.3f});
    Ball("ahead", {0, 0, 5});
    // The sphere and the nearer ball have centres 0.3 apart and radii adding up to 1, so they
    // overlap before the sweep moves. The other ball is touched after 5 - 1 = 4.
    auto hits = Physics::SphereCastAll({0, 0, 0}, 0.5f, {0, 0, 1});
    ASSERT_EQ(Names(hits), (std::vector<std::string>{"around", "ahead"}));
    EXPECT_EQ(hits[0].distance, 0);
    // An overlap at the start has no first point of contact, so the point is zero and the normal
    // is the sweep direction reversed.
    EXPECT_TRUE(hits[0].point == Vector3::zero());
    EXPECT_TRUE(hits[0].normal == Vector3(0, 0, -1));
    EXPECT_NEAR(hits[1].distance, 4.0f, 1e-3f);
}

TEST_F(SphereCastTest, FiltersByLayerAndTrigger) {
    Ball("trigger", {0, 0, 3}).GetComponent<SphereCollider>()->SetIsTrigger(true);
    Ball("ignored", {0, 0, 6}).SetLayer(Layers::IgnoreRaycast);
    Ball("plain", {0, 0, 9});
    // The two queries drop different balls: the default mask leaves out the Ignore Raycast layer
    // but keeps the trigger, while AllLayers with Ignore does the opposite.
    EXPECT_EQ(Names(Physics::SphereCastAll({0, 0, 0}, 0.25f, {0, 0, 1})),
              (std::vector<std::string>{"trigger", "plain"}));
    EXPECT_EQ(Names(Physics::SphereCastAll({0, 0, 0}, 0.25f, {0, 0, 1}, Mathf::Infinity, Physics::AllLayers,
                                           QueryTriggerInteraction::Ignore)),
              (std::vector<std::string>{"ignored", "plain"}));
}

class OverlapSphereTest : public PhysicsTest {};

TEST_F(OverlapSphereTest, FindsTouchingCollidersOnly) {
    Box("box", {1.2f, 0, 0});
    Ball("ball", {0, 1.4f, 0});
    Ball("far", {0, 0, 3});
    // The nearest points are 1.2 - 0.5 = 0.7 away on the box and 1.4 - 0.5 = 0.9 on the ball, so a
    // radius of 1 reaches both and 0.6 neither.
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 1)), (std::vector<std::string>{"ball", "box"}));
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 0.6f)), (std::vector<std::string>{}));
}

// A sphere against triangles: through many of them, at the mesh's edge, just clear of it, and on
// a scaled copy of the mesh.
TEST_F(OverlapSphereTest, TouchesATriangleMeshExactlyWhereItsTrianglesAre) {
    GameObject& plain = GameObject::Create("plain");
    SetGrid(plain.AddComponent<MeshCollider>(), 24, 0);
    GameObject& scaled = GameObject::Create("scaled");
    SetGrid(scaled.AddComponent<MeshCollider>(), 4, 0);
    scaled.transform().SetPosition({0, 0, 5});
    // The second grid now covers x and y from -2 to 2 in the plane z = 5.
    scaled.transform().SetLocalScale({2, 2, 2});
    struct Case {
        Vector3 centre;
        float radius;
        std::vector<std::string> touched;
    };
    // The radii sit just either side of the gap. The plane is 0.3 from the first centre, so 0.31
    // touches and 0.29 does not. Past the edge at x = 1, the gaps are 0.2 and 0.3 against a radius
    // of 0.25. On the scaled grid, x = 1.7 is within the edge at 2 but would be outside an
    // unscaled one.
    const Case cases[] = {
        {{0.1f, 0.2f, -0.3f}, 0.9f, {"plain"}},
        {{0.1f, 0.2f, -0.3f}, 0.31f, {"plain"}},
        {{0.1f, 0.2f, -0.3f}, 0.29f, {}},
        {{1.2f, 0, 0}, 0.25f, {"plain"}},
        {{1.3f, 0, 0}, 0.25f, {}},
        {{1.7f, 0.4f, 5}, 0.2f, {"scaled"}},
        {{2.3f, 0.4f, 5}, 0.2f, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Names(Physics::OverlapSphere(c.centre, c.radius)), c.touched) << c.centre << " r " << c.radius;
}

TEST_F(OverlapSphereTest, IgnoresTriggersWhenToldAndDisabledColliders) {
    Ball("trigger", {0, 0, 0}).GetComponent<SphereCollider>()->SetIsTrigger(true);
    Ball("disabled", {0.2f, 0, 0}).GetComponent<SphereCollider>()->SetEnabled(false);
    Ball("solid", {0, 0.2f, 0});
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 0.5f, Physics::AllLayers, QueryTriggerInteraction::Ignore)),
              (std::vector<std::string>{"solid"}));
    // The trigger is back by default, while the disabled ball is missing from both results.
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 0.5f)), (std::vector<std::string>{"solid", "trigger"}));
}

TEST_F(OverlapSphereTest, SeesAnObjectMovedThisFrameAndHonoursTheMask) {
    GameObject& mover = Ball("mover", {10, 0, 0});
    GameObject& carried = Ball("carried", {10, 0, 0});
    FloatingBody(carried).SetIsKinematic(true);
    // Settles both balls 10 away, one without a body and one with a kinematic body. The moves that
    // follow have no step after them, so both kinds must be brought up to date by the query.
    world.Step();
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 1).empty());
    mover.transform().SetPosition({0.5f, 0, 0});
    carried.transform().SetPosition({-0.5f, 0, 0});
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 1)), (std::vector<std::string>{"carried", "mover"}));
    // Layer 5 is the one the UI mask selects. The other ball is just as near but keeps its old
    // layer, so the mask drops it.
    mover.SetLayer(5);
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 1, Layers::GetMask("UI"))), (std::vector<std::string>{"mover"}));
}

} // namespace
