#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Behaviour.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/World.h"

namespace engine {
namespace {

// Game code that stops an effect from its own object's update, then reads it again.
class EffectStopper : public Behaviour {
public:
    ParticleSystem* system = nullptr;
    ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting;
    bool stopNow = false;
    // Outlives the stopper, which goes with the effect's object.
    bool* sawItAfterStopping = nullptr;

protected:
    void OnUpdate() override {
        if (!stopNow) return;
        stopNow = false;
        system->Stop(true, behavior);
        *sawItAfterStopping = !system->IsAlive() && system->gameObject().activeSelf();
    }
};

// Effects of one one-second cycle whose burst at its start lives half a second, so a cycle
// plays out at 1 s exactly.
class ParticleSystemStopActionTest : public ::testing::TestWithParam<double> {
protected:
    ParticleSystemStopActionTest() : world(GetParam()) {}

    static ParticleSystem& AddBurst(GameObject& object, ParticleSystemStopAction action, float duration = 1) {
        // Set up before its activation hooks, which would otherwise start it playing.
        ConstructionScope scope;
        ParticleSystem& system = object.AddComponent<ParticleSystem>();
        system.main().playOnAwake = false;
        system.main().loop = false;
        system.main().duration = duration;
        system.main().startLifetime = 0.5f;
        system.main().stopAction = action;
        system.emission().rateOverTime = 0;
        system.emission().bursts = {{0, 10}};
        system.shape().enabled = false;
        return system;
    }

    static GameObject& Child(GameObject& parent, const char* name) {
        GameObject& child = GameObject::Create(name);
        child.transform().SetParent(&parent.transform(), false);
        return child;
    }

    double frame() const { return world.frameTime(); }

    // Steps one frame at a time until `object` is gone; the seconds that took, or -1 when it
    // outlives `limit`.
    double SecondsUntilDestroyed(const Ref<GameObject>& object, double limit) {
        for (int frames = 1; frames * frame() <= limit + 1e-9; ++frames) {
            world.Step();
            if (!object) return frames * frame();
        }
        return -1;
    }

    // The clock of the first frame that reaches `seconds`.
    double FirstFrameReaching(double seconds) const { return std::ceil(seconds / frame() - 1e-4) * frame(); }

    engine::testing::World world;
};

TEST_P(ParticleSystemStopActionTest, APlayedOutSystemIsDestroyedAtTheEndOfTheFrameItFinishesIn) {
    GameObject& object = GameObject::Create("fx");
    ParticleSystem& system = AddBurst(object, ParticleSystemStopAction::Destroy);
    Ref<GameObject> handle(object);
    system.Play();
    EXPECT_NEAR(SecondsUntilDestroyed(handle, 2.0), FirstFrameReaching(1.0), 1e-6);
}

TEST_P(ParticleSystemStopActionTest, SystemsThatShouldNotGoStay) {
    struct Case {
        const char* name;
        ParticleSystemStopAction action;
        bool play;
        bool deactivateWhilePlaying;
    };
    const Case cases[] = {
        {"no stop action", ParticleSystemStopAction::None, true, false},
        {"never played", ParticleSystemStopAction::Destroy, false, false},
        {"deactivated before finishing", ParticleSystemStopAction::Destroy, true, true},
    };
    for (const Case& c : cases) {
        GameObject& object = GameObject::Create(c.name);
        ParticleSystem& system = AddBurst(object, c.action);
        Ref<GameObject> handle(object);
        if (c.play) system.Play();
        world.Step();
        if (c.deactivateWhilePlaying) {
            object.SetActive(false);
            world.StepSeconds(0.1);
            object.SetActive(true);
        }
        EXPECT_LT(SecondsUntilDestroyed(handle, 2.0), 0) << c.name;
        EXPECT_FALSE(system.IsAlive()) << c.name;
    }
}

// The parent's system ends at 1 s, the child's at 2 s; the effect goes with the later one,
// whichever of the two the renderer simulates first.
TEST_P(ParticleSystemStopActionTest, ALongerChildKeepsTheEffectUntilItFinishesToo) {
    for (bool childFirst : {false, true}) {
        GameObject& root = GameObject::Create("fx");
        GameObject& below = Child(root, "trail");
        ParticleSystem* child = childFirst ? &AddBurst(below, ParticleSystemStopAction::None, 2) : nullptr;
        ParticleSystem& parent = AddBurst(root, ParticleSystemStopAction::Destroy);
        if (!childFirst) child = &AddBurst(below, ParticleSystemStopAction::None, 2);
        Ref<GameObject> handle(root);
        parent.Play(true);
        ASSERT_TRUE(child->isPlaying());
        EXPECT_NEAR(SecondsUntilDestroyed(handle, 3.0), FirstFrameReaching(2.0), 1e-6) << "child first " << childFirst;
    }
}

TEST_P(ParticleSystemStopActionTest, ALoopingChildKeepsTheEffectUntilCodeStopsIt) {
    GameObject& root = GameObject::Create("fx");
    ParticleSystem& parent = AddBurst(root, ParticleSystemStopAction::Destroy);
    ParticleSystem& child = AddBurst(Child(root, "glow"), ParticleSystemStopAction::None);
    child.main().loop = true;
    Ref<GameObject> handle(root);
    parent.Play(true);
    EXPECT_LT(SecondsUntilDestroyed(handle, 5.0), 0);
    EXPECT_FALSE(parent.IsAlive(false));

    child.Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(handle) << "destroyed at the frame's end, not inside Stop";
    world.Step();
    EXPECT_FALSE(handle);
}

// A child's own stop action takes its object alone; the parent's none keeps the rest.
TEST_P(ParticleSystemStopActionTest, AChildsStopActionTakesOnlyItsOwnObject) {
    GameObject& root = GameObject::Create("fx");
    ParticleSystem& parent = AddBurst(root, ParticleSystemStopAction::None);
    GameObject& spark = Child(root, "spark");
    AddBurst(spark, ParticleSystemStopAction::Destroy, 0.5f);
    Ref<GameObject> rootHandle(root), sparkHandle(spark);
    parent.Play(true);
    EXPECT_NEAR(SecondsUntilDestroyed(sparkHandle, 2.0), FirstFrameReaching(0.5), 1e-6);
    world.StepSeconds(2.0);
    EXPECT_TRUE(rootHandle);
}

// Stopped from its own object's update: gone at that frame's end when cleared, or once the
// last particle out dies.
TEST_P(ParticleSystemStopActionTest, ASystemStoppedByCodeGoesOnceItsParticlesAreGone) {
    struct Case {
        ParticleSystemStopBehavior behavior;
        double lastParticleLeft;
    };
    for (const Case& c : {Case{ParticleSystemStopBehavior::StopEmittingAndClear, 0},
                          Case{ParticleSystemStopBehavior::StopEmitting, 0.5}}) {
        GameObject& object = GameObject::Create("fx");
        ParticleSystem& system = AddBurst(object, ParticleSystemStopAction::Destroy);
        system.main().loop = true;
        system.emission().rateOverTime = 60;
        EffectStopper& stopper = object.AddComponent<EffectStopper>();
        stopper.system = &system;
        stopper.behavior = c.behavior;
        bool sawItAfterStopping = false;
        stopper.sawItAfterStopping = &sawItAfterStopping;
        Ref<GameObject> handle(object);
        system.Play();
        world.StepSeconds(2.5);
        ASSERT_TRUE(handle);

        stopper.stopNow = true;
        double seconds = SecondsUntilDestroyed(handle, 2.0);
        EXPECT_GT(seconds, 0);
        // A particle born in the stopping frame's simulation lives on for its whole lifetime.
        EXPECT_LE(seconds, FirstFrameReaching(c.lastParticleLeft) + frame() + 1e-6);
        if (c.behavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
            EXPECT_NEAR(seconds, frame(), 1e-9);
            EXPECT_TRUE(sawItAfterStopping) << "still there for the rest of its update";
        } else {
            // The youngest particle out is a frame old, or a sixtieth of a second at this rate.
            EXPECT_GE(seconds, 0.5 - frame() - 1.0 / 60 - 1e-6) << "not before the particles already out die";
        }
    }
}

// Played again in the frame it was stopped, before the renderer saw it played out: it lives.
TEST_P(ParticleSystemStopActionTest, ReplayingBeforeTheFrameEndsKeepsIt) {
    GameObject& object = GameObject::Create("fx");
    ParticleSystem& system = AddBurst(object, ParticleSystemStopAction::Destroy);
    Ref<GameObject> handle(object);
    system.Play();
    world.Step();
    system.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    system.Play();
    world.Step();
    EXPECT_TRUE(handle);
    EXPECT_TRUE(system.isPlaying());
    EXPECT_NEAR(SecondsUntilDestroyed(handle, 2.0) + frame(), FirstFrameReaching(1.0), 1e-6)
        << "a whole cycle from the replay";
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, ParticleSystemStopActionTest, ::testing::Values(1.0 / 60, 1.0 / 144, 1.0 / 20, 0.25),
                         [](const ::testing::TestParamInfo<double>& info) {
                             return "Every" + std::to_string(static_cast<int>(std::lround(1000 * info.param))) + "ms";
                         });

} // namespace
} // namespace engine
