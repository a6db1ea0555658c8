/*
 * Checks the asset system from request to release: loads by name or reference, sharing, caching,
 * completion listeners and failures. A load starts in the Loading state, is decoded on the loader
 * thread, and is finished on the main thread when the world steps. Handles to one asset count as
 * references to one cached result, which is dropped when the last is released. Lockstep is
 * switched on in both fixtures, so a single Step() is enough to complete what was asked for before
 * it; DecodeLog then tells a reused asset from one decoded again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "tests/engine/assets/AssetTestSupport.h"

using namespace engine;
using engine::testing::AssetWorldTest;
using engine::testing::DecodeLog;
using engine::testing::OtherAsset;
using engine::testing::TextAsset;
using Json = nlohmann::ordered_json;

namespace {

constexpr const char* kLevelsGuid = "8c1e5a0f4b2d4e6f9a7b3c5d1e2f4a6b";
// The same GUID as above in the other accepted form, used to show that both lead to one asset.
constexpr const char* kLevelsGuidHyphens = "8C1E5A0F-4B2D-4E6F-9A7B-3C5D1E2F4A6B";
constexpr const char* kNoteGuid = "0a1b2c3d4e5f60718293a4b5c6d7e8f9";
constexpr const char* kOtherGuid = "11111111222233334444555555555555";

class AssetLoadingTest : public AssetWorldTest {
protected:
    void SetUp() override {
        AddFile(kLevelsGuid, "Levels", "json", R"({"levels": [3, 1, 2], "name": "first"})");
        AddFile(kNoteGuid, "Note", "test-text", "hello");
        // Without this, how many frames a load takes would depend on the loader thread, and checks
        // made after a single Step() would not be reliable.
        assets().SetLockstep(true);
    }
};

TEST_F(AssetLoadingTest, JsonLoadsByNameAndByReferenceAtTheNextFrameStart) {
    auto byName = assets().LoadAsync<Json>("Levels");
    auto byReference = assets().LoadAsync(AssetReferenceT<Json>(kLevelsGuidHyphens));
    // Even a small file is not ready inside the call that asks for it, so callers can count on
    // seeing Loading first.
    EXPECT_EQ(byName.status(), AssetStatus::Loading);
    EXPECT_EQ(byReference.status(), AssetStatus::Loading);

    world().Step();
    ASSERT_EQ(byName.status(), AssetStatus::Succeeded) << byName.error();
    ASSERT_EQ(byReference.status(), AssetStatus::Succeeded);
    EXPECT_EQ((*byName.result())["levels"], Json::parse("[3, 1, 2]"));
    // Member order is the file's.
    EXPECT_EQ(byName.result()->begin().key(), "levels");
    // The name and the hyphenated GUID resolve to one catalogue entry, so both handles point at
    // the same object.
    EXPECT_EQ(byName.result(), byReference.result());
    EXPECT_TRUE(byName.error().empty());
    EXPECT_FALSE(world().HasLog(LogLevel::Error, ""));
}

TEST_F(AssetLoadingTest, TwoLoadsAtOnceMakeOneLoad) {
    auto first = assets().LoadAsync<TextAsset>("Note");
    auto second = assets().LoadAsync<TextAsset>(AssetReference(kNoteGuid));
    world().Step();
    ASSERT_TRUE(first.IsDone() && second.IsDone());
    // The second request joined the load already under way, though one used the name and the other
    // the GUID. A decode count of 2 would mean that they were treated as separate assets.
    EXPECT_EQ(DecodeLog::Count("Note"), 1);
    EXPECT_EQ(first.result(), second.result());
    EXPECT_EQ(first.result()->text, "hello");
}

TEST_F(AssetLoadingTest, LoadedAssetStaysCachedUntilEveryHandleIsReleased) {
    auto first = assets().LoadAsync<TextAsset>("Note");
    world().Step();
    auto second = assets().LoadAsync<TextAsset>("Note");
    EXPECT_EQ(second.status(), AssetStatus::Succeeded);  // the cached asset, no new load
    EXPECT_EQ(second.result(), first.result());

    // Two handles exist at this point, so releasing one leaves the asset cached and the third
    // request finds it at once. The released handle itself goes back to None with a null result.
    first.Release();
    EXPECT_EQ(first.status(), AssetStatus::None);
    EXPECT_EQ(first.result(), nullptr);
    auto third = assets().LoadAsync<TextAsset>("Note");
    EXPECT_EQ(third.status(), AssetStatus::Succeeded);
    EXPECT_EQ(DecodeLog::Count("Note"), 1);

    // These are the last two references. With them gone the cache entry goes too, so the next
    // request starts at Loading and the decode count rises from 1 to 2.
    second.Release();
    third.Release();
    auto fresh = assets().LoadAsync<TextAsset>("Note");
    EXPECT_EQ(fresh.status(), AssetStatus::Loading);
    world().Step();
    EXPECT_EQ(fresh.status(), AssetStatus::Succeeded);
    EXPECT_EQ(DecodeLog::Count("Note"), 2);
}

TEST_F(AssetLoadingTest, ReleasingWhileLoadingLetsTheLoadFinishAndDropsIt) {
    auto early = assets().LoadAsync<TextAsset>("Note");
    // Releasing the only handle does not cancel the load. The next request joins it, which is why
    // one step still ends with a single decode.
    early.Release();
    auto again = assets().LoadAsync<TextAsset>("Note");  // joins the load still running
    world().Step();
    EXPECT_EQ(again.status(), AssetStatus::Succeeded);
    EXPECT_EQ(DecodeLog::Count("Note"), 1);

    // Served from the cache, since "again" still holds the asset. Once both are released nothing
    // holds it, and the following request has to decode the file a second time.
    auto dropped = assets().LoadAsync<TextAsset>("Note");
    again.Release();
    dropped.Release();
    auto reloaded = assets().LoadAsync<TextAsset>("Note");
    world().Step();
    EXPECT_EQ(reloaded.status(), AssetStatus::Succeeded);
    EXPECT_EQ(DecodeLog::Count("Note"), 2);
}

TEST_F(AssetLoadingTest, CopiesOfAHandleReleaseOnce) {
    auto handle = assets().LoadAsync<TextAsset>("Note");
    auto other = assets().LoadAsync<TextAsset>("Note");
    // A copy shares the reference of the handle it came from and adds none. Two requests therefore
    // make two references, however many copies exist.
    auto copy = handle;
    copy.Release();
    EXPECT_FALSE(handle.IsValid());
    // The reference was already given back through the copy, so this only logs a warning. If it
    // counted again, it would take away the reference of "other", and the request below would
    // start a new load instead of finding the asset cached.
    handle.Release();
    EXPECT_EQ(world().CountLog(LogLevel::Warning, "\"Note\" was released twice"), 1);

    world().Step();
    // The other reference still holds the asset in the cache.
    EXPECT_EQ(other.status(), AssetStatus::Succeeded);
    auto cached = assets().LoadAsync<TextAsset>("Note");
    EXPECT_EQ(cached.status(), AssetStatus::Succeeded);
    EXPECT_EQ(DecodeLog::Count("Note"), 1);
}

TEST_F(AssetLoadingTest, ListenerAddedBeforeCompletionRunsOnceWhenItCompletes) {
    auto handle = assets().LoadAsync<TextAsset>("Note");
    std::vector<std::string> seen;
    handle.AddCompleted(owner(), [&](AssetHandle<TextAsset>& done) {
        // The frame number is recorded with the text, so one comparison checks the content, the
        // frame and the number of runs.
        seen.push_back(done.result()->text + "@" + std::to_string(Time::frameCount()));
    });
    EXPECT_TRUE(seen.empty());
    world().Step();
    long long completedFrame = Time::frameCount();
    // The extra frames would add further entries to "seen" if the listener were not dropped after
    // its first run.
    world().Step(3);
    EXPECT_EQ(seen, std::vector<std::string>{"hello@" + std::to_string(completedFrame)});
}

TEST_F(AssetLoadingTest, ListenerAddedAfterCompletionRunsOnceAtTheNextFrameStart) {
    auto handle = assets().LoadAsync<TextAsset>("Note");
    world().Step();
    ASSERT_TRUE(handle.IsDone());

    int runs = 0;
    handle.AddCompleted(owner(), [&](AssetHandle<TextAsset>& done) {
        // This check would pass unnoticed if the listener did not run; the count beside it is what
        // proves the run.
        EXPECT_EQ(done.status(), AssetStatus::Succeeded);
        ++runs;
    });
    EXPECT_EQ(runs, 0);  // never inside AddCompleted
    world().Step();
    EXPECT_EQ(runs, 1);
    world().Step(3);
    EXPECT_EQ(runs, 1);
}

TEST_F(AssetLoadingTest, ListenerOfAReleasedHandleDoesNotRun) {
    auto kept = assets().LoadAsync<TextAsset>("Note");
    auto released = assets().LoadAsync<TextAsset>("Note");
    int keptRuns = 0, releasedRuns = 0;
    kept.AddCompleted(owner(), [&](AssetHandle<TextAsset>&) { ++keptRuns; });
    released.AddCompleted(owner(), [&](AssetHandle<TextAsset>&) { ++releasedRuns; });
    // Both handles wait for the same load, yet only the listener added through the released one is
    // dropped: listeners belong to a handle, not to the asset.
    released.Release();
    world().Step();
    EXPECT_EQ(keptRuns, 1);
    EXPECT_EQ(releasedRuns, 0);

    // Adding to a handle that was already released keeps nothing for later; it logs a warning and
    // the count stays at 0.
    released.AddCompleted(owner(), [&](AssetHandle<TextAsset>&) { ++releasedRuns; });
    world().Step();
    EXPECT_EQ(releasedRuns, 0);
    EXPECT_TRUE(world().HasLog(LogLevel::Warning, "empty or released asset handle"));
}

TEST_F(AssetLoadingTest, AThrowingListenerIsLoggedAndTheOthersStillRun) {
    auto handle = assets().LoadAsync<TextAsset>("Note");
    int runs = 0;
    // The exception must not escape from Step(), nor keep the second listener from running. Its
    // what() text ends the logged message, after the asset's name.
    handle.AddCompleted(owner(), [](AssetHandle<TextAsset>&) { throw std::runtime_error("listener broke"); });
    handle.AddCompleted(owner(), [&](AssetHandle<TextAsset>&) { ++runs; });
    world().Step();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(world().CountLog(LogLevel::Error, "A completion listener of asset \"Note\" failed: listener broke"), 1);
}

TEST_F(AssetLoadingTest, DecodeRunsOnTheLoaderThreadAndFinishOnTheMainThread) {
    auto handle = assets().LoadAsync<TextAsset>("Note");
    world().Step();
    ASSERT_NE(handle.result(), nullptr);
    // The test body runs on the thread that calls Step(), so its own id stands for the main
    // thread. The asset carries the ids noted while it was decoded and finished.
    EXPECT_NE(handle.result()->decodedOn, std::this_thread::get_id());
    EXPECT_EQ(handle.result()->finishedOn, std::this_thread::get_id());
}

TEST_F(AssetLoadingTest, AFailedLoadIsNotCachedSoALaterLoadTriesAgain) {
    // Registering succeeds although the file does not exist; its absence shows only when the asset
    // is loaded.
    ASSERT_TRUE(assets().catalog().Register("22222222333344445555666666666666", "Late", "test-text", "late.txt"));
    auto missing = assets().LoadAsync<TextAsset>("Late");
    world().Step();
    ASSERT_EQ(missing.status(), AssetStatus::Failed);

    WriteData("late.txt", "arrived");
    // The failed handle is still held here, so it is the failure itself, not a release, that lets
    // this request start afresh.
    auto retried = assets().LoadAsync<TextAsset>("Late");
    world().Step();
    ASSERT_EQ(retried.status(), AssetStatus::Succeeded);
    EXPECT_EQ(retried.result()->text, "arrived");
}

// Each bad load: what to load, and what its error must say.
struct FailureCase {
    const char* label;
    // Returns the untyped handle so that loads of different asset types fit in one table.
    std::function<AssetHandleBase(AssetSystem&)> load;
    // Includes its quotation marks, because it is compared with the text that follows "Failed to
    // load asset " in the log.
    const char* key;
    // A part of the message, looked for both in the handle's error and in the log, so the two have
    // to agree on the reason.
    const char* reason;
    friend void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.label; }
};

class AssetFailureTest : public AssetWorldTest, public ::testing::WithParamInterface<FailureCase> {
protected:
    void SetUp() override {
        AddFile(kLevelsGuid, "Levels", "json", R"({"levels": [1]})");
        AddFile("33333333444455556666777777777777", "Corrupt", "json", R"({"levels": [1, )");
        // 300 nested arrays are well-formed JSON, so the depth limit of 256 is the only ground for
        // refusing them.
        AddFile("44444444555566667777888888888888", "Deep", "json", std::string(300, '[') + std::string(300, ']'));
        AddFile("55555555666677778888999999999999", "Throws", "test-text", "throw");
        AddFile("66666666777788889999aaaaaaaaaaaa", "Null", "test-text", "null");
        AddFile("77777777888899990000bbbbbbbbbbbb", "Unfinished", "test-text", "unfinished");
        // One byte over the cap for this asset type, which the expected message gives as 1024.
        AddFile("88888888999900001111cccccccccccc", "Huge", "test-text", std::string(engine::testing::kTextMaxBytes + 1, 'x'));
        // Registered without writing a file, so the catalogue lookup succeeds and the failure
        // comes from opening the file.
        ASSERT_TRUE(assets().catalog().Register("99999999000011112222dddddddddddd", "Missing", "json", "gone/missing.json"));
        ASSERT_TRUE(assets().catalog().Register(kOtherGuid, "Picture", "texture-not-yet", "picture.png"));
        assets().SetLockstep(true);
    }
};

TEST_P(AssetFailureTest, ReportsFailureWithTheKeyAndTheReasonLogged) {
    const FailureCase& c = GetParam();
    AssetHandleBase handle = c.load(assets());
    // Even a key that could be refused at once gives a Loading handle first, so callers can add a
    // listener before the failure is delivered.
    EXPECT_EQ(handle.status(), AssetStatus::Loading);  // failures complete at a frame start too
    world().Step();
    ASSERT_EQ(handle.status(), AssetStatus::Failed);
    EXPECT_NE(handle.error().find(c.reason), std::string::npos) << handle.error();
    // One failure gives exactly one such line; a second would mean that it was reported at two
    // stages of the load.
    EXPECT_EQ(world().CountLog(LogLevel::Error, "Failed to load asset"), 1);
    EXPECT_TRUE(world().HasLog(LogLevel::Error, std::string("Failed to load asset ") + c.key))
        << (world().log().empty() ? "" : world().log().back().text);
    EXPECT_TRUE(world().HasLog(LogLevel::Error, c.reason));
}

// The cases fail at different stages: finding the entry, matching its type to a loader, reading,
// decoding and finishing. "CorruptJson" is 15 characters long, so the parser stops at column 16.
// An unknown plain key and an unknown reference get different reasons, as a plain key may be a
// name or a GUID while a reference can only be a GUID.
INSTANTIATE_TEST_SUITE_P(
    Cases, AssetFailureTest,
    ::testing::Values(
        FailureCase{"MissingFile", [](AssetSystem& a) { return a.LoadAsync<Json>("Missing"); }, "\"Missing\"",
                    "No such file or directory"},
        FailureCase{"CorruptJson", [](AssetSystem& a) { return a.LoadAsync<Json>("Corrupt"); }, "\"Corrupt\"",
                    "it ends too soon at line 1, column 16"},
        FailureCase{"JsonTooDeep", [](AssetSystem& a) { return a.LoadAsync<Json>("Deep"); }, "\"Deep\"",
                    "nested deeper than 256 levels"},
        FailureCase{"UnknownKey", [](AssetSystem& a) { return a.LoadAsync<Json>("Nowhere"); }, "\"Nowhere\"",
                    "no asset named or with the GUID \"Nowhere\""},
        FailureCase{"UnknownGuid",
                    [](AssetSystem& a) { return a.LoadAsync<Json>(AssetReference("abcdefabcdefabcdefabcdefabcdefab")); },
                    "\"abcdefabcdefabcdefabcdefabcdefab\"", "no asset with this GUID"},
        FailureCase{"InvalidReference", [](AssetSystem& a) { return a.LoadAsync<Json>(AssetReference("not-a-guid")); },
                    "\"not-a-guid\"", "not a valid asset GUID"},
        FailureCase{"EmptyReference", [](AssetSystem& a) { return a.LoadAsync<Json>(AssetReference()); }, "\"\"",
                    "the reference is empty"},
        FailureCase{"WrongType", [](AssetSystem& a) { return a.LoadAsync<TextAsset>("Levels"); }, "\"Levels\"",
                    "it is a \"json\" asset, not a \"test-text\""},
        FailureCase{"TypeWithoutLoader", [](AssetSystem& a) { return a.LoadAsync<OtherAsset>("Picture"); },
                    "\"Picture\"", "no loader is registered for type \"texture-not-yet\""},
        FailureCase{"DecoderThrows", [](AssetSystem& a) { return a.LoadAsync<TextAsset>("Throws"); }, "\"Throws\"",
                    "refused by the test decoder"},
        FailureCase{"DecoderGivesNothing", [](AssetSystem& a) { return a.LoadAsync<TextAsset>("Null"); }, "\"Null\"",
                    "the decoder gave nothing"},
        FailureCase{"FinishThrows", [](AssetSystem& a) { return a.LoadAsync<TextAsset>("Unfinished"); },
                    "\"Unfinished\"", "its finishing step failed: upload refused"},
        FailureCase{"FileOverTheCap", [](AssetSystem& a) { return a.LoadAsync<TextAsset>("Huge"); }, "\"Huge\"",
                    "over the limit of 1024"},
        FailureCase{"UnknownTemplate", [](AssetSystem& a) { return a.LoadAsync<ObjectTemplate>("No Such Template"); },
                    "\"No Such Template\"", "no object template named \"No Such Template\" is registered"}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.label); });

TEST_F(AssetLoadingTest, AFailedLoadRunsItsListenersWithTheError) {
    auto handle = assets().LoadAsync<Json>("Nowhere");
    std::string seen;
    handle.AddCompleted(owner(), [&](AssetHandle<Json>& done) {
        // Failure is delivered through the same listener as success, so a listener has to look at
        // the status before using the result. Any other state stores "wrong", which makes the
        // search below fail.
        seen = done.status() == AssetStatus::Failed && !done.result() ? done.error() : "wrong";
    });
    world().Step();
    EXPECT_NE(seen.find("Nowhere"), std::string::npos) << seen;
}

TEST_F(AssetLoadingTest, SettingsAreRecordedAndLogged) {
    assets().SetMemoryBudgetKB(24576);
    assets().SetLoadingPriority(LoadingPriority::High);
    EXPECT_EQ(assets().memoryBudgetKB(), 24576);
    EXPECT_EQ(assets().loadingPriority(), LoadingPriority::High);
    EXPECT_TRUE(world().HasLog(LogLevel::Info, "Asset memory budget set to 24576 KB"));
    EXPECT_TRUE(world().HasLog(LogLevel::Info, "Asset loading priority set to High"));

    // A negative budget is refused with a warning and the earlier 24576 KB stays in force; it is
    // neither clamped to zero nor stored.
    assets().SetMemoryBudgetKB(-5);
    EXPECT_EQ(assets().memoryBudgetKB(), 24576);
    EXPECT_TRUE(world().HasLog(LogLevel::Warning, "-5 KB ignored"));
}

} // namespace
