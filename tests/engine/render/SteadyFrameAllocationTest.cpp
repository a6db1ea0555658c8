/*
 * Counts heap allocations over 60 frames of a running scene and expects none. A parent and a child
 * particle system emit without end while a behaviour polls the parent and a camera draws. The
 * scene warms up first, so only the steady state is measured, and the closing checks show that
 * polling, simulation and drawing took place in it.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/World.h"

namespace engine {
namespace {

using testing::AllocationsDuring;

// Polls its effect every frame, as game code waits for one to end.
class EffectWatcher : public Behaviour {
public:
    ParticleSystem* effect = nullptr;
    int aliveFrames = 0;

protected:
    void OnUpdate() override {
        if (effect->IsAlive()) ++aliveFrames;
    }
};

// A looping effect with a child, always at its particle cap once warmed up, drawn by a camera.
TEST(SteadyFrameAllocationTest, APolledPlayingParticleSystemAllocatesNothing) {
    // Declared before the world, so the backend outlives the scene that draws to it.
    NullRenderBackend backend(true);
    ScopedRenderBackend installed(backend);
    engine::testing::World world;
    GameObject::Create("Camera").AddComponent<Camera>().transform().SetPosition({0, 0, -10});
    GameObject& fx = GameObject::Create("fx");
    GameObject& sparks = GameObject::Create("sparks");
    sparks.transform().SetParent(&fx.transform(), false);
    for (GameObject* object : {&fx, &sparks}) {
        ParticleSystem& system = object->AddComponent<ParticleSystem>();
        system.SetRandomSeed(7);
        system.main().startLifetime = 2;
        system.main().startSpeed = 1;
        system.main().maxParticles = 40;
        // 100 a second living 2 s would make 200 particles, so the cap of 40 is reached after
        // about 0.4 s and holds from then on.
        system.emission().rateOverTime = 100;
    }
    EffectWatcher& watcher = GameObject::Create("watcher").AddComponent<EffectWatcher>();
    watcher.effect = fx.GetComponent<ParticleSystem>();
    // Longer than the 2 s lifetime, so particles have already died and been replaced before the
    // count starts.
    world.StepSeconds(3);

    long allocations = AllocationsDuring([&] { world.Step(60); });
    EXPECT_EQ(allocations, 0);
    EXPECT_GE(watcher.aliveFrames, 60);
    EXPECT_EQ(sparks.GetComponent<ParticleSystem>()->particleCount(), 40);
    EXPECT_FALSE(backend.draws().empty());
}

} // namespace
} // namespace engine
