/*
 * Checks the link between a typed asset reference and the load it starts. A reference holds the
 * handle of its own load and shares it with its copies, so asking again gives the held load back
 * unless that load failed. Two kinds of validity are kept apart: RuntimeKeyIsValid looks at the
 * GUID text, IsValid at whether a load is held. Lockstep is on, so one world step completes the
 * loads started before it.
 */
#include <gtest/gtest.h>

#include "tests/engine/assets/AssetTestSupport.h"

using namespace engine;
using engine::testing::AssetWorldTest;
using engine::testing::DecodeLog;
using engine::testing::OtherAsset;
using engine::testing::TextAsset;

namespace {

constexpr const char* kNoteGuid = "b0000000000000000000000000000001";
constexpr const char* kBrokenGuid = "b0000000000000000000000000000002";

class AssetReferenceLoadTest : public AssetWorldTest {
protected:
    void SetUp() override {
        AddFile(kNoteGuid, "Note", "test-text", "hello");
        // The test decoder refuses the text "throw", which makes this asset fail until its file is
        // rewritten.
        AddFile(kBrokenGuid, "Broken", "test-text", "throw");
        assets().SetLockstep(true);
    }
};

TEST_F(AssetReferenceLoadTest, AReferenceIsValidOnceItHoldsItsOwnLoadAndItsCopiesAreTheSameReference) {
    AssetReferenceT<TextAsset> reference(kNoteGuid);
    // Copied before any load exists, yet valid once the original loads: copies share one holder,
    // not a snapshot of it. Equality is a different matter, as a separately built reference with
    // the same GUID compares equal and still holds nothing.
    AssetReferenceT<TextAsset> copiedBefore = reference;
    EXPECT_TRUE(reference.RuntimeKeyIsValid());
    EXPECT_FALSE(reference.IsValid());

    auto handle = reference.LoadAssetAsync();
    EXPECT_TRUE(reference.IsValid());
    EXPECT_TRUE(copiedBefore.IsValid());
    EXPECT_TRUE(AssetReferenceT<TextAsset>(reference).IsValid());

    // Another object naming the same asset holds nothing of its own.
    AssetReferenceT<TextAsset> another(kNoteGuid);
    EXPECT_EQ(another, reference);
    EXPECT_FALSE(another.IsValid());

    world().Step();
    ASSERT_EQ(handle.status(), AssetStatus::Succeeded);
    EXPECT_EQ(handle.result()->text, "hello");
    EXPECT_FALSE(another.IsValid());
}

TEST_F(AssetReferenceLoadTest, LoadingAgainReturnsTheHeldLoadUnlessItFailed) {
    AssetReferenceT<TextAsset> note(kNoteGuid);
    auto first = note.LoadAssetAsync();
    world().Step();
    auto second = note.LoadAssetAsync();
    EXPECT_EQ(second.status(), AssetStatus::Succeeded);
    // The same pointer, together with a decode count of 1, shows that the second call reused the
    // loaded asset.
    EXPECT_EQ(second.result(), first.result());
    EXPECT_EQ(DecodeLog::Count("Note"), 1);

    AssetReferenceT<TextAsset> broken(kBrokenGuid);
    auto failed = broken.LoadAssetAsync();
    world().Step();
    ASSERT_EQ(failed.status(), AssetStatus::Failed);
    EXPECT_TRUE(broken.IsValid());  // it holds its load, failed or not

    // The file has to be mended before the next call, since the retry reads it again. The first
    // attempt was counted too, so the decode count ends at 2.
    WriteData("Broken.data", "mended");
    auto retried = broken.LoadAssetAsync();
    EXPECT_FALSE(failed.IsValid());  // the failed load was given back
    world().Step();
    ASSERT_EQ(retried.status(), AssetStatus::Succeeded) << retried.error();
    EXPECT_EQ(retried.result()->text, "mended");
    EXPECT_EQ(DecodeLog::Count("Broken"), 2);
}

// The malformed key is not reported by an exception or an empty handle. The caller gets a handle
// as usual and sees the failure after the next step, so one way of handling errors is enough.
TEST_F(AssetReferenceLoadTest, AMalformedKeyStillGivesAHeldLoadThatFails) {
    AssetReferenceT<TextAsset> malformed("not-a-guid");
    EXPECT_FALSE(malformed.RuntimeKeyIsValid());
    auto handle = malformed.LoadAssetAsync();
    EXPECT_TRUE(malformed.IsValid());
    world().Step();
    EXPECT_EQ(handle.status(), AssetStatus::Failed);
    EXPECT_TRUE(world().HasLog(LogLevel::Error, "not a valid asset GUID"));
}

TEST_F(AssetReferenceLoadTest, AHandleConvertsOnlyToTheTypeOfItsAsset) {
    AssetReferenceT<TextAsset> note(kNoteGuid);
    AssetHandleBase untyped = note.LoadAssetAsync();
    world().Step();
    EXPECT_EQ(untyped.Convert<TextAsset>().result()->text, "hello");
    // A conversion to the wrong type gives an empty handle, on which result() is null. Converting
    // a handle that was empty from the start ends the same way.
    AssetHandle<OtherAsset> wrong = untyped.Convert<OtherAsset>();
    EXPECT_FALSE(wrong.IsValid());
    EXPECT_EQ(wrong.result(), nullptr);
    EXPECT_FALSE(AssetHandleBase().Convert<TextAsset>().IsValid());
}

} // namespace
