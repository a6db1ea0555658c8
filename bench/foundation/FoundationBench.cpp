/*
 * Times one engine frame, or one search through a tree, under a load of 10,000 objects. Each
 * benchmark builds its own world, fills it, steps it once untimed and then repeats the measured
 * call in the timed loop. Two small behaviours supply part of the load: one moves its object on
 * every update, the other holds a sequence that keeps waiting.
 */
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/sequence/Awaitables.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "tests/support/World.h"

using namespace engine;

namespace {

constexpr int kCount = 10000;

class Bobber : public Behaviour {
protected:
    void OnUpdate() override {
        t_ += Time::deltaTime();
        // Reads the position back and replaces y alone, so x and z keep their values while y
        // swings between -1 and 1.
        Vector3 position = transform().localPosition();
        position.y = std::sin(t_);
        transform().SetLocalPosition(position);
    }

private:
    float t_ = 0;
};

class Waiter : public Behaviour {
public:
    Sequence WaitLong() {
        // Never returns: when one wait ends the next begins, so the sequence stays pending.
        for (;;) co_await Wait(1000.0);
    }
};

void frame_10k_behaviours(benchmark::State& state) {
    engine::testing::World world;
    for (int i = 0; i < kCount; ++i) GameObject::Create("bobber").AddComponent<Bobber>();
    // Keeps the work of the first frame out of the timing.
    world.Step();
    for (auto _ : state) world.Step();
}
BENCHMARK(frame_10k_behaviours)->Unit(benchmark::kMicrosecond);

// A lookup that walks a whole tree for a type none of it has, as scene-wide searches do.
void component_lookup_missing_10k(benchmark::State& state) {
    engine::testing::World world;
    GameObject& root = GameObject::Create("root");
    for (int i = 0; i < kCount; ++i) {
        GameObject& child = GameObject::Create("bobber");
        child.AddComponent<Bobber>();
        // Every child hangs directly under the root, so the tree is wide but one level deep.
        child.transform().SetParent(&root.transform(), false);
    }
    world.Step();
    // The result goes through DoNotOptimize so that the compiler can't drop the search as unused.
    for (auto _ : state) benchmark::DoNotOptimize(root.GetComponentInChildren<Waiter>());
}
BENCHMARK(component_lookup_missing_10k)->Unit(benchmark::kMicrosecond);

void tweens_10k(benchmark::State& state) {
    engine::testing::World world;
    for (int i = 0; i < kCount; ++i) {
        GameObject& object = GameObject::Create("mover");
        // The targets' y runs from 0 to 9999, so no two objects share an end point.
        Tweens::Move(object.transform(), {10, static_cast<float>(i), 0}, 100.0f).SetEase(Ease::OutQuad);
    }
    world.Step();
    for (auto _ : state) world.Step();
}
BENCHMARK(tweens_10k)->Unit(benchmark::kMicrosecond);

void sequences_10k(benchmark::State& state) {
    engine::testing::World world;
    for (int i = 0; i < kCount; ++i) {
        auto& waiter = GameObject::Create("waiter").AddComponent<Waiter>();
        waiter.StartSequence(waiter.WaitLong());
        // Behaviours without updates of their own still cost a call; count the waits only.
        waiter.SetEnabled(false);
    }
    world.Step();
    for (auto _ : state) world.Step();
}
BENCHMARK(sequences_10k)->Unit(benchmark::kMicrosecond);

} // namespace
