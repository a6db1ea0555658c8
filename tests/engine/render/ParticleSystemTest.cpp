/*
 * Drives particle systems through whole simulated frames and checks how many particles live, where
 * they are and which play state is reported. The fixture's helper builds a deliberately plain
 * system, each test changes the few settings it is about, starts it with Play or Emit, and then
 * advances the shared world. Stepping the world is what moves time on, so counts are read after a
 * step unless the call under test acts at once, as Emit, Clear and a clearing Stop do. The
 * expected numbers follow from rate, burst and lifetime at sixty steps a second.
 */
#include <gtest/gtest.h>

#include "engine/math/Random.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/World.h"

namespace engine {
namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    // A quiet system: no rate, no play on activation, one burst of 10 at the start, all from
    // its origin.
    ParticleSystem& Burst(const char* name = "fx", Transform* parent = nullptr) {
        GameObject& object = GameObject::Create(name);
        if (parent) object.transform().SetParent(parent, false);
        // Held until the function returns, so that playOnAwake is already false when the system
        // comes to life. A bare AddComponent, as in the play-on-awake test, hands back a system
        // that is already playing.
        ConstructionScope scope;
        ParticleSystem& system = object.AddComponent<ParticleSystem>();
        system.main().playOnAwake = false;
        system.main().loop = false;
        system.main().duration = 1;
        system.main().startLifetime = 0.5f;
        system.emission().rateOverTime = 0;
        system.emission().bursts = {{0, 10}};
        system.shape().enabled = false;
        return system;
    }

    engine::testing::World world;
};

TEST_F(ParticleSystemTest, ABurstEmitsItsCountAndTheParticlesDieWithTheirLifetime) {
    ParticleSystem& system = Burst();
    EXPECT_FALSE(system.isPlaying());
    system.Play();
    EXPECT_TRUE(system.isPlaying());
    world.Step();
    EXPECT_EQ(system.particleCount(), 10);
    // The particles live 0.5 s, half of the one-second cycle, so there is a stretch in which none
    // are left but the system still plays.
    world.StepSeconds(0.5);
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_TRUE(system.isPlaying()) << "its one-second cycle is not over";
    // One step plus 0.5 s plus 0.6 s passes the one-second duration, and without looping the
    // system then stops by itself.
    world.StepSeconds(0.6);
    EXPECT_FALSE(system.isPlaying());
    EXPECT_TRUE(system.isStopped());
    EXPECT_FALSE(system.IsAlive());
}

TEST_F(ParticleSystemTest, RateAndBurstCyclesAddUpOverALoopingCycle) {
    ParticleSystem& system = Burst();
    system.main().loop = true;
    // Longer than the two seconds simulated, so nothing dies and the count equals everything
    // emitted so far.
    system.main().startLifetime = 10;
    system.emission().rateOverTime = 30;
    // Five particles at 0.25 s, repeated for three cycles 0.1 s apart (0.25, 0.35, 0.45), make 15
    // a loop on top of the 30 from the rate.
    system.emission().bursts = {{0.25f, 5, 3, 0.1f}};
    system.Play();
    world.StepSeconds(1.0);
    EXPECT_NEAR(system.particleCount(), 30 + 15, 1);
    world.StepSeconds(1.0);
    EXPECT_NEAR(system.particleCount(), 2 * 45, 1) << "the bursts come again each loop";
}

TEST_F(ParticleSystemTest, MaxParticlesCapsEmission) {
    ParticleSystem& system = Burst();
    system.main().maxParticles = 4;
    // Emit works without Play; the cap cuts the request for 10 down to 4.
    system.Emit(10);
    EXPECT_EQ(system.particleCount(), 4);
}

TEST_F(ParticleSystemTest, StoppingEndsEmissionAndClearsOnlyWhenAsked) {
    ParticleSystem& system = Burst();
    system.main().loop = true;
    system.emission().rateOverTime = 60;
    system.Play();
    world.Step(10);
    int alive = system.particleCount();
    // Ten steps at 60 a second give about 10 particles, and the burst adds 10. The guard keeps the
    // later comparisons from passing on an almost empty system.
    ASSERT_GT(alive, 5);

    system.Stop(true, ParticleSystemStopBehavior::StopEmitting);
    EXPECT_FALSE(system.isEmitting());
    EXPECT_FALSE(system.isPlaying());
    world.Step();
    EXPECT_LE(system.particleCount(), alive);
    EXPECT_GT(system.particleCount(), 0) << "emitted particles live on";
    EXPECT_TRUE(system.IsAlive());
    // Outlasts the 0.5 s lifetime, so even the last particle emitted before the stop is gone.
    world.StepSeconds(0.6);
    EXPECT_EQ(system.particleCount(), 0);

    system.Play();
    world.Step(10);
    system.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(system.particleCount(), 0);
}

TEST_F(ParticleSystemTest, PlayAndStopReachChildSystemsWhenAsked) {
    ParticleSystem& parent = Burst("parent");
    ParticleSystem& child = Burst("child", &parent.transform());
    parent.Play(false);
    EXPECT_FALSE(child.isPlaying());
    // The parent is already playing here, yet the call must still reach the child.
    parent.Play(true);
    EXPECT_TRUE(child.isPlaying());
    world.Step();
    EXPECT_EQ(child.particleCount(), 10);
    // Stops and clears the parent alone, which lets the two IsAlive calls below differ only
    // through the child.
    parent.Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(child.isPlaying());
    EXPECT_TRUE(parent.IsAlive(true)) << "the child still plays";
    EXPECT_FALSE(parent.IsAlive(false));
    parent.Clear(true);
    EXPECT_EQ(child.particleCount(), 0);
}

TEST_F(ParticleSystemTest, AFixedSeedRepeatsTheSameParticles) {
    // Each call builds a fresh system with the same settings, so the seed is the one difference
    // between runs. The seed is set before Play, ahead of the first random speed or direction.
    // Five steps are well within the 0.5 s lifetime, so all 10 particles are still there to
    // compare.
    auto positions = [&](uint32_t seed) {
        ParticleSystem& system = Burst();
        system.shape().enabled = true;
        system.shape().shapeType = ParticleSystemShapeType::Sphere;
        system.main().startSpeed = {1, 4};
        system.SetRandomSeed(seed);
        system.Play();
        world.Step(5);
        std::vector<Vector3> out;
        for (const auto& p : system.particles()) out.push_back(p.position);
        // Comes after the positions are copied, because deactivation clears the particles.
        system.gameObject().SetActive(false);
        return out;
    };
    auto first = positions(42), again = positions(42), other = positions(43);
    ASSERT_EQ(first.size(), 10u);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
}

TEST_F(ParticleSystemTest, EffectsMadeAndPlayedLeaveTheGamesRandomStreamAlone) {
    auto nextDraws = [&](int effects) {
        // Restarting the shared stream before each run makes the two draws comparable: they match
        // only if creating, playing and stepping the effects drew nothing from it.
        Random::InitState(7);
        for (int i = 0; i < effects; ++i) Burst().Play();
        world.Step();
        return std::vector<float>{Random::value(), Random::value()};
    };
    const auto none = nextDraws(0);
    EXPECT_EQ(nextDraws(5), none);
    // Auto seeds still differ between effects.
    EXPECT_NE(Burst().randomSeed(), Burst().randomSeed());
}

TEST_F(ParticleSystemTest, WorldSpaceParticlesStayBehindAMovingSystemAndLocalOnesFollowIt) {
    for (auto space : {ParticleSystemSimulationSpace::World, ParticleSystemSimulationSpace::Local}) {
        ParticleSystem& system = Burst();
        system.main().startSpeed = 0;
        system.main().simulationSpace = space;
        system.Emit(1);
        // The move comes after the particle was emitted at the origin. With no start speed, the
        // particle's x then shows which space it is kept in: 0 for world, 5 for local.
        system.transform().SetPosition({5, 0, 0});
        world.Step();
        float x = system.bounds().center.x;
        if (space == ParticleSystemSimulationSpace::World) EXPECT_NEAR(x, 0, 0.01f);
        else EXPECT_NEAR(x, 5, 0.01f);
        system.gameObject().SetActive(false);
    }
}

TEST_F(ParticleSystemTest, GravityPullsParticlesDown) {
    ParticleSystem& system = Burst();
    system.main().startSpeed = 0;
    system.main().gravityModifier = 1;
    // Keeps the single particle alive through the measured second, so index 0 below is valid.
    system.main().startLifetime = 5;
    system.main().simulationSpace = ParticleSystemSimulationSpace::World;
    system.Emit(1);
    // The stepwise sum gives about -4.987, while the closed form g/2 would give -4.905; the
    // tolerance of 0.001 tells the two apart, so a change in integration order fails here.
    world.StepSeconds(1.0);
    // Velocity first, then position, over 60 steps: g dt^2 (1 + 2 + ... + 60).
    EXPECT_NEAR(system.particles()[0].position.y, -9.81f / 3600 * 60 * 61 / 2, 1e-3f);
}

TEST_F(ParticleSystemTest, PlayOnAwakeStartsOnActivationAndDeactivationClears) {
    GameObject& object = GameObject::Create("auto");
    ParticleSystem& system = object.AddComponent<ParticleSystem>();
    EXPECT_TRUE(system.isPlaying());
    world.Step(10);
    EXPECT_GT(system.particleCount(), 0);
    // No step follows before the checks: clearing and stopping happen within the deactivation
    // itself.
    object.SetActive(false);
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_FALSE(system.isPlaying());
    object.SetActive(true);
    EXPECT_TRUE(system.isPlaying());
}

} // namespace
} // namespace engine
