/*
 * Checks how the wick controller turns a mesh into a path in world space, and a fill into a
 * material value and a place, turn and play state for the sparks. Fill runs from 0 at the burnt
 * end to 1 for the whole wick. The path is taken on the wick's first active frame, so a test that
 * changes the mesh, the pose or the sparks' start rotation does so before that step. SetFillAmount
 * then updates material, position and play state at once, while the turn is a target that later
 * frames blend towards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "engine/tween/Tweens.h"
#include "game/phases/capsule/RocketWickController.h"
#include "tests/game/phases/capsule/RocketWickFixture.h"
#include "tests/support/World.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

// Expected turn of the sparks along a leg of the wick.
Quaternion AlongLeg(Vector3 from, Vector3 to) {
    // The right-hand factor acts first and tips local +Y onto +Z, which LookRotation then points
    // along the leg, so the sparks' +Y follows the wick. Forward works as the up hint because the
    // legs lie in the XY plane and are never parallel to it.
    return Quaternion::LookRotation(to - from, Vector3::forward()) * Quaternion::Euler(90, 0, 0);
}

void ExpectSameRotation(Quaternion actual, Quaternion expected) {
    // Compares the angle between the turns, not their components, because a quaternion and its
    // negative are the same turn.
    EXPECT_LT(Quaternion::Angle(actual, expected), 0.05f) << actual.eulerAngles().x << " " << actual.eulerAngles().y
                                                           << " " << actual.eulerAngles().z;
}

class RocketWickControllerTest : public ::testing::Test {
protected:
    engine::testing::World world;
    RocketWickFixture fixture;
};

TEST_F(RocketWickControllerTest, ThePathIsTheMeshInWorldSpaceWithStraightRunsMerged) {
    struct Case {
        const char* name;
        float bump;  // how far the middle vertex of the first leg sits off the line
        size_t points;
    };
    // 0.0025 is in world units: at scale 2 a local bump of 0.001 is 0.002 off the line.
    for (Case c : {Case{"a straight leg", 0, 3}, Case{"a bump within the tolerance", 0.001f, 3},
                   Case{"a bump beyond it", 0.0015f, 4}}) {
        SCOPED_TRACE(c.name);
        GameObject& holder = GameObject::Create("holder");
        // Offset, turn and scale all sit on the parent, so a path left in local space, or one that
        // ignores the parent, misses the expected points.
        holder.transform().SetPosition({5, 0, 0});
        holder.transform().SetRotation(Quaternion::Euler(0, 0, 90));
        holder.transform().SetLocalScale({2, 2, 2});
        GameObject& wickObject = GameObject::Create("wick");
        wickObject.transform().SetParent(&holder.transform(), false);
        auto& wick = wickObject.AddComponent<RocketWickController>();
        engine::Mesh mesh;
        // With no bump, the vertices at 0.25 and 0.5 lie on a straight run and drop out, leaving
        // start, corner and end. A bump of 0.0015 is 0.003 in world units, above the tolerance,
        // and adds one point.
        mesh.SetVertices({{0, 0, 0}, {0.25f, c.bump, 0}, {0.5f, 0, 0}, {1, 0, 0}, {1, 1, 0}});

        std::vector<Vector3> path = wick.GeneratePath(mesh);

        ASSERT_EQ(path.size(), c.points);
        // Local +X is world +Y after the holder's quarter turn, twice as long.
        EXPECT_EQ(path.front(), Vector3(5, 0, 0));
        // Taken from the back, because the corner's index depends on whether the bump was kept.
        EXPECT_EQ(path[path.size() - 2], Vector3(5, 2, 0));
        EXPECT_EQ(path.back(), Vector3(3, 2, 0));
        engine::Destroy(holder);
        world.Step();
    }
}

TEST_F(RocketWickControllerTest, TheMaterialFollowsTheFillFromTheFirstFrameOn) {
    fixture.Build();
    fixture.wick->SetFillAmount(0.25f);  // before its first frame
    EXPECT_FLOAT_EQ(fixture.material->GetFloat("_UVFillAmount"), 0.25f);
    world.Step();
    for (float fill : {0.6f, 0.0f, 1.0f, 0.35f}) {
        fixture.wick->SetFillAmount(fill);
        EXPECT_FLOAT_EQ(fixture.material->GetFloat("_UVFillAmount"), fill);
        EXPECT_FLOAT_EQ(fixture.wick->FillAmount(), fill);
    }
}

TEST_F(RocketWickControllerTest, SparksBurnWhileTheWickShortensAndGoOutWhileItGrowsBack) {
    fixture.Build();
    world.Step();
    ASSERT_TRUE(fixture.sparks->isPlaying()) << "a whole wick burns at rest";
    struct Step {
        float fill;
        bool playing;
        const char* why;
    };
    // A row is judged against the one before it, so the order is part of the data: 0.6 puts the
    // sparks out after 0.5 but lets them play after another 0.6.
    for (Step s : {Step{0.8f, true, "shortening"}, Step{0.5f, true, "shortening further"},
                   Step{0.6f, false, "growing back"}, Step{0.6f, true, "the same value twice is not growing"},
                   Step{0.7f, false, "growing again"}, Step{0.9999f, false, "almost whole, still growing"},
                   Step{1.0f, true, "whole again: exactly 1"}, Step{1.0f, true, "whole and unchanged"},
                   Step{0.3f, true, "burning from whole"}}) {
        SCOPED_TRACE(s.why);
        fixture.wick->SetFillAmount(s.fill);
        EXPECT_EQ(fixture.sparks->isPlaying(), s.playing);
        EXPECT_EQ(fixture.childSparks->isPlaying(), s.playing) << "child systems follow";
    }
}

// The crash variant's use: a wick filled from 0 to 1 by a 0.5 s tween, set on every update.
TEST_F(RocketWickControllerTest, FilledByATweenTheSparksStayOutUntilTheWickIsWhole) {
    for (double frameTime : {1.0 / 60, 1.0 / 30, 0.07}) {
        SCOPED_TRACE(frameTime);
        RocketWickFixture local;
        local.Build();
        world.SetFrameTime(frameTime);
        world.Step();
        local.wick->SetFillAmount(0);
        RocketWickController* wick = local.wick;
        bool completed = false;
        // The last update must deliver exactly 1, or the sparks stay out. Steps of 0.07 s do not
        // divide 0.5 s: the eighth ends at 0.56 s, past the end of the tween.
        engine::Tweens::Virtual(*wick, 0, 1, 0.5f, [wick](float value) { wick->SetFillAmount(value); })
            .OnComplete([&] { completed = true; });
        int outFrames = 0;
        while (!completed) {
            world.Step();
            // On the completing step the wick is whole and the sparks are lit again, so the check
            // below no longer applies.
            if (completed) break;
            // At fill 0 the wick has not begun to grow, and the sparks may still play from the
            // drop to 0.
            if (wick->FillAmount() > 0) {
                ++outFrames;
                EXPECT_FALSE(local.sparks->isPlaying()) << wick->FillAmount();
            }
        }
        EXPECT_GT(outFrames, 0);
        EXPECT_EQ(wick->FillAmount(), 1.0f);
        EXPECT_TRUE(local.sparks->isPlaying());
        EXPECT_EQ(local.sparks->transform().position(), Vector3(3, 1, 0));
        local.Destroy();
        world.Step();
    }
}

TEST_F(RocketWickControllerTest, SparksSitATenthOfThePathAheadOfTheFill) {
    // Legs (0,0,0)-(1,0,0)-(1,1,0) from the wick at (2,0,0): 2 long.
    fixture.Build();
    world.Step();
    struct Case {
        float fill;
        Vector3 sparks;
    };
    // The place is fill + 0.1 of the length, stopped at the end. Fill 0.5 gives 0.6 * 2 = 1.2: the
    // whole first leg and 0.2 up the second, (3, 0.2, 0). Fill 0.95 would give 1.05 and stays at
    // the end point.
    for (Case c : {Case{0.5f, {3, 0.2f, 0}}, Case{0, {2.2f, 0, 0}}, Case{0.3f, {2.8f, 0, 0}}, Case{0.95f, {3, 1, 0}},
                   Case{1, {3, 1, 0}}}) {
        SCOPED_TRACE(c.fill);
        fixture.wick->SetFillAmount(c.fill);
        EXPECT_EQ(fixture.sparks->transform().position(), c.sparks);
    }
}

TEST_F(RocketWickControllerTest, AWickAsleepUntilItsUseTakesItsPathWhereItWakes) {
    fixture.Build();
    // Put to sleep before any step, so the controller has had no first frame and holds no path.
    fixture.wickObject->SetActive(false);
    // A spot far from the wick, so that any move of the sparks shows.
    fixture.sparks->transform().SetPosition({9, 9, 9});
    world.Step();
    fixture.wick->SetFillAmount(0.5f);
    EXPECT_FLOAT_EQ(fixture.material->GetFloat("_UVFillAmount"), 0.5f);
    EXPECT_EQ(fixture.sparks->transform().position(), Vector3(9, 9, 9)) << "no path before its first frame";
    fixture.wickObject->transform().SetPosition({4, 0, 0});
    fixture.wickObject->SetActive(true);
    world.Step();
    EXPECT_EQ(fixture.wick->Points().front(), Vector3(4, 0, 0));
    // The fill set during sleep is applied on waking: 1.2 along the path that now starts at (4, 0,
    // 0).
    EXPECT_EQ(fixture.sparks->transform().position(), Vector3(5, 0.2f, 0));
    EXPECT_EQ(fixture.wickObject->transform().position(), Vector3(4, 0, 0)) << "the paused path never moves the wick";
}

TEST_F(RocketWickControllerTest, AWickWhosePivotIsOffItsFirstPointCountsTheLegFromThePivot) {
    // The same wick with its object 1 unit behind the burnt end: the path is 3 long.
    fixture.Build(RocketWickFixture::BentWick(), {1, 0, 0}, {1, 0, 0});
    world.Step();
    fixture.wick->SetFillAmount(0.4f);
    // (0.4 + 0.1) * 3 = 1.5 from the pivot at (1, 0, 0). Without the leg from the pivot it would
    // be 1 from (2, 0, 0), which is (3, 0, 0).
    EXPECT_EQ(fixture.sparks->transform().position(), Vector3(2.5f, 0, 0));
    ASSERT_EQ(fixture.wick->Points().size(), 3u);
    EXPECT_EQ(fixture.wick->Points().front(), Vector3(2, 0, 0)) << "the pivot is not a point of the wick";
}

TEST_F(RocketWickControllerTest, TheSparksTurnAlongTheLegOfTheFillAtOnceAtStartThenBlended) {
    const Quaternion base = Quaternion::Euler(0, 30, 0);
    fixture.Build();
    // Set before the first step, because the rotation found at start is what the sparks return to
    // near the burnt end.
    fixture.sparks->transform().SetLocalRotation(base);
    world.Step();
    // Whole wick: index 2, the leg (1,0,0)-(1,1,0), taken at once at start.
    const Quaternion upLeg = AlongLeg({1, 0, 0}, {1, 1, 0});
    ExpectSameRotation(fixture.wick->TargetRotation(), upLeg);
    ExpectSameRotation(fixture.sparks->transform().localRotation(), upLeg);

    struct Case {
        float fill;
        Quaternion target;
    };
    // The rows fit an index of fill times 2, the last index of the three points, rounded down: 0.5
    // gives 1, the leg ending at point 1; 0.49 gives 0, which has no leg before it and so takes
    // the start rotation; 1.5 would give 3 and is held at 2.
    for (Case c : {Case{0.5f, AlongLeg({0, 0, 0}, {1, 0, 0})}, Case{0.49f, base}, Case{0, base}, Case{1, upLeg},
                   Case{1.5f, upLeg} /* past whole: the last leg, not past the points */}) {
        SCOPED_TRACE(c.fill);
        fixture.wick->SetFillAmount(c.fill);
        ExpectSameRotation(fixture.wick->TargetRotation(), c.target);
    }
}

TEST_F(RocketWickControllerTest, TheTurnBlendsByTwentyFiveTimesTheFrameTimeCappedAtOne) {
    struct Case {
        double frameTime;
        float factor;
    };
    // 25 * 1/60 is about 0.42 and 25 * 1/30 about 0.83; 25 * 1/20 is 1.25 and counts as 1, so the
    // turn lands on the target without overshooting.
    for (Case c : {Case{1.0 / 60, 25.0f / 60}, Case{1.0 / 30, 25.0f / 30}, Case{1.0 / 20, 1}, Case{0.1, 1}}) {
        SCOPED_TRACE(c.frameTime);
        RocketWickFixture local;
        local.Build();
        world.SetFrameTime(c.frameTime);
        world.Step();
        Quaternion from = local.sparks->transform().localRotation();
        local.wick->SetFillAmount(0.5f);
        Quaternion to = local.wick->TargetRotation();
        // The two turns must differ clearly, or the comparisons below would pass without any
        // blending.
        ASSERT_GT(Quaternion::Angle(from, to), 10) << "set does not turn them at once";
        ExpectSameRotation(local.sparks->transform().localRotation(), from);
        // Exactly one step: a second would blend again from the new rotation and no longer match a
        // single Lerp.
        world.Step();
        ExpectSameRotation(local.sparks->transform().localRotation(), Quaternion::Lerp(from, to, c.factor));
        local.Destroy();
        world.Step();
    }
}

TEST_F(RocketWickControllerTest, AOnePointWickKeepsTheSparksStartRotation) {
    const Quaternion base = Quaternion::Euler(10, 20, 0);
    // One point makes no leg, so there is no direction to turn to at any fill.
    fixture.Build({{0.3f, 0.2f, 0}});
    fixture.sparks->transform().SetLocalRotation(base);
    world.Step();
    for (float fill : {1.0f, 0.5f, 0.0f}) {
        SCOPED_TRACE(fill);
        fixture.wick->SetFillAmount(fill);
        // Several frames, so that even a slow blend away from the start rotation would show.
        world.Step(5);
        ExpectSameRotation(fixture.sparks->transform().localRotation(), base);
    }
}

TEST_F(RocketWickControllerTest, AWickWithoutSparksOrMeshStillDrawsItsFill) {
    fixture.Build(RocketWickFixture::BentWick(), {2, 0, 0}, {0, 0, 0}, false);
    world.Step();
    fixture.wick->SetFillAmount(0.4f);
    EXPECT_FLOAT_EQ(fixture.material->GetFloat("_UVFillAmount"), 0.4f);

    RocketWickFixture meshless;
    meshless.Build();
    // Removed before the first step, the moment the path is taken and the missing mesh is logged.
    meshless.filter->SetSharedMesh(nullptr);
    world.ClearLog();
    world.Step();
    EXPECT_TRUE(world.HasLog(engine::LogLevel::Error, "RocketWickController on 'wick' has no wick mesh"));
    Vector3 before = meshless.sparks->transform().position();
    meshless.wick->SetFillAmount(0.2f);
    EXPECT_FLOAT_EQ(meshless.material->GetFloat("_UVFillAmount"), 0.2f);
    EXPECT_EQ(meshless.sparks->transform().position(), before) << "no path: the sparks stay put";
}

TEST_F(RocketWickControllerTest, SparksWhoseObjectWentOutOrWasDestroyedStayGone) {
    fixture.Build();
    world.Step();
    fixture.sparksObject->SetActive(false);
    // Falling fills and a whole wick are the cases that normally play the sparks; here they must
    // neither play them nor wake their object.
    for (float fill : {0.5f, 0.4f, 1.0f}) fixture.wick->SetFillAmount(fill);
    world.Step();
    EXPECT_FALSE(fixture.sparksObject->activeSelf());
    EXPECT_FALSE(fixture.sparks->isPlaying());
    EXPECT_EQ(fixture.sparks->particleCount(), 0);

    engine::Destroy(*fixture.sparksObject);
    world.Step();
    // The controller was given sparks that no longer exist, and the fill must reach the material
    // all the same.
    fixture.wick->SetFillAmount(0.1f);
    world.Step();
    EXPECT_FLOAT_EQ(fixture.material->GetFloat("_UVFillAmount"), 0.1f);
}

} // namespace
