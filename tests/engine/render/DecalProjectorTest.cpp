#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/DecalProjector.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Shader.h"
#include "engine/sequence/Awaitables.h"
#include "engine/time/Time.h"
#include "tests/support/World.h"

namespace engine {
namespace {

// Projections wait here until the test runs them, in the order it chooses.
class HeldWorker {
public:
    HeldWorker() {
        DecalProjector::SetWorker([this](std::function<void()> work) { jobs.push_back(std::move(work)); });
    }
    ~HeldWorker() { DecalProjector::SetWorker({}); }

    void Run(size_t index) { jobs.at(index)(); }
    // As a real worker would: on another thread.
    void RunOnThread(size_t index) { std::thread(jobs.at(index)).join(); }

    std::vector<std::function<void()>> jobs;
};

// A 2 x 2 quad in its own xy plane, facing -z, uv0 from its corners.
std::shared_ptr<Mesh> Quad() {
    auto mesh = std::make_shared<Mesh>("quad");
    mesh->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
    mesh->SetNormals(std::vector<Vector3>(4, {0, 0, -1}));
    mesh->SetUVs(0, std::vector<Vector2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

float Area(const Mesh& mesh) {
    float area = 0;
    const auto& v = mesh.vertices();
    std::vector<int> indices = mesh.triangles();
    for (size_t i = 0; i + 2 < indices.size(); i += 3)
        area += Vector3::Cross(v[indices[i + 1]] - v[indices[i]], v[indices[i + 2]] - v[indices[i]]).magnitude() / 2;
    return area;
}

class DecalProjectorTest : public ::testing::Test {
protected:
    DecalProjectorTest() {
        GameObject& toy = GameObject::Create("toy");
        toy.transform().SetLocalScale({4, 4, 4});
        target = &toy.AddComponent<MeshFilter>();
        target->SetSharedMesh(Quad());
        GameObject& decal = GameObject::Create("decal");
        projector = &decal.AddComponent<DecalProjector>();
        projector->SetTargets({target});
    }

    // The projector at x, a half-size box: its result covers the toy where the box reaches.
    void PlaceBox(float x) {
        projector->transform().SetPosition({x, 0, 0});
        projector->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
    }

    float ResultMinX() {
        float minX = 1e9f;
        for (Vector3 v : projector->resultMesh()->vertices())
            minX = std::min(minX, projector->transform().TransformPoint(v).x);
        return minX;
    }

    testing::World world;
    MeshFilter* target = nullptr;
    DecalProjector* projector = nullptr;
};

TEST_F(DecalProjectorTest, TheResultArrivesInTheProjectorsSpaceWhenPolledAfterTheWorkerFinished) {
    HeldWorker worker;
    PlaceBox(0);
    projector->Project();
    ASSERT_EQ(worker.jobs.size(), 1u);
    world.Step(3);
    EXPECT_TRUE(projector->isAwaiting()) << "nothing without the worker";
    EXPECT_EQ(projector->resultMesh(), nullptr);

    worker.RunOnThread(0);
    EXPECT_FALSE(projector->isAwaiting());
    const auto& mesh = projector->resultMesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(projector->GetComponent<MeshFilter>()->sharedMesh(), mesh) << "drawn by its own renderer";
    EXPECT_NEAR(Area(*mesh), 4, 1e-4f) << "the box's whole face, in the projector's space";
    EXPECT_EQ(mesh->vertexCount(), static_cast<int>(mesh->triangles().size())) << "no shared corners";
    std::vector<Vector2> box, source;
    mesh->GetUVs(0, box);
    mesh->GetUVs(1, source);
    for (int i = 0; i < mesh->vertexCount(); ++i) {
        Vector3 v = mesh->vertices()[i];
        EXPECT_LE(std::abs(v.x), 1 + 1e-5f);
        EXPECT_LE(std::abs(v.y), 1 + 1e-5f);
        EXPECT_FLOAT_EQ(box[i].x, v.x * 0.5f + 0.5f);
        EXPECT_FLOAT_EQ(box[i].y, v.y * 0.5f + 0.5f);
        // The box covers the middle quarter of the toy's uv square.
        EXPECT_NEAR(source[i].x, v.x * 0.0625f + 0.5f, 1e-5f);
    }
}

TEST_F(DecalProjectorTest, InputsAreTakenWhenTheProjectionStarts) {
    HeldWorker worker;
    PlaceBox(1);
    projector->Project();
    // Moved and reshaped after the start, before the worker runs: not seen by this projection.
    target->transform().SetPosition({50, 0, 0});
    target->SetSharedMesh(std::make_shared<Mesh>("empty"));
    worker.RunOnThread(0);
    ASSERT_FALSE(projector->isAwaiting());
    EXPECT_NEAR(Area(*projector->resultMesh()), 4, 1e-4f);
    EXPECT_NEAR(ResultMinX(), 0.5f, 1e-4f);
}

TEST_F(DecalProjectorTest, ARestartDropsTheResultOfTheProjectionItReplaced) {
    HeldWorker worker;
    PlaceBox(-1);
    projector->Project();
    PlaceBox(1);
    projector->Project();
    ASSERT_EQ(worker.jobs.size(), 2u);

    worker.Run(0);
    EXPECT_TRUE(projector->isAwaiting()) << "the stale projection finishing does not end the wait";
    EXPECT_EQ(projector->resultMesh(), nullptr);
    worker.Run(1);
    EXPECT_FALSE(projector->isAwaiting());
    EXPECT_NEAR(ResultMinX(), 0.5f, 1e-4f);

    // And when the stale one finishes last.
    PlaceBox(-1);
    projector->Project();
    PlaceBox(1);
    projector->Project();
    worker.Run(3);
    worker.Run(2);
    EXPECT_FALSE(projector->isAwaiting());
    EXPECT_NEAR(ResultMinX(), 0.5f, 1e-4f);
}

TEST_F(DecalProjectorTest, AProjectorDestroyedMidJobLeavesTheWorkerHarmless) {
    HeldWorker worker;
    PlaceBox(0);
    projector->Project();
    Destroy(projector->gameObject());
    world.Step();
    // The worker finishes after its projector is gone (the sanitizer run checks what it touches).
    worker.RunOnThread(0);
    world.Step();
    EXPECT_FALSE(world.HasLog(LogLevel::Error, ""));
}

// Polled once a frame from a step sequence, as a sticker waits for its projection.
class ProjectionWaiter : public Behaviour {
public:
    DecalProjector* projector = nullptr;
    long long arrivedFrame = -1;

    Sequence Wait() {
        while (projector->isAwaiting() || !projector->resultMesh()) co_await NextFrame();
        arrivedFrame = Time::frameCount();
    }
};

TEST_F(DecalProjectorTest, APollOnceAFrameSeesTheResultTheFrameAfterTheWorkerFinishesAtAnyFrameTime) {
    for (double frame : {1.0 / 60, 1.0 / 20, 1.0 / 144, 0.25}) {
        HeldWorker worker;
        world.SetFrameTime(frame);
        PlaceBox(0);
        projector->Project();
        auto& waiter = GameObject::Create("waiter").AddComponent<ProjectionWaiter>();
        waiter.projector = projector;
        waiter.StartSequence(waiter.Wait());
        world.Step(5);
        EXPECT_EQ(waiter.arrivedFrame, -1) << frame;
        worker.Run(0);
        long long finished = Time::frameCount();
        world.Step();
        EXPECT_EQ(waiter.arrivedFrame, finished + 1) << frame;
        Destroy(waiter.gameObject());
        world.Step();
    }
}

// Headless runs step far faster than real time: in lockstep the result still comes one frame
// after the start, whatever the frame time and however slow the worker thread is.
TEST_F(DecalProjectorTest, InLockstepAThreadsResultArrivesTheFrameAfterTheStartAtAnyFrameTime) {
    struct Lockstep {
        Lockstep() { DecalProjector::SetLockstep(true); }
        ~Lockstep() { DecalProjector::SetLockstep(false); }
    } lockstep;
    for (double frame : {1.0 / 60, 1.0 / 20, 1.0 / 144, 0.25}) {
        DecalProjector::SetWorker([](std::function<void()> work) {
            std::thread([work] {
                std::this_thread::sleep_for(std::chrono::milliseconds(30));
                work();
            }).detach();
        });
        world.SetFrameTime(frame);
        PlaceBox(0);
        auto& waiter = GameObject::Create("waiter").AddComponent<ProjectionWaiter>();
        waiter.projector = projector;
        projector->Project();
        long long started = Time::frameCount();
        waiter.StartSequence(waiter.Wait());
        EXPECT_EQ(waiter.arrivedFrame, -1) << frame << ": not within the frame it started";
        world.Step();
        EXPECT_EQ(waiter.arrivedFrame, started + 1) << frame;
        EXPECT_NEAR(Area(*projector->resultMesh()), 4, 1e-4f) << frame;
        Destroy(waiter.gameObject());
        world.Step();
    }
    DecalProjector::SetWorker({});
}

// The default worker is one thread for every projection, reusing its lists: each result holds
// its own cut only, whatever the one before it held.
TEST_F(DecalProjectorTest, TheDefaultWorkerGivesEachProjectionItsOwnCut) {
    projector->SetMaterial(std::make_shared<Material>(Shader::Find("Unlit/Transparent"), "decal"));
    // The box over the whole toy, half off its edge, over it again, off it.
    const struct {
        float x, area;
    } cases[] = {{0, 4}, {4, 2}, {0, 4}, {8, 0}};
    for (const auto& c : cases) {
        PlaceBox(c.x);
        projector->Project();
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (projector->isAwaiting() && std::chrono::steady_clock::now() < deadline) world.Step();
        ASSERT_FALSE(projector->isAwaiting());
        EXPECT_NEAR(Area(*projector->resultMesh()), c.area, 1e-4f) << c.x;
        EXPECT_EQ(projector->resultMesh()->vertexCount(), static_cast<int>(projector->resultMesh()->triangles().size()));
    }
    EXPECT_EQ(projector->meshRenderer().sharedMaterial()->name(), "decal");
}

TEST_F(DecalProjectorTest, TargetsGoneOrEmptyGiveAnEmptyResult) {
    HeldWorker worker;
    PlaceBox(0);
    Destroy(target->gameObject());
    world.Step();
    projector->Project();
    worker.Run(0);
    ASSERT_FALSE(projector->isAwaiting());
    ASSERT_NE(projector->resultMesh(), nullptr);
    EXPECT_EQ(projector->resultMesh()->vertexCount(), 0);
}

} // namespace
} // namespace engine
