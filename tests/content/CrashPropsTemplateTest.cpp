/*
 * Loads three crash props by name through the asset system, instantiates them in the test scene
 * and measures the live objects. The shell tests compare its children with the static tile table,
 * index by index, and then let physics act on them through rays, kills and plain stepping. The
 * capsule test is pure geometry between the tile meshes and the capsule's meshes. The mallet test
 * drives an animator parameter and reads where the head ends up. The shell and capsule checks
 * measure distances from the world's origin, so they rely on the props being instantiated there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "content/templates/ChocolateShellTemplate.h"
#include "content/templates/ContentTemplates.h"
#include "engine/assets/AssetSystem.h"
#include "game/phases/crash/ChocolateEgg.h"
#include "game/phases/crash/EggPart.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshFilter.h"
#include "tests/game/support/GameTest.h"

namespace {

using engine::Vector3;

// The crash step's props as the game loads them, by their catalogue name.
class CrashPropsTemplateTest : public gametest::GameTest {
protected:
    // Registration comes first because the test bodies ask for the props by name.
    CrashPropsTemplateTest() { ContentTemplates::Register(); }

    // Blocks until the asynchronous load is done, so a test can go on in a straight line. What
    // comes back is the instance in the scene, not the shared template.
    engine::GameObject& Load(const std::string& name) {
        auto& assets = engine::Scene::Current().System<engine::AssetSystem>();
        std::shared_ptr<engine::ObjectTemplate> loaded = assets.LoadAsync<engine::ObjectTemplate>(name).WaitForCompletion();
        EXPECT_TRUE(loaded) << name;
        return engine::Instantiate(*loaded);
    }
};

// One index ties everything together: tile i is child i, is named after i, and is what the
// neighbour lists refer to. A change in the order in which children are created therefore breaks
// the names, positions and links at once.
TEST_F(CrashPropsTemplateTest, EveryTileIsAKinematicConvexBodyAtItsOwnCentroidThatStaysPut) {
    engine::GameObject& shell = Load("ChocolateShell");
    const auto& tiles = ChocolateShellTemplate::Tiles();
    const auto& children = shell.transform().children();
    // Fatal, because the loop below indexes the children by tile number.
    ASSERT_EQ(children.size(), tiles.size());
    // Integer division rounds down, so 57 tiles would give a minimum of 5.
    EXPECT_EQ(ChocolateShellTemplate::MinimumCount(), static_cast<int>(tiles.size()) / 10);
    for (size_t i = 0; i < tiles.size(); ++i) {
        char name[32];
        // Pads the index to three digits: child 7 must be called Part_007.
        std::snprintf(name, sizeof name, "Part_%03zu", i);
        EXPECT_EQ(children[i]->gameObject().name(), name);
        EXPECT_EQ(children[i]->localPosition(), tiles[i].centroid) << name;
        auto* collider = children[i]->gameObject().GetComponent<engine::MeshCollider>();
        ASSERT_NE(collider, nullptr) << name;
        EXPECT_TRUE(collider->convex()) << name;
        EXPECT_FALSE(collider->vertices().empty()) << name;
        auto* body = children[i]->gameObject().GetComponent<engine::Rigidbody>();
        ASSERT_NE(body, nullptr) << name;
        EXPECT_TRUE(body->isKinematic()) << name;
        auto* part = children[i]->gameObject().GetComponent<EggPart>();
        ASSERT_NE(part, nullptr) << name;
        // The sizes must agree before the links are compared one by one.
        ASSERT_EQ(part->connectedEggs.size(), tiles[i].neighbours.size()) << name;
        // Neighbours are tile indices, and their order counts too: neighbours {4, 9} require the
        // parts of children 4 and 9, in that order.
        for (size_t k = 0; k < tiles[i].neighbours.size(); ++k)
            EXPECT_EQ(part->connectedEggs[k].get(), children[tiles[i].neighbours[k]]->gameObject().GetComponent<EggPart>()) << name;
    }
    auto* egg = shell.GetComponent<ChocolateEgg>();
    ASSERT_NE(egg, nullptr);
    EXPECT_EQ(egg->EggParts().size(), tiles.size());
    EXPECT_TRUE(egg->checkForMinimum);
    EXPECT_EQ(egg->minimumCount, ChocolateShellTemplate::MinimumCount());
    EXPECT_EQ(egg->hitSoundType, EggPartSound::Chocolate);
    // Half a second of simulation would move a body that gravity or an overlap with its neighbour
    // could push; kinematic tiles must still be at their centroids.
    world.StepSeconds(0.5);
    for (size_t i = 0; i < tiles.size(); ++i) EXPECT_EQ(children[i]->localPosition(), tiles[i].centroid) << i;
}

// Aimed at a tile's middle from outside the egg, a ray meets that tile's collider first (with
// the shell's depth rule off, which would take the far side's colliders away).
TEST_F(CrashPropsTemplateTest, ARayAtATileFromOutsideHitsThatTile) {
    engine::GameObject& shell = Load("ChocolateShell");
    // Switched off before the first step, so that the rule has had no step in which to act.
    shell.GetComponent<ChocolateEgg>()->updateColliders = false;
    world.Step();
    const auto& children = shell.transform().children();
    for (size_t i = 0; i < children.size(); ++i) {
        // The tile's position serves as its direction from the origin as well, which is why the
        // egg has to be centred there.
        Vector3 target = children[i]->position();
        engine::RaycastHit hit;
        // Starts three units out and looks back through the tile: a target at (0, 0, -1.2) gives a
        // ray from (0, 0, -3) along (0, 0, 1).
        ASSERT_TRUE(engine::Physics::Raycast(target.normalized() * 3, -target.normalized(), hit)) << i;
        // Compares object identity, so hitting an adjoining tile counts as a failure.
        EXPECT_EQ(&hit.transform()->gameObject(), &children[i]->gameObject()) << i;
    }
}

// Killed as a blow kills (made dynamic, thrown away from the egg's centre with a turn about the
// right axis), a tile on the player's side is off the egg within a second, falling and turned.
TEST_F(CrashPropsTemplateTest, AKilledTileFliesOutTumblingAndFalls) {
    engine::GameObject& shell = Load("ChocolateShell");
    world.Step();
    std::vector<EggPart*> struck;
    // Takes the first three parts whose z is below -0.3, in the order of the egg's own list.
    for (const auto& part : shell.GetComponent<ChocolateEgg>()->EggParts())
        if (part->transform().position().z < -0.3f && struck.size() < 3) struck.push_back(part.get());
    ASSERT_EQ(struck.size(), 3u);
    // All three are killed before the next step, so they share the same second of flight.
    for (EggPart* part : struck) part->Kill(true);
    world.StepSeconds(1.0);
    for (EggPart* part : struck) {
        engine::Transform& tile = part->transform();
        EXPECT_GT(tile.position().magnitude(), 2.0f) << tile.gameObject().name();
        EXPECT_LT(tile.gameObject().GetComponent<engine::Rigidbody>()->velocity().y, 0) << tile.gameObject().name();
        // The threshold is in degrees and is measured from no rotation at all, the pose the tiles
        // are taken to start in.
        EXPECT_GT(engine::Quaternion::Angle(tile.rotation(), engine::Quaternion::identity()), 30) << tile.gameObject().name();
    }
}

// The capsule sits inside the shell with room to spare: each of its points is nearer the
// centre than the inside of the shell in that direction.
TEST_F(CrashPropsTemplateTest, TheCapsuleFitsInsideTheShell) {
    // Mesh vertices are relative to the tile's centroid, so adding it puts them all in the shell's
    // space. The list holds whatever the tile meshes contain, outer faces as well as inner ones.
    std::vector<Vector3> inside;
    for (const auto& tile : ChocolateShellTemplate::Tiles())
        for (Vector3 v : tile.mesh->vertices()) inside.push_back(v + tile.centroid);
    engine::GameObject& capsule = Load("ToyCapsule");
    for (engine::MeshFilter* filter : capsule.GetComponentsInChildren<engine::MeshFilter>(true))
        for (Vector3 vertex : filter->sharedMesh()->vertices()) {
            Vector3 point = filter->transform().TransformPoint(vertex);
            Vector3 direction = point.normalized();
            // No cosine is below -1, so starting at -2 lets the first wall vertex replace both
            // values.
            float nearest = 1e9f, best = -2;
            for (Vector3 wall : inside) {
                float along = Vector3::Dot(wall.normalized(), direction);
                // The wall vertex closest in direction wins; among near ties the shortest distance
                // is kept, so an inner face beats an outer one behind it. With cosine 0.9990,
                // distances 1.30 and then 1.20 leave 1.20; a later vertex at 0.9995 and 1.25
                // replaces it with 1.25.
                if (along > best + 1e-4f) best = along, nearest = wall.magnitude();
                else if (along > best - 1e-4f) nearest = std::min(nearest, wall.magnitude());
            }
            ASSERT_LT(point.magnitude(), nearest - 0.01f) << filter->gameObject().name();
        }
}

// The swing follows "hitTime": raised toward the player at 0, the head forward onto the egg at 1.
TEST_F(CrashPropsTemplateTest, TheMalletSwingsItsHeadForwardAsHitTimeRises) {
    engine::GameObject& mallet = Load("ToyMallet");
    auto* animator = mallet.GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    engine::Transform* head = mallet.transform().FindDeepChild("Mallet head");
    ASSERT_NE(head, nullptr);
    ASSERT_NE(mallet.transform().FindDeepChild("Head"), nullptr);
    // Low enough for the first pose to pass whatever its z is.
    float previous = -1e9f;
    for (float hitTime : {0.0f, 0.5f, 1.0f}) {
        animator->SetFloat("hitTime", hitTime);
        // The step gives the animator a chance to apply the new value before the head is read.
        world.Step();
        // Each pose must gain more than 0.05 on the one before: a head at z -0.40 for 0 has to be
        // beyond -0.35 for 0.5.
        EXPECT_GT(head->position().z, previous + 0.05f) << hitTime;
        previous = head->position().z;
    }
}

} // namespace
