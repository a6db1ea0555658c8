#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "engine/core/ObjectTemplate.h"
#include "engine/core/Scene.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/World.h"

using namespace engine;

namespace {

void AddBox(Vector3 position, Vector3 halfExtents, bool dynamic) {
    GameObject& object = GameObject::Create("box");
    object.transform().SetPosition(position);
    object.AddComponent<BoxCollider>().SetSize(halfExtents * 2);
    if (dynamic) object.AddComponent<Rigidbody>();
}

// Each iteration drops the 200 boxes afresh and reports the median step of steps 31 to 330.
void physics_200_bodies_step(benchmark::State& state) {
    for (auto _ : state) {
        engine::testing::World world;
        AddBox({0, -1, 0}, {50, 1, 50}, false);
        for (int i = 0; i < 200; ++i)
            AddBox({(i % 15) * 0.5f - 3.5f, 1 + (i / 15) * 0.5f, ((i / 7) % 5) * 0.5f}, {0.2f, 0.2f, 0.2f}, true);
        PhysicsWorld& physics = world.scene().System<PhysicsWorld>();
        std::vector<double> steps;
        for (int step = 1; step <= 330; ++step) {
            auto start = std::chrono::steady_clock::now();
            physics.FixedStep(0.02f);
            std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            if (step >= 31) steps.push_back(took.count());
        }
        std::nth_element(steps.begin(), steps.begin() + steps.size() / 2, steps.end());
        state.SetIterationTime(steps[steps.size() / 2]);
    }
}
BENCHMARK(physics_200_bodies_step)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(1);

// A point on an egg: a sphere stretched upwards, fuller at the bottom.
Vector3 EggPoint(float latitude, float longitude, float radius) {
    float y = std::sin(latitude);
    float ring = std::cos(latitude) * (1 - 0.12f * y);
    return Vector3(ring * std::cos(longitude), 1.3f * y, ring * std::sin(longitude)) * radius;
}

// 10 bands of 20 tiles, each tile the hull of a 3 x 3 patch of the surface and of the same
// patch 0.05 further in, held by a kinematic body as the game's shell parts are.
GameObject& BuildShell() {
    constexpr int kBands = 10, kSlices = 20, kGrid = 3;
    GameObject& shell = GameObject::Create("shell");
    for (int band = 0; band < kBands; ++band)
        for (int slice = 0; slice < kSlices; ++slice) {
            std::vector<Vector3> points;
            for (int a = 0; a < kGrid; ++a)
                for (int b = 0; b < kGrid; ++b) {
                    float latitude = -Mathf::PI / 2 + Mathf::PI * (band + a / float(kGrid - 1)) / kBands;
                    float longitude = 2 * Mathf::PI * (slice + b / float(kGrid - 1)) / kSlices;
                    points.push_back(EggPoint(latitude, longitude, 1.0f));
                    points.push_back(EggPoint(latitude, longitude, 0.95f));
                }
            Vector3 centre;
            for (Vector3 p : points) centre += p / float(points.size());
            for (Vector3& p : points) p -= centre;
            GameObject& piece = GameObject::Create("piece");
            piece.transform().SetParent(&shell.transform(), false);
            piece.transform().SetLocalPosition(centre);
            auto& mesh = piece.AddComponent<MeshCollider>();
            mesh.SetConvex(true);
            mesh.SetMesh(points, {});
            piece.AddComponent<Rigidbody>().SetIsKinematic(true);
        }
    return shell;
}

// Rays from a sphere of radius 5 around the egg towards its centre, spread by the golden angle.
std::vector<Vector3> RayOrigins(int count) {
    std::vector<Vector3> origins;
    for (int i = 0; i < count; ++i) {
        float y = 1 - 2 * (i + 0.5f) / count;
        float ring = std::sqrt(1 - y * y);
        float angle = i * 2.39996323f;
        origins.push_back(Vector3(ring * std::cos(angle), y, ring * std::sin(angle)) * 5.0f);
    }
    return origins;
}

void raycast_1000_shell(benchmark::State& state) {
    engine::testing::World world;
    BuildShell();
    world.Step(60);
    std::vector<Vector3> origins = RayOrigins(1000);
    RaycastHit hit;
    int hits = 0;
    for (Vector3 origin : origins) hits += Physics::Raycast(origin, -origin, hit);
    if (hits < 990) state.SkipWithError("the rays miss the shell");
    for (auto _ : state)
        for (Vector3 origin : origins) benchmark::DoNotOptimize(Physics::Raycast(origin, -origin, hit));
}
BENCHMARK(raycast_1000_shell)->Unit(benchmark::kMicrosecond);

// 200 static boxes in a 20 x 10 grid and one ray down onto each in turn.
std::vector<Vector3> BuildBoxGrid() {
    std::vector<Vector3> tops;
    for (int i = 0; i < 200; ++i) {
        Vector3 centre((i % 20) * 1.0f, 0, (i / 20) * 1.0f);
        AddBox(centre, {0.4f, 0.4f, 0.4f}, false);
        tops.push_back(centre + Vector3(0, 5, 0));
    }
    return tops;
}

// The shell instantiated whole beside 200 static boxes, after a step, and the first query made
// then: it brings every new body into the world. Each iteration a fresh world.
void shell_arrival_first_query(benchmark::State& state) {
    const ObjectTemplate shell{"shell", []() -> GameObject& { return BuildShell(); }};
    {
        // The hulls are computed ahead in the game.
        engine::testing::World warm;
        BuildShell();
        warm.scene().System<PhysicsWorld>().SyncTransforms();
    }
    for (auto _ : state) {
        engine::testing::World world;
        BuildBoxGrid();
        world.Step(3);
        Instantiate(shell, {30, 0, 0}, Quaternion::identity());
        RaycastHit hit;
        auto start = std::chrono::steady_clock::now();
        bool hitShell = Physics::Raycast({30, 5, 0}, Vector3::down(), hit);
        std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        if (!hitShell) state.SkipWithError("the ray misses the shell");
        state.SetIterationTime(took.count());
    }
}
BENCHMARK(shell_arrival_first_query)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(40);

// A 200 x 200 quad grid, 40 401 vertices and 80 000 triangles: a toy part's size and more.
void GridMesh(std::vector<Vector3>& vertices, std::vector<int>& triangles) {
    constexpr int kQuads = 200;
    for (int z = 0; z <= kQuads; ++z)
        for (int x = 0; x <= kQuads; ++x) vertices.push_back({x * 0.01f, std::sin(x * 0.1f) * 0.05f, z * 0.01f});
    for (int z = 0; z < kQuads; ++z)
        for (int x = 0; x < kQuads; ++x) {
            int corner = z * (kQuads + 1) + x;
            triangles.insert(triangles.end(), {corner, corner + kQuads + 1, corner + 1, corner + 1,
                                               corner + kQuads + 1, corner + kQuads + 2});
        }
}

// A concave mesh given again, as templates give each instance the mesh the last one had: the
// checks, the copy and the lookup of the tree built before.
void mesh_collider_set_mesh_seen_before(benchmark::State& state) {
    engine::testing::World world;
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    GridMesh(vertices, triangles);
    auto& collider = GameObject::Create("surface").AddComponent<MeshCollider>();
    collider.SetMesh(vertices, triangles);
    for (auto _ : state) benchmark::DoNotOptimize(collider.SetMesh(vertices, triangles));
}
BENCHMARK(mesh_collider_set_mesh_seen_before)->Unit(benchmark::kMicrosecond);

void RayDownOntoEach(benchmark::State& state, bool moveABystander) {
    engine::testing::World world;
    std::vector<Vector3> tops = BuildBoxGrid();
    Transform& bystander = GameObject::Create("bystander").transform();
    world.Step();
    RaycastHit hit;
    size_t next = 0;
    float offset = 0;
    for (auto _ : state) {
        if (moveABystander) bystander.SetLocalPosition({offset += 0.001f, 0, 0});
        benchmark::DoNotOptimize(Physics::Raycast(tops[next], Vector3::down(), hit));
        next = (next + 1) % tops.size();
    }
    if (!Physics::Raycast(tops[0], Vector3::down(), hit)) state.SkipWithError("the rays miss the boxes");
}

void raycast_200_boxes(benchmark::State& state) { RayDownOntoEach(state, false); }
BENCHMARK(raycast_200_boxes)->Unit(benchmark::kMicrosecond);

// The same rays, each after a move of an object that has no collider: nothing a ray could meet
// has moved.
void raycast_200_boxes_after_unrelated_move(benchmark::State& state) { RayDownOntoEach(state, true); }
BENCHMARK(raycast_200_boxes_after_unrelated_move)->Unit(benchmark::kMicrosecond);

} // namespace
