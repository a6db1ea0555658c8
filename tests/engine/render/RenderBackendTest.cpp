/*
 * Checks on which thread a backend hears that a render resource was destroyed. A mesh destroyed on
 * the thread that installed the backend is reported at once, while one destroyed on another thread
 * is queued until the backend collects it at the start of its next frame. The test backend logs
 * ids and threads, so order, thread and single delivery can all be checked.
 */
#include "engine/render/RenderBackend.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {
namespace {

// A backend that must be told of releases on its own thread, as a GL context must.
class ThreadBoundBackend final : public RenderBackend {
public:
    const char* name() const override { return "bound"; }
    bool wantsFrames() const override { return true; }
    void BeginFrame(int, int) override {
        // Taking the queue also empties it, which is why a second BeginFrame reports nothing
        // again. Going through Release gives both routes the same log.
        for (uint64_t id : TakeReleasedElsewhere()) Release(id);
    }
    void EndFrame() override {}
    void SetRenderTarget(const RenderTexture*) override {}
    void Clear(bool, bool, Color) override {}
    void SetView(const ViewUniforms&) override {}
    void Draw(const DrawCommand&) override {}
    bool PrepareShader(const Shader&, int, uint32_t, std::string&) override { return true; }
    bool ReadPixels(ImageData&) override { return false; }
    void Release(uint64_t resourceId) override {
        released.push_back(resourceId);
        releasingThreads.push_back(std::this_thread::get_id());
    }

    std::vector<uint64_t> released;
    std::vector<std::thread::id> releasingThreads;
};

TEST(RenderBackendTest, AResourceDestroyedOnAnotherThreadIsReleasedAtTheInstallingThreadsNextFrame) {
    ThreadBoundBackend backend;
    ScopedRenderBackend installed(backend);
    auto elsewhere = std::make_unique<Mesh>("elsewhere");
    auto here = std::make_unique<Mesh>("here");
    const uint64_t elsewhereId = elsewhere->resourceId(), hereId = here->resourceId();

    // The join ensures the mesh is fully destroyed before the checks, so an empty list means the
    // release was held back, not that it is still to come.
    std::thread([&] { elsewhere.reset(); }).join();
    EXPECT_TRUE(backend.released.empty());
    here.reset();
    EXPECT_EQ(backend.released, std::vector<uint64_t>{hereId});
    backend.BeginFrame(4, 4);
    EXPECT_EQ(backend.released, (std::vector<uint64_t>{hereId, elsewhereId}));
    for (std::thread::id thread : backend.releasingThreads) EXPECT_EQ(thread, std::this_thread::get_id());
    backend.BeginFrame(4, 4);
    EXPECT_EQ(backend.released.size(), 2u) << "each release is told once";
}

} // namespace
} // namespace engine
