/*
 * Checks how a voxel capsule bursts: Animate moves each tile under a new parent and then, after a
 * drawn delay, lets it hop to a landing point and spin, while it shrinks on a delay of its own.
 * Tiles have to be added before Animate, which works on the list as it stands. The fixture gives
 * each random range equal ends, so places and times can be predicted: 0.5 s of delay and 1 s of
 * flight, which is why several tests look at 1.6 s. One test widens the ranges and repeats the
 * draws from the same seed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "game/phases/capsule/VoxelCapsuleExplosionAnimator.h"
#include "tests/support/World.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

// A capsule bursting far from the world origin, its tiles gathered under a domain of their own.
class VoxelCapsuleExplosionAnimatorTest : public ::testing::Test {
protected:
    VoxelCapsuleExplosionAnimatorTest() {
        // Directions are measured from this point, while the landing points lie around the world
        // origin. Keeping the two 10 apart shows a mix-up of them at once.
        GameObject& domain = GameObject::Create("domain");
        domain.transform().SetPosition({10, 0, 0});
        // The tiles' new parent is moved and turned, so a landing point applied in its local space
        // instead of world space would miss.
        GameObject& scattered = GameObject::Create("scattered");
        scattered.transform().SetPosition({0, 5, 0});
        scattered.transform().SetRotation(Quaternion::Euler(0, 45, 0));
        capsule = &GameObject::Create("voxel capsule").AddComponent<VoxelCapsuleExplosionAnimator>();
        capsule->domain = &domain.transform();
        capsule->prefabDomain = &scattered.transform();
        // Equal ends leave a random draw just one possible value.
        capsule->radius = {2, 2};
        capsule->delay = {0.5f, 0.5f};
        capsule->duration = {1, 1};
        capsule->jumpHeight = {1, 1};
        capsule->rotationSpeed = {360, 360};
        capsule->scaleDownDuration = 0.5f;
    }

    // The position is set after the parent and is therefore the tile's place in the world. The
    // returned reference holds until the tile is destroyed.
    engine::Transform& AddTile(Vector3 position) {
        GameObject& tile = GameObject::Create("tile");
        tile.transform().SetParent(&capsule->transform(), false);
        tile.transform().SetPosition(position);
        capsule->tiles.emplace_back(&tile.transform());
        return tile.transform();
    }

    // Declared before the capsule and built before the constructor's body runs, so the world
    // exists by the time the first objects are created.
    engine::testing::World world;
    VoxelCapsuleExplosionAnimator* capsule = nullptr;
};

TEST_F(VoxelCapsuleExplosionAnimatorTest, TilesJumpToRangeTimesTheirFlatDirectionFromTheWorldOrigin) {
    struct Case {
        const char* name;
        Vector3 start;
        Vector3 landing;
    };
    // The first tile lies (2, 0, 0) from the domain, which normalises to (1, 0, 0) and, times the
    // range of 2, lands at (2, 0, 0). The last one has only height, so nothing is left once it is
    // flattened, and it lands on the origin.
    const std::vector<Case> cases{
        {"beside the domain", {12, 0, 0}, {2, 0, 0}},
        // Normalised (0, 0.6, 0.8), flattened to (0, 0, 0.8) and left that short.
        {"above and behind it", {10, 3, 4}, {0, 0, 1.6f}},
        {"on its axis", {10, 7, 0}, {0, 0, 0}},
    };
    std::vector<engine::Transform*> tiles;
    for (const Case& c : cases) tiles.push_back(&AddTile(c.start));
    capsule->scaleDownDelay = 10;  // keep them visible to the end

    capsule->Animate();
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(tiles[i]->parent(), capsule->prefabDomain.get());
        EXPECT_EQ(tiles[i]->position(), cases[i].start) << "re-parented in place";
    }
    // Just past the end of the flight at 1.5 s.
    world.StepSeconds(1.6);
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(tiles[i]->position(), cases[i].landing);
    }
}

// Random ranges, drawn per tile as range, delay, jump height, rotation speed, duration, then
// the spin axis; each shows in its own place of the flight.
TEST_F(VoxelCapsuleExplosionAnimatorTest, EachTileDrawsItsFlightInOrder) {
    capsule->radius = {1, 3};
    capsule->delay = {0.2f, 0.4f};
    capsule->jumpHeight = {0.5f, 2};
    capsule->rotationSpeed = {300, 900};
    capsule->duration = {0.6f, 1.2f};
    capsule->scaleDownDelay = 10;
    engine::Transform& tile = AddTile({12, 0, 0});
    const Quaternion startRotation = tile.rotation();

    // The same seed is set twice: once for Animate, then to repeat its draws here. The draws below
    // must keep the order in which Animate makes them, or each value would be taken for another
    // one.
    engine::Random::InitState(77);
    capsule->Animate();
    engine::Random::InitState(77);
    float range = engine::Random::Range(1.0f, 3.0f);
    float delay = engine::Random::Range(0.2f, 0.4f);
    float height = engine::Random::Range(0.5f, 2.0f);
    float speed = engine::Random::Range(300.0f, 900.0f);
    float duration = engine::Random::Range(0.6f, 1.2f);
    Vector3 spin = engine::Random::onUnitSphere();

    float highest = 0;
    bool movedBeforeDelay = false;
    bool landedEarly = false;
    // One full turn at the drawn speed takes between 0.4 s at 900 and 1.2 s at 300 degrees per
    // second, so the spin may end before or after the hop.
    const float spinTime = 360 / speed;
    bool spunEarly = false;
    Quaternion spunTo = startRotation * Quaternion::Euler(spin * 360);
    // Compares the clock directly with the drawn times, which holds because no frame has passed
    // before Animate. The loop runs until the longer of hop and spin is over.
    while (engine::Time::time() < delay + std::max(duration, spinTime) + 0.1f) {
        world.Step();
        float t = engine::Time::time();
        // The margins of 0.02 and 0.05 s keep a frame that falls right on a boundary from counting
        // as too early.
        if (t < delay - 0.02f && !(tile.position() == Vector3(12, 0, 0))) movedBeforeDelay = true;
        if (t < delay + duration - 0.05f && tile.position() == Vector3(range, 0, 0)) landedEarly = true;
        if (t < delay + spinTime - 0.05f && Quaternion::Angle(tile.rotation(), spunTo) < 0.01f) spunEarly = true;
        highest = std::max(highest, tile.position().y);
    }
    EXPECT_FALSE(movedBeforeDelay);
    EXPECT_FALSE(landedEarly);
    EXPECT_FALSE(spunEarly);
    EXPECT_EQ(tile.position(), Vector3(range, 0, 0));
    // The tile starts and lands at height 0, so its highest point is the jump height itself.
    EXPECT_NEAR(highest, height, 0.02f);
    EXPECT_LT(Quaternion::Angle(tile.rotation(), spunTo), 0.05f);
}

TEST_F(VoxelCapsuleExplosionAnimatorTest, TilesShrinkAwayAfterTheirOwnDelayOnlyWhateverTheFrameTime) {
    for (double frameTime : {1.0 / 60, 1.0 / 30, 0.05}) {
        SCOPED_TRACE(frameTime);
        world.SetFrameTime(frameTime);
        engine::Transform& tile = AddTile({12, 0, 0});
        capsule->Animate();
        double start = engine::Time::timeAsDouble();
        auto elapsed = [&] { return engine::Time::timeAsDouble() - start; };
        while (elapsed() + frameTime < 0.45 - 1e-4) world.Step();
        // The loop stops while one more frame would reach 0.45 s. With frames of 0.05 s that is at
        // 0.40 s, the last moment at which the tile must still have its full size.
        EXPECT_EQ(tile.localScale(), Vector3(1, 1, 1)) << "not before 0.45 s";
        while (elapsed() < 0.45 + 1e-4) world.Step();
        EXPECT_LT(tile.localScale().x, 1) << "from the first frame past 0.45 s";
        // 0.45 + 0.5 s: the tile is gone while its 0.5 s delayed hop is still in the air.
        while (elapsed() < 0.95 - 1e-4) world.Step();
        EXPECT_EQ(tile.localScale(), Vector3(0, 0, 0));
        // The hop runs from 0.5 to 1.5 s, so at 0.95 s the tile is near the middle of it: the
        // shrinking does not wait for the landing.
        EXPECT_GT(tile.position().y, 0.1f);
        engine::Destroy(tile.gameObject());
        // The list still refers to the destroyed tile, so it is emptied before the next frame time
        // adds its own. The two seconds outlast whatever is left of this flight.
        capsule->tiles.clear();
        world.StepSeconds(2);
    }
}

TEST_F(VoxelCapsuleExplosionAnimatorTest, AnAnimationEventByNameLightsTheTrailsAndSkipsMissingPieces) {
    GameObject& trail = GameObject::Create("trail");
    trail.SetActive(false);
    // An empty entry among the trails and, below, one among the tiles must be passed over without
    // stopping the rest.
    capsule->trails = {&trail, nullptr};
    engine::Transform& tile = AddTile({12, 0, 0});
    capsule->tiles.emplace_back(nullptr);
    // Called by its name as text, as an animation event does. The result is true only if a
    // receiver was found, so a renamed method shows here and not at compile time.
    EXPECT_TRUE(capsule->gameObject().SendMessage("Animate"));
    EXPECT_TRUE(trail.activeSelf());
    world.StepSeconds(1.6);
    EXPECT_EQ(tile.position(), Vector3(2, 0, 0));
}

TEST_F(VoxelCapsuleExplosionAnimatorTest, WithoutADomainNothingScattersAndItSaysSo) {
    engine::Transform& tile = AddTile({12, 0, 0});
    capsule->domain = nullptr;
    capsule->Animate();
    EXPECT_TRUE(world.HasLog(engine::LogLevel::Error, "VoxelCapsuleExplosionAnimator on 'voxel capsule' has no domain"));
    // Waits for a whole flight, since a tile would not move before its delay in any case.
    world.StepSeconds(1.6);
    EXPECT_EQ(tile.position(), Vector3(12, 0, 0));
    EXPECT_EQ(tile.parent(), &capsule->transform());
}

TEST_F(VoxelCapsuleExplosionAnimatorTest, TilesDestroyedInFlightOrWithTheirNewParentEndQuietly) {
    engine::Transform& doomed = AddTile({12, 0, 0});
    engine::Transform& survivor = AddTile({8, 0, 0});
    capsule->Animate();
    // 0.2 s into the hop, so the tile is destroyed while its animation is running.
    world.StepSeconds(0.7);
    engine::Destroy(doomed.gameObject());
    world.StepSeconds(1);
    // From (8, 0, 0) the direction away from the domain is (-1, 0, 0), which times 2 gives this
    // landing point.
    EXPECT_EQ(survivor.position(), Vector3(-2, 0, 0));
    // The list still holds the destroyed tile, so this burst also has to get past a dead entry.
    capsule->Animate();  // a second burst from where they lie
    world.StepSeconds(0.6);
    // Destroying the parent takes the surviving tile with it, 0.1 s after its second hop began.
    engine::Destroy(capsule->prefabDomain->gameObject());
    world.StepSeconds(2);
    EXPECT_FALSE(capsule->prefabDomain);
    // The survivor was added second, so its reference is at index 1.
    EXPECT_FALSE(capsule->tiles[1]);
}

} // namespace
