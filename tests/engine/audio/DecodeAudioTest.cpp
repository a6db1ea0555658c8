/*
 * Checks DecodeAudio by writing real sound files with libsndfile, reading their bytes back and
 * comparing the decoded clip with the wave that was written. Good files must keep their shape and
 * values. Bytes that can't become a clip give null and an error naming it, while a WAV cut inside
 * its data still yields the samples that are there.
 */
#include <gtest/gtest.h>

#include <sndfile.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/DecodeAudio.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace engine {
namespace {

using engine::testing::LogCapture;
using engine::testing::ReadWholeFile;
using engine::testing::TempFolder;

// The second channel runs at twice the speed of the first, so swapped or mixed channels give wrong
// values.
float Wave(int frame, int channel) { return 0.5f * std::sin(0.02f * static_cast<float>((channel + 1) * frame)); }

// Writes a sound file with libsndfile and returns its bytes.
std::vector<uint8_t> WriteSound(const TempFolder& folder, int format, int frames, int channels, int rate) {
    // Every call writes to the same path, so a file lasts until the next call; callers work with
    // the returned bytes.
    std::string path = (folder / "sound").string();
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    EXPECT_NE(file, nullptr) << sf_strerror(nullptr);
    // EXPECT_NE records the failure but doesn't leave the function, so the null handle has to be
    // caught here.
    if (!file) return {};
    std::vector<float> values(static_cast<size_t>(frames) * static_cast<size_t>(channels));
    for (int f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c) values[static_cast<size_t>(f * channels + c)] = Wave(f, c);
    // This call counts frames, not single floats.
    sf_writef_float(file, values.data(), frames);
    // Closing completes the file on disk, so it must come before the bytes are read.
    sf_close(file);
    std::string bytes = ReadWholeFile(path);
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

class DecodeAudioTest : public ::testing::Test {
protected:
    // True when at least one captured error has this exact wording with the quoted name; other
    // errors don't matter.
    bool ErrorNames(const std::string& clipName) const {
        for (const std::string& text : log.Texts(LogLevel::Error))
            if (text.find("Audio clip '" + clipName + "' could not be decoded") != std::string::npos) return true;
        return false;
    }

    TempFolder folder;
    LogCapture log;
};

TEST_F(DecodeAudioTest, SoundFilesGiveTheirSampleCountChannelsAndFrequency) {
    struct Case {
        const char* name;
        int format, frames, channels, rate;
        float tolerance;
    };
    // The tolerance follows the format: a 16-bit step is about 0.00003, floats are stored as they
    // are, and Vorbis is lossy and needs far more room.
    for (Case c : {Case{"pcm16", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 11025, 1, 22050, 1e-4f},
                   Case{"float", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 44100, 2, 44100, 1e-7f},
                   Case{"long", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 100003, 2, 48000, 1e-4f},
                   Case{"vorbis", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 24000, 2, 48000, 0.05f}}) {
        std::vector<uint8_t> bytes = WriteSound(folder, c.format, c.frames, c.channels, c.rate);
        auto clip = DecodeAudio(bytes, c.name);
        ASSERT_NE(clip, nullptr) << c.name;
        EXPECT_EQ(clip->name(), c.name);
        EXPECT_EQ(clip->samples(), c.frames) << c.name;
        EXPECT_EQ(clip->channels(), c.channels) << c.name;
        EXPECT_EQ(clip->frequency(), c.rate) << c.name;
        std::span<const float> values = clip->interleaved();
        // Looks at the start, the middle and a place near the end, so a decoder that drops or
        // shifts later frames is noticed. All the lengths are well above 2000, which keeps the
        // last index positive.
        for (int f : {0, 1000, c.frames / 2, c.frames - 2000})
            for (int ch = 0; ch < c.channels; ++ch)
                EXPECT_NEAR(values[static_cast<size_t>(f * c.channels + ch)], Wave(f, ch), c.tolerance)
                    << c.name << " frame " << f;
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(DecodeAudioTest, GarbageTruncatedAndEmptyBytesFailNamingTheClip) {
    std::vector<uint8_t> wav = WriteSound(folder, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1000, 1, 22050);
    std::vector<uint8_t> ogg = WriteSound(folder, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 20000, 1, 22050);
    std::string text = "RIFF this is not a sound file at all, just words";
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    // The plain PCM WAV header is 44 bytes long: 30 bytes cut into it, and 44 leave a whole header
    // without samples. The garbage text starts with RIFF, so the first four bytes alone must not
    // be enough.
    for (const Case& c : {Case{"headerCut", {wav.begin(), wav.begin() + 30}},
                          Case{"noSamples", {wav.begin(), wav.begin() + 44}},
                          Case{"oggCut", {ogg.begin(), ogg.begin() + 40}},
                          Case{"garbage", {text.begin(), text.end()}}, Case{"empty", {}}}) {
        log.Clear();
        EXPECT_EQ(DecodeAudio(c.bytes, c.name), nullptr) << c.name;
        EXPECT_TRUE(ErrorNames(c.name)) << c.name;
    }
}

TEST_F(DecodeAudioTest, AWavCutInsideItsDataKeepsTheWholeSamplesThere) {
    std::vector<uint8_t> wav = WriteSound(folder, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1000, 1, 22050);
    // Header, 600 two-byte samples and one stray byte. The header still announces 1000 samples,
    // but the clip gets the 600 complete ones and the half sample is dropped.
    wav.resize(44 + 2 * 600 + 1);
    auto clip = DecodeAudio(wav, "cut");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->samples(), 600);
    EXPECT_NEAR(clip->interleaved()[599], Wave(599, 0), 1e-4f);
}

TEST_F(DecodeAudioTest, FormatsAClipCannotHoldAreRefused) {
    struct Case {
        const char* name;
        int channels, rate;
    };
    // libsndfile can write both files, but 500 Hz is too slow and 12 channels are too many for
    // AudioClip. The refusal must still come out as a decoding error with the clip's name.
    for (Case c : {Case{"slow", 1, 500}, Case{"wide", 12, 44100}}) {
        std::vector<uint8_t> bytes = WriteSound(folder, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 100, c.channels, c.rate);
        log.Clear();
        EXPECT_EQ(DecodeAudio(bytes, c.name), nullptr) << c.name;
        EXPECT_TRUE(ErrorNames(c.name)) << c.name;
    }
}

} // namespace
} // namespace engine
