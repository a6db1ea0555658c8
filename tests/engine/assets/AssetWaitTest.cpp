/*
 * Covers the ways to wait for an asset load: blocking in WaitForCompletion, awaiting the handle
 * from a sequence, and lockstep mode. SetUp catalogues three small text files that the test loader
 * decodes, of which "slow" keeps the decoder busy for 50 ms. Tests then compare listener counts,
 * decode order and the frame number at which a sequence went on. Most of them step extra frames at
 * the end to show that nothing runs twice.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/sequence/Awaitables.h"
#include "engine/time/Time.h"
#include "tests/engine/assets/AssetTestSupport.h"

using namespace engine;
using engine::testing::AssetWorldTest;
using engine::testing::DecodeLog;
using engine::testing::TextAsset;

namespace {

constexpr const char* kSlowGuid = "a0000000000000000000000000000001";
constexpr const char* kNoteGuid = "a0000000000000000000000000000002";
constexpr const char* kLastGuid = "a0000000000000000000000000000003";

// Awaits loads from a sequence and notes the frame it resumed in.
class Loader : public Behaviour {
public:
    // Entries read "text@frame", so one comparison checks both the outcome and the frame it was
    // seen in.
    std::vector<std::string> steps;

    // The handle is taken by value because the sequence goes on after the call that made it has
    // returned; the copy lives in the coroutine's own frame.
    Sequence AwaitLoad(AssetHandle<TextAsset> handle) {
        co_await handle;
        steps.push_back(Describe(handle) + "@" + std::to_string(Time::frameCount()));
    }

    Sequence WaitInsideStep(AssetHandle<TextAsset> handle) {
        // Puts the blocking wait into the next frame, so that it runs from within World::Step
        // rather than from StartSequence.
        co_await NextFrame();
        auto asset = handle.WaitForCompletion();
        steps.push_back((asset ? asset->text : "null") + "@" + std::to_string(Time::frameCount()));
    }

private:
    static std::string Describe(const AssetHandle<TextAsset>& handle) {
        // Tested first, so that a released handle is told apart from a load that failed.
        if (!handle.IsValid()) return "released";
        return handle.result() ? handle.result()->text : "failed";
    }
};

class AssetWaitTest : public AssetWorldTest {
protected:
    void SetUp() override {
        AddFile(kSlowGuid, "Slow", "test-text", "slow");
        AddFile(kNoteGuid, "Note", "test-text", "note");
        AddFile(kLastGuid, "Last", "test-text", "last");
        loader_ = &world().scene().CreateGameObject("Loader").AddComponent<Loader>();
    }

    Loader* loader_ = nullptr;
};

TEST_F(AssetWaitTest, WaitForCompletionReturnsTheAssetWithItsListenersAlreadyRun) {
    auto handle = assets().LoadAsync<TextAsset>("Slow");
    int runs = 0;
    handle.AddCompleted(owner(), [&](AssetHandle<TextAsset>& done) {
        EXPECT_EQ(done.status(), AssetStatus::Succeeded);
        ++runs;
    });
    auto asset = handle.WaitForCompletion();
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->text, "slow");
    EXPECT_EQ(handle.status(), AssetStatus::Succeeded);
    EXPECT_EQ(runs, 1);
    // Finished on the main thread, before the wait returned.
    EXPECT_EQ(asset->finishedOn, std::this_thread::get_id());

    // Further frames must not deliver the completion a second time.
    world().Step(3);
    EXPECT_EQ(runs, 1);
}

TEST_F(AssetWaitTest, WaitForCompletionRunsListenersAddedAfterCompletion) {
    auto handle = assets().LoadAsync<TextAsset>("Note");
    handle.WaitForCompletion();
    int runs = 0;
    // The load is already done here, so this listener missed the completion. The second wait must
    // still see it run before returning, and the Step after that must not run it again.
    handle.AddCompleted(owner(), [&](AssetHandle<TextAsset>&) { ++runs; });
    handle.WaitForCompletion();
    EXPECT_EQ(runs, 1);
    world().Step();
    EXPECT_EQ(runs, 1);
}

TEST_F(AssetWaitTest, WaitForCompletionOfAFailureReturnsNullWithTheErrorLogged) {
    auto handle = assets().LoadAsync<TextAsset>("Nowhere");
    EXPECT_EQ(handle.WaitForCompletion(), nullptr);
    EXPECT_EQ(handle.status(), AssetStatus::Failed);
    EXPECT_TRUE(world().HasLog(LogLevel::Error, "Failed to load asset \"Nowhere\""));
    world().Step();
    // Still one after another frame: the wait and the frame update do not both report the failure.
    EXPECT_EQ(world().CountLog(LogLevel::Error, "Failed to load asset"), 1);
}

TEST_F(AssetWaitTest, WaitedLoadGoesAheadOfTheQueue) {
    // Slow is requested first, so it can occupy the loader while Note and Last queue behind it.
    // Waiting on Last must then move it ahead of Note. Where Slow lands is not checked, as it
    // depends on whether its decode had begun.
    auto slow = assets().LoadAsync<TextAsset>("Slow");
    auto note = assets().LoadAsync<TextAsset>("Note");
    auto last = assets().LoadAsync<TextAsset>("Last");
    ASSERT_NE(last.WaitForCompletion(), nullptr);
    EXPECT_EQ(note.status(), AssetStatus::Loading);  // only the waited load completed
    ASSERT_TRUE(StepUntilDone(note));
    EXPECT_TRUE(slow.IsDone());

    auto order = DecodeLog::Names();
    // Gives a name's position in the decode order. A missing name would give the list's size, so
    // the size check comes before the comparison.
    auto at = [&](const char* name) { return std::find(order.begin(), order.end(), name) - order.begin(); };
    ASSERT_EQ(order.size(), 3u);
    EXPECT_LT(at("Last"), at("Note"));
}

TEST_F(AssetWaitTest, WaitInsideAListenerCompletesTheOtherLoad) {
    auto first = assets().LoadAsync<TextAsset>("Note");
    auto second = assets().LoadAsync<TextAsset>("Slow");
    int secondRuns = 0;
    second.AddCompleted(owner(), [&](AssetHandle<TextAsset>&) { ++secondRuns; });
    std::string inside;
    first.AddCompleted(owner(), [&](AssetHandle<TextAsset>&) {
        // A wait nested in another load's completion. secondRuns is read right after it, so
        // "runs=1" proves that second's listener ran before the inner wait returned, not in a
        // later frame.
        auto asset = second.WaitForCompletion();
        inside = asset ? asset->text + " runs=" + std::to_string(secondRuns) : "null";
    });
    ASSERT_TRUE(StepUntilDone(first));
    EXPECT_EQ(inside, "slow runs=1");
    world().Step(2);
    EXPECT_EQ(secondRuns, 1);
}

TEST_F(AssetWaitTest, WaitInsideASequenceStep) {
    auto handle = assets().LoadAsync<TextAsset>("Slow");
    loader_->StartSequence(loader_->WaitInsideStep(handle));
    // One step is enough despite the 50 ms decode, because the sequence blocks inside it; the
    // frame number therefore is still the current one.
    world().Step();
    EXPECT_EQ(loader_->steps, std::vector<std::string>{"slow@" + std::to_string(Time::frameCount())});
}

TEST_F(AssetWaitTest, AwaitingSequenceResumesInTheFrameTheLoadCompletes) {
    auto handle = assets().LoadAsync<TextAsset>("Slow");
    long long completedFrame = -1;
    handle.AddCompleted(owner(), [&](AssetHandle<TextAsset>&) { completedFrame = Time::frameCount(); });
    long long startFrame = Time::frameCount();
    loader_->StartSequence(loader_->AwaitLoad(handle));
    // The sequence has run up to its co_await and is suspended there.
    EXPECT_TRUE(loader_->steps.empty());

    ASSERT_TRUE(StepUntilDone(handle));
    EXPECT_GT(completedFrame, startFrame);
    // Equal frame numbers mean that the listener and the awaiting sequence both ran in the
    // completing frame, with no frame of delay.
    EXPECT_EQ(loader_->steps, std::vector<std::string>{"slow@" + std::to_string(completedFrame)});
}

TEST_F(AssetWaitTest, AwaitingADoneHandleResumesTheNextFrame) {
    auto handle = assets().LoadAsync<TextAsset>("Note");
    handle.WaitForCompletion();
    loader_->StartSequence(loader_->AwaitLoad(handle));
    // Awaiting a finished handle still suspends: the sequence goes on in the next step, not within
    // StartSequence.
    EXPECT_TRUE(loader_->steps.empty());
    world().Step();
    EXPECT_EQ(loader_->steps, std::vector<std::string>{"note@" + std::to_string(Time::frameCount())});
}

TEST_F(AssetWaitTest, AwaitingAHandleReleasedMeanwhileDoesNotHang) {
    auto handle = assets().LoadAsync<TextAsset>("Slow");
    loader_->StartSequence(loader_->AwaitLoad(handle));
    // The sequence holds its own copy of the handle, yet sees it as invalid after this release and
    // resumes instead of waiting for a completion.
    handle.Release();
    world().Step();
    EXPECT_EQ(loader_->steps, std::vector<std::string>{"released@" + std::to_string(Time::frameCount())});
}

TEST_F(AssetWaitTest, LockstepCompletesEveryLoadAtTheNextFrameStart) {
    // Set before the loads are requested. Without it a single step could end while Slow is still
    // in its 50 ms decode, and the checks below would depend on timing.
    assets().SetLockstep(true);
    auto slow = assets().LoadAsync<TextAsset>("Slow");
    auto note = assets().LoadAsync<TextAsset>("Note");
    world().Step();
    EXPECT_EQ(slow.status(), AssetStatus::Succeeded);
    EXPECT_EQ(note.status(), AssetStatus::Succeeded);
}

} // namespace
