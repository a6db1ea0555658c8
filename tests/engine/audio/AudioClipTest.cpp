/*
 * Pins down how AudioClip stores samples: creating a silent clip, refusing bad shapes, and copying
 * data in and out. Offsets count frames while buffers are interleaved floats, so a stereo offset
 * of 1 skips two values. Writes and reads run on from the offset, wrap at the end and stop after
 * one full turn. Refused calls return null or false and log an error, and a version number tells
 * whether the data has changed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioClip.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace engine {
namespace {

using engine::testing::LogCapture;

TEST(AudioClipTest, CreateGivesASilentClipOfTheAskedShape) {
    auto clip = AudioClip::Create("beep", 22050, 2, 44100);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "beep");
    EXPECT_EQ(clip->samples(), 22050);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 44100);
    // 22050 frames at 44100 Hz last half a second; the two channels double the float count to
    // 44100.
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    ASSERT_EQ(clip->interleaved().size(), 44100u);
    for (float value : clip->interleaved()) ASSERT_EQ(value, 0.0f);
}

TEST(AudioClipTest, CreateRefusesShapesOutOfRangeWithTheClipsName) {
    struct Case {
        int samples, channels, frequency;
    };
    // The sample count, channel count and frequency are each pushed out of range. In the last case
    // it is the size that is too large: 1 << 24 frames of 4 channels would be 67108864 floats.
    for (Case c : {Case{0, 1, 44100}, Case{-5, 1, 44100}, Case{100, 0, 44100}, Case{100, 9, 44100},
                   Case{100, 1, 999}, Case{100, 1, 400000}, Case{1 << 24, 4, 48000}}) {
        // A new capture for each case, so the count of one error can't include an earlier case.
        LogCapture log;
        EXPECT_EQ(AudioClip::Create("bad", c.samples, c.channels, c.frequency), nullptr)
            << c.samples << " x " << c.channels << " @ " << c.frequency;
        ASSERT_EQ(log.Count(LogLevel::Error), 1u);
        EXPECT_NE(log.Texts(LogLevel::Error)[0].find("Audio clip 'bad'"), std::string::npos);
    }
}

TEST(AudioClipTest, DataReadsBackFromAnOffsetInFrames) {
    auto clip = AudioClip::Create("stereo", 4, 2, 8000);
    const std::vector<float> values = {0.1f, -0.1f, 0.2f, -0.2f};
    ASSERT_TRUE(clip->SetData(values, 1));
    // Filled with 9 so that the silent frames 0 and 3 must really be written as zeros, not just
    // left alone.
    std::vector<float> all(8, 9.0f);
    ASSERT_TRUE(clip->GetData(all, 0));
    EXPECT_EQ(all, (std::vector<float>{0, 0, 0.1f, -0.1f, 0.2f, -0.2f, 0, 0}));

    std::vector<float> two(2);
    ASSERT_TRUE(clip->GetData(two, 2));
    EXPECT_EQ(two, (std::vector<float>{0.2f, -0.2f}));
}

TEST(AudioClipTest, DataPastTheEndWrapsToTheStartAndNeverOverflows) {
    auto clip = AudioClip::Create("wrap", 3, 1, 8000);
    // Starting at frame 2, the 1 lands at index 2, then 2 and 3 wrap to indexes 0 and 1. Copying
    // stops there; running on through all seven values would have left {5, 6, 7}.
    ASSERT_TRUE(clip->SetData(std::vector<float>{1, 2, 3, 4, 5, 6, 7}, 2));
    std::vector<float> all(3);
    clip->GetData(all, 0);
    EXPECT_EQ(all, (std::vector<float>{2, 3, 1}));

    // The read has the same limit: frames 1, 2 and 0 give 3, 1, 2, and the two spare places keep
    // their -1 although the call succeeds.
    std::vector<float> wrapped(5, -1.0f);
    ASSERT_TRUE(clip->GetData(wrapped, 1));
    EXPECT_EQ(wrapped, (std::vector<float>{3, 1, 2, -1, -1}));
}

TEST(AudioClipTest, OffsetsOutsideTheClipAreErrors) {
    LogCapture log;
    auto clip = AudioClip::Create("short", 10, 1, 8000);
    std::vector<float> values(4, 0.5f);
    unsigned long long version = clip->version();
    // Offset 10 equals the sample count and is already outside, so 9 is the last valid one. A
    // refused call must leave both the version and the caller's buffer untouched.
    EXPECT_FALSE(clip->SetData(values, 10));
    EXPECT_FALSE(clip->SetData(values, -1));
    EXPECT_FALSE(clip->GetData(values, 11));
    EXPECT_EQ(clip->version(), version);
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
    EXPECT_EQ(values, std::vector<float>(4, 0.5f));

    // Accepted although four values start at the last frame: the other three wrap to frames 0 to
    // 2.
    EXPECT_TRUE(clip->SetData(values, 9));
    EXPECT_GT(clip->version(), version);
}

} // namespace
} // namespace engine
