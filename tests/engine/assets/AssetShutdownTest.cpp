#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "tests/engine/assets/AssetTestSupport.h"

using namespace engine;
using engine::testing::AssetWorldTest;
using engine::testing::DecodeLog;
using engine::testing::TextAsset;

namespace {

// An owner that outlives the scene.
class Bystander final : public Object {
public:
    const std::string& name() const override { return name_; }

private:
    std::string name_ = "bystander";
};

class AssetShutdownTest : public AssetWorldTest {
protected:
    void SetUp() override {
        AddFile("c0000000000000000000000000000001", "Slow", "test-text", "slow");
        AddFile("c0000000000000000000000000000002", "Queued", "test-text", "queued");
        AddFile("c0000000000000000000000000000003", "Note", "test-text", "note");
    }
};

TEST_F(AssetShutdownTest, EndingTheSceneWithALoadInFlightCancelsItCleanly) {
    auto done = assets().LoadAsync<TextAsset>("Note");
    done.WaitForCompletion();
    auto slow = assets().LoadAsync<TextAsset>("Slow");
    auto queued = assets().LoadAsync<TextAsset>("Queued");
    auto tmpl = assets().LoadAsync<ObjectTemplate>("No Template Yet");
    int listenerRuns = 0;
    Bystander bystander;  // outlives the scene, so only the shutdown can keep its listeners from running
    slow.AddCompleted(bystander, [&](AssetHandle<TextAsset>&) { ++listenerRuns; });
    queued.AddCompleted(bystander, [&](AssetHandle<TextAsset>&) { ++listenerRuns; });
    done.AddCompleted(bystander, [&](AssetHandle<TextAsset>&) { ++listenerRuns; });
    while (!engine::testing::slowDecodeStarted) std::this_thread::yield();

    world_.reset();  // joins the loader thread while it decodes "Slow"

    EXPECT_EQ(listenerRuns, 0);
    EXPECT_EQ(DecodeLog::Count("Queued"), 0);  // dropped, never run on a dead scene
    for (const AssetHandleBase* handle : {static_cast<AssetHandleBase*>(&slow), static_cast<AssetHandleBase*>(&queued),
                                          static_cast<AssetHandleBase*>(&tmpl)}) {
        EXPECT_EQ(handle->status(), AssetStatus::Failed);
        EXPECT_EQ(handle->error(), "the asset system shut down before the load finished");
    }
    // A completed asset stays readable through its handle.
    ASSERT_NE(done.result(), nullptr);
    EXPECT_EQ(done.result()->text, "note");

    // Handles outliving their system are inert.
    EXPECT_EQ(slow.WaitForCompletion(), nullptr);
    slow.AddCompleted(bystander, [&](AssetHandle<TextAsset>&) { ++listenerRuns; });
    slow.Release();
    queued.Release();
    EXPECT_EQ(listenerRuns, 0);
}

} // namespace
