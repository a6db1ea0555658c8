/*
 * Measures rendering in two ways: the CPU cost of a crowded frame sent to a NullRenderBackend, and
 * the frame rate of a test scene drawn through a real graphics device. Both build their scene
 * inside a World and step it a few times before timing. The first reports through the library's
 * own timer, the second keeps its own clock and records a custom line.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <epoxy/gl.h>

#include "bench/support/BenchLines.h"
#include "engine/app/GraphicsDevice.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "content/meshes/LatheMesh.h"
#include "tests/scenes/RenderTestScene.h"
#include "tests/support/World.h"

using namespace engine;

namespace {

// Needs a World to be alive, as the objects go into its scene. All toys share one egg mesh and
// five materials.
void BuildCrowd() {
    GameObject& eye = GameObject::Create("camera");
    eye.transform().SetPosition({0, 12, -30});
    eye.transform().LookAt({0, 0, 0});
    eye.AddComponent<Camera>().SetFarClipPlane(200);
    GameObject& sun = GameObject::Create("sun");
    sun.transform().SetEulerAngles({45, 30, 0});
    sun.AddComponent<Light>().SetShadows(LightShadows::Soft);

    auto egg = LatheMesh::Build(LatheMesh::EggProfile(1, 1.4f, 24), 32, "egg");
    std::vector<std::shared_ptr<Material>> palette;
    for (int i = 0; i < 5; ++i) {
        auto material = std::make_shared<Material>(Shader::Find("Toon"));
        material->SetColor("_BaseColor", Color::HSVToRGB(i / 5.0f, 0.5f, 1));
        palette.push_back(material);
    }
    for (int i = 0; i < 500; ++i) {
        GameObject& toy = GameObject::Create("toy");
        // Columns run from -12 to 12 and rows from -10 to 9, so toy 0 stands at (-19.2, 0, -16)
        // and toy 499 at (19.2, 0, 14.4).
        toy.transform().SetPosition({(i % 25 - 12) * 1.6f, 0, (i / 25 - 10) * 1.6f});
        toy.AddComponent<MeshFilter>().SetSharedMesh(egg);
        toy.AddComponent<MeshRenderer>().SetSharedMaterial(palette[i % palette.size()]);
    }
    for (int i = 0; i < 4; ++i) {
        GameObject& fx = GameObject::Create("fx");
        fx.transform().SetPosition({i * 4.0f - 6, 2, 0});
        ParticleSystem& particles = fx.AddComponent<ParticleSystem>();
        particles.main().maxParticles = 500;
        // The long lifetime keeps particles from dying during the run, so the count stays at the
        // cap. At 5,000 a second, 500 are out after a tenth of a second.
        particles.main().startLifetime = 1000;
        particles.main().startSpeed = 0.2f;
        particles.emission().rateOverTime = 5000;
    }
}

// CPU time of a frame of 500 toon meshes and 2,000 particles: simulation, culling, shadow and
// camera sorting, material resolving and submission, to a backend that takes the draws.
void render_frame_500_meshes(benchmark::State& state) {
    Screen::SetSize(540, 960);
    engine::testing::World world;
    NullRenderBackend backend(true);
    // Declared after `backend`, so it is destroyed first and the backend outlives its
    // installation.
    ScopedRenderBackend installed(backend);
    BuildCrowd();
    world.Step(10);
    int particles = 0;
    for (ParticleSystem* system : world.scene().FindObjectsOfType<ParticleSystem>()) particles += system->particleCount();
    // Four systems of 500 each; with fewer, the frame would be lighter than the one this benchmark
    // stands for.
    if (particles != 2000) state.SkipWithError("the particles did not fill up");
    for (auto _ : state) world.Step();
    state.counters["draws"] = world.scene().System<RenderSystem>().lastFrameStats().drawCalls;
}
BENCHMARK(render_frame_500_meshes)->Unit(benchmark::kMicrosecond);

// The renderer's test scene drawn offscreen at 540x960, each frame finished on the GPU side.
void offscreen_fps_540x960(benchmark::State& state) {
    WindowOptions options;
    options.offscreen = true;
    options.vsync = false;
    std::string error;
    // With no device there is nothing to draw on, so the benchmark is skipped with the reason
    // instead of failing the whole program.
    auto device = GraphicsDevice::Open(options, error);
    if (!device) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::testing::World world;
    engine::testing::RenderTestScene::Build();
    world.Step(5);
    // Waits for the GPU work of the opening steps, which would otherwise be counted in the first
    // timed frame.
    glFinish();
    long long frames = 0;
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        world.Step();
        device->window().SwapBuffers();
        // Without this wait the loop could count frames that are only queued.
        glFinish();
        ++frames;
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Whole loop over its wall time: 120 frames in 2 seconds are recorded as 60 fps.
    bench::RecordCustomLine("offscreen_fps_540x960", frames / seconds, "fps");
}
BENCHMARK(offscreen_fps_540x960)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace
