#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/core/Behaviour.h"
#include "tests/engine/assets/AssetTestSupport.h"

using namespace engine;
using engine::testing::AssetWorldTest;
using engine::testing::TextAsset;

namespace {

constexpr const char* kNoteGuid = "b0000000000000000000000000000001";

// Listens for an asset in its first update and is destroyed in that same frame, as a screen
// closed before its picture arrives. Its listener writes through `this`.
class Requester : public Behaviour {
public:
    std::function<AssetHandle<TextAsset>()> request;
    AssetHandle<TextAsset>* kept = nullptr;
    int* runs = nullptr;
    std::string seen;

    void OnUpdate() override {
        if (!request) return;
        *kept = request();
        request = nullptr;
        kept->AddCompleted(*this, [this](AssetHandle<TextAsset>& done) {
            seen = done.result()->text;
            ++*runs;
        });
        Destroy(gameObject());
    }
};

struct OwnerCase {
    const char* label;
    bool loadedBefore;       // the listener is added after the load completed
    bool completedByAWait;   // the load completes inside WaitForCompletion, not at a frame start
    friend void PrintTo(const OwnerCase& c, std::ostream* out) { *out << c.label; }
};

class AssetListenerOwnerTest : public AssetWorldTest, public ::testing::WithParamInterface<OwnerCase> {
protected:
    void SetUp() override {
        AddFile(kNoteGuid, "Note", "test-text", "note");
        assets().SetLockstep(true);
    }
};

// Before listeners had owners this ran a dead requester's listener: the count shows it in any
// build, the write through `this` is a heap-use-after-free under the sanitizer configuration.
TEST_P(AssetListenerOwnerTest, AListenerWhoseOwnerWasDestroyedDoesNotRun) {
    const OwnerCase& c = GetParam();
    AssetHandle<TextAsset> earlier;
    if (c.loadedBefore) {
        earlier = assets().LoadAsync<TextAsset>("Note");
        world().Step();
        ASSERT_TRUE(earlier.IsDone());
    }
    AssetHandle<TextAsset> handle;
    int deadRuns = 0, liveRuns = 0;
    GameObject& keeper = world().scene().CreateGameObject("keeper");
    Requester& requester = world().scene().CreateGameObject("screen").AddComponent<Requester>();
    requester.kept = &handle;
    requester.runs = &deadRuns;
    requester.request = [&] {
        auto asked = c.loadedBefore ? earlier : assets().LoadAsync<TextAsset>("Note");
        asked.AddCompleted(keeper, [&](AssetHandle<TextAsset>&) { ++liveRuns; });
        return asked;
    };
    Ref<Requester> watch = &requester;
    world().Step();
    ASSERT_EQ(watch, nullptr) << "the requester is gone before its load completes";

    if (c.completedByAWait) {
        ASSERT_NE(handle.WaitForCompletion(), nullptr);
    }
    world().Step(2);
    EXPECT_EQ(deadRuns, 0);
    EXPECT_EQ(liveRuns, 1) << "a listener whose owner lives still runs";
    EXPECT_EQ(handle.status(), AssetStatus::Succeeded);
}

INSTANTIATE_TEST_SUITE_P(Cases, AssetListenerOwnerTest,
                         ::testing::Values(OwnerCase{"CompletedAtAFrameStart", false, false},
                                           OwnerCase{"CompletedInsideAWait", false, true},
                                           OwnerCase{"AddedAfterItCompleted", true, false}),
                         [](const ::testing::TestParamInfo<OwnerCase>& info) { return std::string(info.param.label); });

} // namespace
