/*
 * Tests how a capsule's opening time drives its animator, its colours, its bursting fragments and
 * the hiding of its shell, and how a cell is knocked loose by a presser. Most capsule tests call
 * Build, which wires one capsule out of real engine components, then move the time with
 * UpdateAnimationTime; the capsule passes the new time on to the behaviours on its own object.
 * Tests that depend on the clock or on physics step the shared world frame by frame. Loops over
 * cases destroy their objects and step once before the next round, because a destroy only takes
 * effect at the end of the frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Color.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Material.h"
#include "engine/time/Time.h"
#include "game/phases/capsule/Capsule.h"
#include "game/phases/capsule/CapsuleCell.h"
#include "game/phases/capsule/CapsuleColorChanger.h"
#include "game/phases/capsule/CapsuleExploder.h"
#include "game/phases/capsule/ICapsuleBehaviour.h"
#include "tests/support/World.h"

namespace {

using engine::Color;
using engine::LogLevel;
using engine::Vector3;

// The mix matters: 0.05 fits a 0.1 s fade in exactly two frames, while 1/144 does not divide it
// evenly (14.4 frames), so the last step there overshoots the end and the result must still land
// on the target.
constexpr double kFrameTimes[] = {1.0 / 60, 1.0 / 30, 0.05, 1.0 / 144};

// The defaulted comparison lets a whole list of drives be checked in one EXPECT_EQ. It compares
// the times exactly, so expected values should be sums a float holds without rounding, such as
// quarters.
struct Drive {
    std::string label;
    float time;
    bool operator==(const Drive&) const = default;
};

// Notes each drive; done once the time reaches `doneAt`.
class NotingBehaviour : public engine::Behaviour, public ICapsuleBehaviour {
public:
    // One list for all instances, so that the order between components shows. It outlives a test,
    // which is why the CapsuleTest constructor empties it.
    static std::vector<Drive>& Notes() {
        static std::vector<Drive> notes;
        return notes;
    }

    bool IsExecuted() const override { return executed; }
    // The note comes before the check, so the call that finishes the behaviour is recorded as
    // well. Once set, executed stays true even if a later time is below doneAt.
    void Execute(float time) override {
        Notes().push_back({label, time});
        if (time >= doneAt) executed = true;
    }

    std::string label;
    // The opening time stops at 1, so at 2 a behaviour is never done unless a test lowers this.
    float doneAt = 2;
    bool executed = false;
};

// Notes the clock at its start, which it shares with every component started in the same pass.
class StartProbe : public engine::Behaviour {
public:
    double startedAt = -1;

protected:
    void OnStart() override { startedAt = engine::Time::timeAsDouble(); }
};

// The position is set after the parent, so it counts from the parent and not from the world's
// origin.
engine::GameObject& Child(engine::GameObject& parent, const std::string& name, Vector3 position = {}) {
    engine::GameObject& child = engine::GameObject::Create(name);
    child.transform().SetParent(&parent.transform(), false);
    child.transform().SetLocalPosition(position);
    return child;
}

// A body that only what the test does moves.
engine::Rigidbody& Body(engine::GameObject& object, bool kinematic) {
    object.AddComponent<engine::BoxCollider>().SetSize({0.2f, 0.2f, 0.2f});
    auto& body = object.AddComponent<engine::Rigidbody>();
    body.SetUseGravity(false);
    body.SetIsKinematic(kinematic);
    return body;
}

// Compares the length of the difference, not each component, and a distance equal to the tolerance
// still passes.
bool Near(Vector3 a, Vector3 b, float tolerance = 1e-4f) { return (a - b).magnitude() <= tolerance; }

// A capsule as content builds one, all in one construction scope: an animator with "time" and
// "hide", two shell pieces, a colour changer over one shared material (black to white), an
// exploder over three fragments (one inactive) and the toys' point.
class CapsuleTest : public ::testing::Test {
protected:
    CapsuleTest() {
        NotingBehaviour::Notes().clear();
        world.SetFrameTime(1.0 / 60);
    }

    // May be called again within one test once the previous capsule is destroyed: the raw pointers
    // below are overwritten each time, but the material is the fixture's own and carries its
    // colour from one capsule to the next.
    Capsule& Build(bool byAnimation = false) {
        engine::ConstructionScope scope;
        engine::GameObject& root = engine::GameObject::Create("Capsule");
        root.transform().SetPosition({0, 1, 0});
        auto controller = std::make_shared<engine::AnimatorController>("capsule");
        controller->AddFloat("time");
        controller->AddTrigger("hide");
        controller->AddState("Open", nullptr);
        animator = &root.AddComponent<engine::Animator>();
        animator->SetController(controller);
        capsule = &root.AddComponent<Capsule>();
        capsule->hideCapsulePartsByAnimation = byAnimation;
        capsule->toysPoint = &Child(root, "ToysPoint", {0, 0.5f, 0}).transform();
        for (const char* piece : {"Top", "Bottom"}) capsule->hideObjects.emplace_back(&Child(root, piece));
        // After the capsule: the scope lets it find them anyway.
        changer = &root.AddComponent<CapsuleColorChanger>();
        changer->materialProperties = {{material, "_Color", kStart, kEnd}};
        exploder = &root.AddComponent<CapsuleExploder>();
        engine::GameObject& fragments = Child(root, "Fragments");
        // The places decide the expected push: Left lies on the root's -X side and Right straight
        // above it. They are 1 and 2 units away, so a push that depended on distance would show up
        // in the velocities.
        left = &Body(Child(fragments, "Left", {-1, 0, 0}), true);
        right = &Body(Child(fragments, "Right", {0, 2, 0}), true);
        engine::GameObject& hidden = Child(fragments, "Hidden", {0, 0, 1});
        // Switched off before the capsule's scope ends, so the exploder never sees this fragment
        // active.
        hidden.SetActive(false);
        asleep = &Body(hidden, true);
        return *capsule;
    }

    Color Tint() const { return material->GetColor("_Color"); }
    // From black to white each of r, g and b equals the time itself, so Blend(0.8f).r is 0.8.
    static Color Blend(float time) { return Color::Lerp(kStart, kEnd, time); }
    static bool Same(Color a, Color b) {
        return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f &&
               std::abs(a.a - b.a) < 1e-4f;
    }

    static constexpr Color kStart{0, 0, 0, 1};
    static constexpr Color kEnd{1, 1, 1, 1};

    // Declared first, so it is built before the other members and outlives them. The raw pointers
    // below own nothing and dangle after a capsule is destroyed, until the next Build.
    engine::testing::World world;
    std::shared_ptr<engine::Material> material = std::make_shared<engine::Material>(nullptr, "shell");
    engine::Animator* animator = nullptr;
    Capsule* capsule = nullptr;
    CapsuleColorChanger* changer = nullptr;
    CapsuleExploder* exploder = nullptr;
    engine::Rigidbody* left = nullptr;
    engine::Rigidbody* right = nullptr;
    engine::Rigidbody* asleep = nullptr;
};

TEST_F(CapsuleTest, TheOpeningTimeStaysBetweenClosedAndOpenAndReachesTheAnimator) {
    struct Step {
        float add;
        float time;
    };
    // 0.4 + 0.8 is cut to 1, and another 0.5 leaves it there. The following -0.3 must give 0.7:
    // had the surplus been kept, the sum of 1.7 would give 1.4 and still read as 1. The lower end
    // is checked the same way, with 0.25 counted from 0 after -2 and -0.1.
    const std::vector<Step> steps = {{0.4f, 0.4f}, {0.8f, 1}, {0.5f, 1}, {-0.3f, 0.7f}, {-2, 0}, {-0.1f, 0}, {0.25f, 0.25f}};
    Build();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.add);
        capsule->UpdateAnimationTime(step.add);
        EXPECT_NEAR(capsule->CurrentAnimationTime(), step.time, 1e-6f);
        EXPECT_NEAR(animator->GetFloat("time"), step.time, 1e-6f);
    }
    EXPECT_EQ(capsule->ToysPoint()->name(), "ToysPoint");
}

// Only the behaviours on the capsule's own object, in component order, and each until it says
// it is done, however the time moves afterwards.
TEST_F(CapsuleTest, BehavioursOnItsOwnObjectAreDrivenInOrderUntilTheyAreDone) {
    {
        // The behaviours join after the capsule, inside its scope, and the block closes before the
        // first drive, so the capsule is complete by then.
        engine::ConstructionScope scope;
        engine::GameObject& root = engine::GameObject::Create("Capsule");
        capsule = &root.AddComponent<Capsule>();
        auto& first = root.AddComponent<NotingBehaviour>();
        first.label = "first";
        first.doneAt = 0.5f;
        root.AddComponent<NotingBehaviour>().label = "second";
        Child(root, "Inner").AddComponent<NotingBehaviour>().label = "child";
    }
    // The times are 0.25, 0.75 and 0.25 again. "first" is done at 0.75, as that is past its 0.5,
    // and so misses the third drive although the time has dropped back below its mark. "second"
    // gets all three, and "child" none, as it sits on another object.
    for (float add : {0.25f, 0.5f, -0.5f}) capsule->UpdateAnimationTime(add);
    EXPECT_EQ(NotingBehaviour::Notes(), (std::vector<Drive>{{"first", 0.25f}, {"second", 0.25f}, {"first", 0.75f},
                                                             {"second", 0.75f}, {"second", 0.25f}}));
}

TEST_F(CapsuleTest, TheShellHidesByTriggerOrByDeactivationAndAnEmptyListSetsNoTrigger) {
    struct Case {
        const char* name;
        bool byAnimation;
        bool emptyList;
        bool triggered;
        bool piecesShown;
    };
    const std::vector<Case> cases = {
        {"by animation", true, false, true, true},
        {"by animation, nothing listed", true, true, false, true},
        {"by deactivation", false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(c.byAnimation);
        // A copy, because the next line may empty the capsule's list while the pieces themselves
        // still have to be checked.
        std::vector<engine::Ref<engine::GameObject>> pieces = capsule->hideObjects;
        if (c.emptyList) capsule->hideObjects.clear();
        // Drops whatever building logged, so the counts below cover the hiding alone.
        world.ClearLog();
        capsule->HideObjectsAfterOpen();
        EXPECT_EQ(animator->GetBool("hide"), c.triggered);
        for (const auto& piece : pieces) EXPECT_EQ(piece->activeSelf(), c.piecesShown) << piece->name();
        EXPECT_EQ(world.CountLog(LogLevel::Warning, ""), 0);
        EXPECT_EQ(world.CountLog(LogLevel::Error, ""), 0);
        engine::Destroy(capsule->gameObject());
        world.Step();
    }
}

TEST_F(CapsuleTest, AShellPieceAlreadyGoneIsSkippedAndAMissingAnimatorIsNamed) {
    Build();
    // The step carries out the destroy, which leaves the first entry pointing at an object that is
    // gone. The hide must pass over it and still reach the second.
    engine::Destroy(*capsule->hideObjects[0]);
    world.Step();
    capsule->HideObjectsAfterOpen();
    EXPECT_FALSE(capsule->hideObjects[1]->activeSelf());

    engine::GameObject& bare = engine::GameObject::Create("Bare capsule");
    Capsule& animated = bare.AddComponent<Capsule>();
    animated.hideCapsulePartsByAnimation = true;
    // The list must hold something: with nothing listed no trigger is wanted, as the test before
    // this one shows, and the lack of an Animator might not matter.
    animated.hideObjects = {&Child(bare, "Top")};
    animated.HideObjectsAfterOpen();
    EXPECT_TRUE(world.HasLog(LogLevel::Error, "Capsule 'Bare capsule' hides its shell by animation but has no Animator"));
}

TEST_F(CapsuleTest, ItGrowsToItsScalePowerInAQuarterOfASecondWhateverTheFrameTime) {
    for (double frame : kFrameTimes) {
        SCOPED_TRACE(frame);
        world.SetFrameTime(frame);
        engine::GameObject& object = engine::GameObject::Create("Growing");
        object.transform().SetLocalScale(Vector3::one() * 0.1f);
        Capsule& growing = object.AddComponent<Capsule>();
        // Set after AddComponent but ahead of the first step, since the start pass that begins the
        // growth runs within that step.
        growing.scaleAtStart = true;
        growing.scalePower = 1.5f;
        engine::GameObject& still = engine::GameObject::Create("Still");
        // Has the scale power but not scaleAtStart, so it must keep its scale of 1.
        still.AddComponent<Capsule>().scalePower = 1.5f;

        auto& probe = object.AddComponent<StartProbe>();
        world.Step();
        // In the capsule's start pass: a fixed step's clock when one ran in that frame.
        const double started = probe.startedAt;
        float last = 0.1f;
        // Takes a step only if the clock will still be short of the end afterwards. At 0.05 s
        // frames counted from the start, that means checks at 0.05, 0.10, 0.15 and 0.20, with the
        // fifth frame left for the landing below. The margin of 1e-6 keeps a frame that rounding
        // puts just before the end out of the loop.
        while (engine::Time::timeAsDouble() + frame < started + Capsule::kScaleInDuration - 1e-6) {
            world.Step();
            const float scale = object.transform().localScale().x;
            EXPECT_GT(scale, last);
            EXPECT_LT(scale, 1.5f) << "at " << engine::Time::timeAsDouble() - started;
            last = scale;
        }
        // This frame reaches or passes the end, and the scale must rest at 1.5 without
        // overshooting.
        world.Step();
        EXPECT_TRUE(Near(object.transform().localScale(), Vector3::one() * 1.5f, 1e-5f));
        EXPECT_EQ(still.transform().localScale(), Vector3::one()) << "no scale-in unless asked";
        engine::Destroy(object);
        engine::Destroy(still);
        world.Step();
    }
}

TEST_F(CapsuleTest, TheExploderFiresAtExactlyItsTimeAndTheColourChangerOnlyAboveIt) {
    struct Case {
        float time;
        bool exploded;
        bool coloursLetGo;
    };
    // Both thresholds are 0.7, but the exploder includes it and the colour changer does not, so at
    // exactly 0.7 the fragments fly while the colour still follows. Each case gets there in one
    // addition from 0, which keeps 0.7f free of rounding.
    const std::vector<Case> cases = {{0.69f, false, false}, {0.7f, true, false}, {0.71f, true, true}, {1, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        Build();
        capsule->UpdateAnimationTime(c.time);
        EXPECT_EQ(exploder->IsExecuted(), c.exploded);
        EXPECT_EQ(left->isKinematic(), !c.exploded);
        EXPECT_EQ(changer->IsExecuted(), c.coloursLetGo);
        EXPECT_TRUE(Same(Tint(), Blend(c.time))) << "blended on the call that lets go too";
        engine::Destroy(capsule->gameObject());
        world.Step();
    }
}

// Away from the exploder with forcePower, tumbling about the world's -X; the inactive fragment
// was not taken, and a later drive does not push again.
TEST_F(CapsuleTest, TheExploderPushesEachActiveFragmentOutwardOnce) {
    Build();
    exploder->forcePower = 3;
    // Doubling the mass shows that the push is an impulse: 3 / 2 gives Left a speed of 1.5, while
    // Right, with its mass untouched, gets the full 3.
    left->SetMass(2);
    capsule->UpdateAnimationTime(0.8f);
    // Read without a step in between, so these are the velocities the push itself left.
    EXPECT_TRUE(Near(left->velocity(), Vector3(-1.5f, 0, 0)));
    EXPECT_TRUE(Near(right->velocity(), Vector3(0, 3, 0)));
    for (engine::Rigidbody* body : {left, right}) {
        const Vector3 spin = body->angularVelocity();
        EXPECT_LT(spin.x, -1e-3f);
        EXPECT_NEAR(spin.y, 0, 1e-5f);
        EXPECT_NEAR(spin.z, 0, 1e-5f);
    }
    EXPECT_TRUE(asleep->isKinematic());
    // Brings the time to 1, still past the threshold. A second push would add to Right's speed and
    // make it 6.
    capsule->UpdateAnimationTime(0.2f);
    EXPECT_TRUE(Near(right->velocity(), Vector3(0, 3, 0)));
}

// The reset starts from the colour of the call that let go and lands on the start colour 0.1 s
// later, eased, at every frame time; once let go the opening no longer tints it.
TEST_F(CapsuleTest, TheColoursFollowTheOpeningBothWaysThenFadeBackInATenthOfASecond) {
    for (double frame : kFrameTimes) {
        SCOPED_TRACE(frame);
        world.SetFrameTime(frame);
        Build();
        capsule->UpdateAnimationTime(0.5f);
        EXPECT_TRUE(Same(Tint(), Blend(0.5f)));
        capsule->UpdateAnimationTime(-0.3f);
        EXPECT_TRUE(Same(Tint(), Blend(0.2f))) << "releasing fades them back";
        // 0.2 + 0.6 is 0.8, above the changer's threshold, so this call tints once more and then
        // lets go.
        capsule->UpdateAnimationTime(0.6f);
        ASSERT_TRUE(changer->IsExecuted());
        const float from = Blend(0.8f).r;
        // Visits only the frames strictly inside the fade. With 0.05 s frames that is k = 1 alone:
        // t is 0.5, the factor 1 - 0.5 * 1.5 is 0.25, and the red channel drops from 0.8 to 0.2.
        // The margin leaves the frame that lands on the end to the step after the loop.
        for (int k = 1; k * frame < CapsuleColorChanger::kResetDuration - 1e-4; ++k) {
            world.Step();
            const float t = static_cast<float>(k * frame / CapsuleColorChanger::kResetDuration);
            EXPECT_NEAR(Tint().r, from * (1 - t * (2 - t)), 1e-3f) << "frame " << k;
        }
        world.Step();
        EXPECT_TRUE(Same(Tint(), kStart));
        // The time falls to 0.3, where a changer that still followed would tint the material
        // again. The step gives a late tint the chance to appear.
        capsule->UpdateAnimationTime(-0.5f);
        world.Step();
        EXPECT_TRUE(Same(Tint(), kStart));
        engine::Destroy(capsule->gameObject());
        world.Step();
    }
}

TEST_F(CapsuleTest, DisablingTheColourChangerRestoresTheSharedColoursAtOnceAndForGood) {
    struct Case {
        const char* name;
        float openTo;
        // At the fixture's 1/60 s, two frames are a third of the 0.1 s fade. A fade from 0.9 then
        // stands at about 0.9 * 4/9 = 0.4, well clear of the start colour.
        int framesBefore;
        void (*disable)(CapsuleColorChanger&);
        // A destroy is deferred to the end of the frame, and the restore with it.
        bool atOnce;
    };
    const std::vector<Case> cases = {
        {"switched off while following", 0.5f, 0, [](CapsuleColorChanger& c) { c.SetEnabled(false); }, true},
        {"switched off mid-fade", 0.9f, 2, [](CapsuleColorChanger& c) { c.SetEnabled(false); }, true},
        {"its variant hidden mid-fade", 0.9f, 2,
         [](CapsuleColorChanger& c) { c.transform().parent()->gameObject().SetActive(false); }, true},
        {"destroyed mid-fade", 0.9f, 1, [](CapsuleColorChanger& c) { engine::Destroy(c.gameObject()); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A parent above the capsule, so that one case can hide the changer through its parent
        // while its own object stays switched on.
        engine::GameObject& holder = engine::GameObject::Create("Variant");
        Build();
        capsule->transform().SetParent(&holder.transform(), true);
        capsule->UpdateAnimationTime(c.openTo);
        world.Step(c.framesBefore);
        // Without this a colour already back at the start would let the checks below pass for
        // nothing.
        ASSERT_FALSE(Same(Tint(), kStart));
        c.disable(*changer);
        if (c.atOnce) {
            EXPECT_TRUE(Same(Tint(), kStart)) << "at once";
        }
        // Enough frames for a deferred destroy to go through, and for a fade that was wrongly
        // still running to show.
        world.Step(3);
        EXPECT_TRUE(Same(Tint(), kStart));
        engine::Destroy(holder);
        world.Step();
    }
}

TEST_F(CapsuleTest, AColourWithoutAMaterialIsNamedAndSkipped) {
    CapsuleColorChanger* built = nullptr;
    {
        // The entries are filled in before the scope closes, and the error is expected right after
        // it, with no frame stepped.
        engine::ConstructionScope scope;
        built = &engine::GameObject::Create("Glow").AddComponent<CapsuleColorChanger>();
        // The entry without a material comes first, so skipping it must not end the loop before
        // the second one is tinted.
        built->materialProperties = {{nullptr, "_Tint", kStart, kEnd}, {material, "_Color", kStart, kEnd}};
    }
    CapsuleColorChanger& glow = *built;
    EXPECT_TRUE(world.HasLog(LogLevel::Error, "CapsuleColorChanger on 'Glow': no material for _Tint"));
    // Driven directly, as there is no capsule here: 0.5 only tints, 0.9 lets go, and 0.2 s is
    // twice the length of the fade.
    glow.Execute(0.5f);
    EXPECT_TRUE(Same(Tint(), Blend(0.5f)));
    glow.Execute(0.9f);
    world.StepSeconds(0.2);
    EXPECT_TRUE(Same(Tint(), kStart));
}

// A cell with a kinematic body and a trigger, and a presser sliding into it from the left along
// its path; one frame is one physics step.
class CapsuleCellTest : public ::testing::Test {
protected:
    CapsuleCellTest() { world.SetFrameTime(0.02); }

    engine::testing::World world;
};

TEST_F(CapsuleCellTest, OnlyAPresserTaggedCellPressKnocksTheCellLoose) {
    struct Case {
        const char* tag;
        bool loose;
    };
    // The tag must match to the letter: "cellpress" differs only in case and does nothing.
    const std::vector<Case> cases = {{"cellPress", true}, {"Untagged", false}, {"cellpress", false}, {"Player", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        engine::GameObject& cellObject = engine::GameObject::Create("Cell");
        cellObject.transform().SetPosition({0, 0, 0});
        engine::Rigidbody& cellBody = Body(cellObject, true);
        cellObject.GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
        CapsuleCell& cell = cellObject.AddComponent<CapsuleCell>();
        cell.forcePower = 4;

        engine::GameObject& presser = engine::GameObject::Create("Presser");
        presser.SetTag(c.tag);
        presser.transform().SetPosition({-1, 0, 0});
        Body(presser, true);
        // One step with the presser still well apart from the cell, so the contact begins during
        // the slide.
        world.Step();
        // Both boxes are 0.2 wide and meet when their centres are 0.2 apart. Moves of 0.1 per step
        // are shorter than a box, so the presser cannot jump over the cell. It stops as soon as
        // the cell is loose, and otherwise ends up about on top of it.
        for (float x = -0.8f; x <= 0.0f; x += 0.1f) {
            presser.transform().SetPosition({x, 0, 0});
            world.Step();
            if (!cellBody.isKinematic()) break;
        }
        EXPECT_EQ(!cellBody.isKinematic(), c.loose);
        if (c.loose) {
            EXPECT_GT(cellBody.velocity().x, 3.9f) << "pushed away from the presser";
            // Five frames of 0.02 s at a speed near 4 carry the cell about 0.4, which clears the
            // 0.3 asked for.
            world.Step(5);
            EXPECT_GT(cellObject.transform().position().x, 0.3f);
        } else {
            world.Step(5);
            EXPECT_EQ(cellObject.transform().position(), Vector3(0, 0, 0));
        }
        engine::Destroy(cellObject);
        // The presser has to go too, or it would already overlap the next case's cell at the
        // origin.
        engine::Destroy(presser);
        world.Step();
    }
}

TEST_F(CapsuleCellTest, ACellWithoutABodyIsNamedAndIgnoresPresses) {
    engine::GameObject& cellObject = engine::GameObject::Create("Loose cell");
    cellObject.AddComponent<engine::BoxCollider>().SetIsTrigger(true);
    cellObject.AddComponent<CapsuleCell>();
    EXPECT_TRUE(world.HasLog(LogLevel::Error, "CapsuleCell 'Loose cell' has no Rigidbody"));
    engine::GameObject& presser = engine::GameObject::Create("Presser");
    presser.SetTag("cellPress");
    // Starts in contact instead of sliding in: its box spans 0 to 0.2 on x and so touches the
    // cell's centre.
    presser.transform().SetPosition({0.1f, 0, 0});
    Body(presser, true);
    world.Step(3);
    EXPECT_EQ(cellObject.transform().position(), Vector3(0, 0, 0));
}

} // namespace
