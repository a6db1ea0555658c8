/*
 * Loads the content templates of four kinds of capsule into a simulated world, opens them frame by
 * frame and checks what their parts do. The fixture registers the templates; capsules then come
 * either by catalogue name through the asset system or straight from the rocket template's Build,
 * which also hands back its parts. Raise feeds the opening value in small steps and runs a world
 * frame after each one, so animators, physics and behaviours react as they would in play. The
 * checks read transforms, rigid bodies, materials and the world's log. Order matters: a capsule
 * gets one frame before its resting state is read, and it is opened before it is hidden.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "content/look/WickMaterial.h"
#include "content/templates/ContentTemplates.h"
#include "content/templates/FragmentCapsuleTemplate.h"
#include "content/templates/RocketCapsuleTemplate.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/AnimationReceiver.h"
#include "game/phases/capsule/Capsule.h"
#include "game/phases/capsule/CapsuleCell.h"
#include "game/phases/capsule/CapsuleColorChanger.h"
#include "game/phases/capsule/CapsuleExploder.h"
#include "game/phases/capsule/RocketCapsule.h"
#include "game/phases/capsule/RocketWickController.h"
#include "game/phases/capsule/VoxelCapsuleExplosionAnimator.h"
#include "tests/game/support/GameTest.h"

namespace {

using engine::GameObject;
using engine::LogLevel;
using engine::Transform;
using engine::Vector3;

// Counts the launch's event where the rocket phase would take it.
class OpenFxProbe : public engine::Behaviour {
public:
    int calls = 0;
    void ActivateOpenFx() { ++calls; }
};

} // namespace

// The unnamed namespace is closed before this line and reopened after it, so the macro expands at
// global scope.
ENGINE_MESSAGE(OpenFxProbe, ActivateOpenFx)

namespace {

class CapsulePropsTest : public gametest::GameTest {
protected:
    // A fresh fixture is built for every test, so the templates are registered before any Load
    // looks one up by name.
    CapsulePropsTest() { ContentTemplates::Register(); }

    // As the game loads it, by its catalogue name.
    GameObject& Load(const std::string& name) {
        auto& assets = engine::Scene::Current().System<engine::AssetSystem>();
        auto loaded = assets.LoadAsync<engine::ObjectTemplate>(name).WaitForCompletion();
        EXPECT_TRUE(loaded) << name;
        return engine::Instantiate(*loaded);
    }

    // Raises the opening at the phases' 3 a second, a frame at a time, up to `target`.
    void Raise(const std::function<void(float)>& add, const std::function<float()>& time, float target) {
        // The time is read back from the capsule on every pass, so the loop follows what it really
        // reached. The guard ends the loop after 10000 frames if the value stops rising, and the
        // checks that follow then fail instead of the run hanging.
        for (int guard = 0; time() < target && guard < 10000; ++guard) {
            // The last step is cut to what is left, so the target is met and not overshot. At 1/8
            // s a frame a full step is 0.375, so a target of 0.9 is reached by 0.375, 0.375 and
            // 0.15.
            add(std::min(static_cast<float>(world.frameTime()) * 3, target - time()));
            world.Step();
        }
    }
    // Shorthand for a Capsule; the rocket tests pass their own pair of lambdas to the general form
    // above.
    void Raise(Capsule& capsule, float target) {
        Raise([&](float step) { capsule.UpdateAnimationTime(step); }, [&] { return capsule.CurrentAnimationTime(); }, target);
    }

    // Counts what has been logged since the last ClearLog. Tests that loop over frame times clear
    // the log at the start of each pass, so a complaint is charged to the pass that caused it.
    int Complaints() const { return world.CountLog(LogLevel::Warning, "") + world.CountLog(LogLevel::Error, ""); }
    std::string LogText() const {
        std::string text;
        for (const auto& line : world.log()) text += line.text + "\n";
        return text;
    }
};

// A missing transform gives -1, so a wrong path fails the comparison with 0 instead of passing for
// a hidden shell. Only the y scale is looked at.
float Scale(const Transform* transform) { return transform ? transform->localScale().y : -1; }

// Takes the direct children of Shell that carry a rigid body and skips the others. The result
// follows child order, so a caller can pair it by index with values noted earlier.
std::vector<engine::Rigidbody*> Fragments(GameObject& capsule) {
    std::vector<engine::Rigidbody*> bodies;
    for (Transform* child : capsule.transform().Find("Shell")->children())
        if (auto* body = child->gameObject().GetComponent<engine::Rigidbody>()) bodies.push_back(body);
    return bodies;
}

// Measured from the world's origin, not from the capsule, so it stands for spread only while the
// capsule sits at the origin. An empty list gives 0 rather than a division by zero.
float MeanDistance(const std::vector<engine::Rigidbody*>& bodies) {
    float sum = 0;
    for (auto* body : bodies) sum += body->transform().position().magnitude();
    return bodies.empty() ? 0 : sum / static_cast<float>(bodies.size());
}

// Each capsule, held open from closed to fully open at the phases' speed and then hidden, does
// its part without a warning: every parameter and state its behaviours and clips name is there,
// and the shell shrinks away on "hide". Slow frames take the opening over the events' times in
// big steps.
TEST_F(CapsulePropsTest, EachCapsuleOpensFromClosedToHiddenWithoutAWord) {
    // atStart runs one frame after loading, and whenOpen once the opening has reached 1 and 1.2
    // seconds have passed. shell is the path whose scale must be 0 after hiding. A failed ASSERT
    // inside one of these lambdas leaves only that lambda, so the rest of the case still runs.
    struct Case {
        const char* name;
        const char* shell;
        std::function<void(GameObject&)> atStart;
        std::function<void(GameObject&)> whenOpen;
    };
    // Shared by reference between the two FragmentCapsule lambdas, so it must outlive the table.
    // atStart writes it anew on each pass, so each frame time is compared with its own start.
    float startDistance = 0;
    const Case cases[] = {
        {"HingeCapsule", "Shell",
         [](GameObject& root) {
             auto* glow = root.GetComponent<CapsuleColorChanger>();
             ASSERT_NE(glow, nullptr);
             // The count is fatal because the entries are then read by index, and their order
             // matters: 0 is matched with the lid, 1 with the bottom half.
             ASSERT_EQ(glow->materialProperties.size(), 2u);
             // The changer blends the very materials the halves are drawn with.
             EXPECT_EQ(root.transform().Find("Shell/Hinge/Lid")->gameObject().GetComponent<engine::MeshRenderer>()->sharedMaterial(),
                       glow->materialProperties[0].material);
             EXPECT_EQ(root.transform().Find("Shell/Bottom")->gameObject().GetComponent<engine::MeshRenderer>()->sharedMaterial(),
                       glow->materialProperties[1].material);
             // Together with the check once open, this asks the latch to climb at least 0.25, from
             // below 0.1 to above 0.35.
             EXPECT_LT(root.transform().Find("Shell/Hinge/Latch")->position().y, 0.1f);
         },
         [](GameObject& root) {
             auto* glow = root.GetComponent<CapsuleColorChanger>();
             EXPECT_TRUE(glow->IsExecuted());
             for (const auto& property : glow->materialProperties)
                 EXPECT_EQ(property.material->GetColor(property.propertyName), property.startColor) << "the glow went out";
             EXPECT_GT(root.transform().Find("Shell/Hinge/Latch")->position().y, 0.35f) << "the lid swung up";
         }},
        {"FragmentCapsule", "Shell",
         [&](GameObject& root) {
             EXPECT_EQ(root.transform().Find("Shell/Press")->gameObject().tag(), CapsuleCell::kPressTag);
             auto bodies = Fragments(root);
             // Checked first, since the loops over the bodies would pass just as well with pieces
             // missing.
             ASSERT_EQ(bodies.size(), static_cast<size_t>(FragmentCapsuleTemplate::kFragments));
             for (auto* body : bodies) EXPECT_TRUE(body->isKinematic());
             startDistance = MeanDistance(bodies);
         },
         [&](GameObject& root) {
             EXPECT_TRUE(root.GetComponent<CapsuleExploder>()->IsExecuted());
             auto bodies = Fragments(root);
             for (auto* body : bodies) EXPECT_FALSE(body->isKinematic()) << body->gameObject().name();
             EXPECT_GT(MeanDistance(bodies), startDistance * 2) << "blown outward";
         }},
        {"VoxelCapsule", "Blocks",
         [](GameObject& root) {
             auto* scatter = root.GetComponent<VoxelCapsuleExplosionAnimator>();
             ASSERT_NE(scatter, nullptr);
             EXPECT_GT(scatter->tiles.size(), 100u);
             // Equal counts tie the scatter list to the blocks under the shell; a block left off
             // the list would stay behind.
             EXPECT_EQ(scatter->tiles.size(), root.transform().Find("Blocks")->children().size());
             for (const auto& trail : scatter->trails) EXPECT_FALSE(trail->activeSelf());
         },
         [](GameObject& root) {
             auto* scatter = root.GetComponent<VoxelCapsuleExplosionAnimator>();
             // The blocks move from Blocks to the capsule's root as they scatter, so from here on
             // they are reached through the tiles list and not through their old parent.
             EXPECT_TRUE(root.transform().Find("Blocks")->children().empty()) << "every block scattered";
             for (const auto& tile : scatter->tiles) EXPECT_EQ(tile->parent(), &root.transform());
             for (const auto& tile : scatter->tiles) EXPECT_LT(tile->localScale().x, 0.05f) << "shrunk away";
             for (const auto& trail : scatter->trails) EXPECT_TRUE(trail->activeSelf());
         }},
    };
    for (double frame : {1.0 / 60, 1.0 / 12}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(frame) + " s a frame");
            world.SetFrameTime(frame);
            // Cleared before loading, so that complaints raised while the capsule is being made
            // count too.
            world.ClearLog();
            GameObject& root = Load(c.name);
            auto* capsule = root.GetComponent<Capsule>();
            ASSERT_NE(capsule, nullptr);
            ASSERT_NE(capsule->ToysPoint(), nullptr);
            world.Step();
            c.atStart(root);
            Raise(*capsule, 1);
            world.StepSeconds(1.2);
            // Exact equality is fair here because Raise trims its last step to land on 1.
            EXPECT_EQ(root.GetComponent<engine::Animator>()->GetFloat("time"), 1.0f);
            c.whenOpen(root);
            capsule->HideObjectsAfterOpen();
            world.StepSeconds(0.6);
            EXPECT_EQ(Scale(root.transform().Find(c.shell)), 0.0f) << "hidden by its animator";
            EXPECT_EQ(Complaints(), 0) << LogText();
            // The capsule is removed and a frame run before the next case, so its bodies do not
            // share the world with the next capsule's.
            engine::Destroy(root);
            world.Step();
        }
    }
}

// Held to the middle, the stamp comes down on the top: the cells it touches fly off, the rest
// stay put until the burst.
TEST_F(CapsulePropsTest, TheStampKnocksLooseOnlyTheCellsItTouches) {
    GameObject& root = Load("FragmentCapsule");
    world.Step();
    auto bodies = Fragments(root);
    std::vector<float> heights;
    // Heights are noted before the stamp moves, because a loosened cell no longer shows where it
    // started.
    for (auto* body : bodies) heights.push_back(body->transform().position().y);
    Raise(*root.GetComponent<Capsule>(), 0.6f);
    world.StepSeconds(0.1);
    int loose = 0;
    for (size_t i = 0; i < bodies.size(); ++i) {
        if (bodies[i]->isKinematic()) continue;
        ++loose;
        EXPECT_GT(heights[i], 0.15f) << bodies[i]->gameObject().name() << " was not at the top";
    }
    // Without a lower bound the loop above would pass with no cell loosened at all; the upper
    // bound keeps the stamp from freeing half the shell.
    EXPECT_GT(loose, 0);
    EXPECT_LT(loose, static_cast<int>(bodies.size()) / 2);
    // Shows that 0.6 is still short of the burst, so the loose cells are the stamp's doing.
    EXPECT_FALSE(root.GetComponent<CapsuleExploder>()->IsExecuted());
}

// The wick's vertices run from the nozzle (burnt last) to the free tip, and its material and
// sparks follow the opening: half burnt at half, the sparks burning toward the rocket.
TEST_F(CapsulePropsTest, TheWickRunsFromTheNozzleToItsTipAndBurnsDownWithTheOpening) {
    RocketCapsuleTemplate::Parts parts = [] {
        // The scope closes when the lambda returns, before the first world frame is run.
        engine::ConstructionScope scope;
        return RocketCapsuleTemplate::Build();
    }();
    RocketWickController& wick = *parts.rocket.wickController;
    const engine::Mesh& mesh = *wick.mf->sharedMesh();
    std::vector<engine::Vector2> uvs;
    mesh.GetUVs(0, uvs);
    ASSERT_EQ(uvs.size(), mesh.vertices().size());
    // Neighbouring vertices may share a position along the cord, so equal values are allowed and
    // only a step back fails.
    for (size_t i = 1; i < uvs.size(); ++i) ASSERT_GE(uvs[i].x, uvs[i - 1].x) << "vertex " << i << " out of order";
    EXPECT_EQ(uvs.front().x, 0.0f);
    EXPECT_EQ(uvs.back().x, 1.0f);
    world.Step();
    ASSERT_GT(wick.Points().size(), 2u);
    Vector3 nozzle = wick.Points().front(), tip = wick.Points().back();
    // Height is dropped, so this is the distance across the ground from the origin.
    EXPECT_LT(Vector3(nozzle.x, 0, nozzle.z).magnitude(), 0.05f) << "the burnt end is under the rocket";
    EXPECT_GT(Vector3(tip.x, 0, tip.z).magnitude(), 0.3f);
    EXPECT_TRUE(parts.wickSparks.isPlaying()) << "a whole wick fizzes at rest";
    const Vector3 sparksAtRest = parts.wickSparks.transform().position();
    EXPECT_LT(Vector3::Distance(sparksAtRest, tip), 0.02f) << "the sparks sit on the whole wick's tip";

    Raise([&](float step) { parts.rocket.UpdateAnimationTime(step); }, [&] { return parts.rocket.CurrentAnimationTime(); }, 0.5f);
    // At one half, a fill counted up and one counted down read the same; the direction is shown by
    // the sparks' move below and by the empty wick after launch in the next test.
    EXPECT_FLOAT_EQ(wick.wickMaterial->GetFloat(WickMaterial::kFillProperty), 0.5f);
    EXPECT_TRUE(parts.wickSparks.isPlaying());
    Vector3 sparks = parts.wickSparks.transform().position();
    EXPECT_LT(Vector3::Distance(sparks, nozzle), Vector3::Distance(sparksAtRest, nozzle) - 0.1f) << "the sparks moved down the wick";
    // A tenth of the wick ahead of the cut: by the vertices that far along the cord.
    float nearest = 1;
    // The cut is at 0.5, so the sparks belong at 0.6, and vertices between 0.55 and 0.65 are
    // compared. If none lay in that band, nearest would keep its starting 1 and the check would
    // fail.
    const auto& vertices = mesh.vertices();
    for (size_t i = 0; i < vertices.size(); ++i)
        if (std::fabs(uvs[i].x - 0.6f) < 0.05f)
            nearest = std::min(nearest, Vector3::Distance(parts.wickSparks.transform().parent()->TransformPoint(vertices[i]), sparks));
    EXPECT_LT(nearest, 0.03f) << "the sparks ride the cord";
    EXPECT_EQ(Complaints(), 0) << LogText();
}

// The launch's event reaches the phase on another object through the relay, once, at any frame
// time; the body flies off and shrinks away on "hide". With no phase to relay to, the relay says
// so.
TEST_F(CapsulePropsTest, TheLaunchEventReachesThePhaseOnceThroughTheRelay) {
    for (double frame : {1.0 / 60, 1.0 / 8}) {
        SCOPED_TRACE(std::to_string(frame) + " s a frame");
        world.SetFrameTime(frame);
        world.ClearLog();
        OpenFxProbe* phase = nullptr;
        RocketCapsuleTemplate::Parts parts = [&] {
            engine::ConstructionScope scope;
            // Each pass makes its own probe, so its count starts from 0.
            phase = &GameObject::Create("Phase").AddComponent<OpenFxProbe>();
            return RocketCapsuleTemplate::Build(phase);
        }();
        OpenFxProbe& probe = *phase;
        world.Step();
        // Stops short of fully open, to show that raising the value does not by itself send the
        // event; Open does that.
        Raise([&](float step) { parts.rocket.UpdateAnimationTime(step); }, [&] { return parts.rocket.CurrentAnimationTime(); }, 0.9f);
        EXPECT_EQ(probe.calls, 0);
        parts.rocket.Open();
        // Waits for four fifths of the time to the event. The next wait adds a whole launch
        // length, which carries the clip past its end, so a second call would show up as well.
        world.StepSeconds(RocketCapsuleTemplate::kLaunchLength * RocketCapsuleTemplate::kOpenFxTime * 0.8);
        EXPECT_EQ(probe.calls, 0) << "too early";
        world.StepSeconds(RocketCapsuleTemplate::kLaunchLength);
        EXPECT_EQ(probe.calls, 1);
        EXPECT_GT(parts.root.transform().Find("Body")->localPosition().y, 5.0f) << "flown";
        EXPECT_EQ(parts.rocket.wickController->FillAmount(), 0.0f);
        parts.rocket.HideObjectsAfterOpen();
        world.StepSeconds(0.4);
        EXPECT_EQ(Scale(parts.root.transform().Find("Body")), 0.0f);
        // Counted again after hiding, so that an event repeated by the hide would be caught.
        EXPECT_EQ(probe.calls, 1);
        EXPECT_EQ(Complaints(), 0) << LogText();
        engine::Destroy(parts.root);
        world.Step();
    }
    // Drops what the loop logged, so the single error expected below can only come from the rocket
    // built without a phase.
    world.ClearLog();
    RocketCapsuleTemplate::Parts orphan = [] {
        engine::ConstructionScope scope;
        return RocketCapsuleTemplate::Build();
    }();
    world.Step();
    orphan.rocket.Open();
    world.StepSeconds(RocketCapsuleTemplate::kLaunchLength);
    EXPECT_EQ(world.CountLog(LogLevel::Error, "has no target for ActivateOpenFx"), 1) << LogText();
}

} // namespace
