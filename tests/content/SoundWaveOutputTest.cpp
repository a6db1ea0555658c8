#include <gtest/gtest.h>

#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "content/scene/SoundContent.h"
#include "engine/app/EngineAssetLoaders.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/DecodeAudio.h"
#include "game/core/PlayerData.h"
#include "game/interface/Sound.h"
#include "tests/game/support/GameTest.h"

namespace {

// Headless runs use the null backend; here a catalogue sound goes through OpenAL Soft for real,
// into its wave-file writer, and the file is read back.
class SoundWaveOutputTest : public gametest::GameTest {
protected:
    SoundWaveOutputTest() {
        engine::RegisterEngineAssetLoaders();
        std::ofstream config(data.path() / "alsoft.conf");
        config << "[general]\ndrivers = wave\n[wave]\nfile = " << output.string() << "\n";
        ::setenv("ALSOFT_CONF", (data.path() / "alsoft.conf").c_str(), 1);
        ::setenv("ALSOFT_DRIVERS", "wave", 1);
    }

    // The wave writer mixes on its own clock, so frames run at the real pace.
    void RunFor(double seconds) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            world.Step();
        }
    }

    ~SoundWaveOutputTest() override {
        ::unsetenv("ALSOFT_CONF");
        ::unsetenv("ALSOFT_DRIVERS");
    }

    std::filesystem::path output = data.path() / "out.wav";
};

float PeakOf(std::span<const float> values) {
    float peak = 0;
    for (float value : values) peak = std::max(peak, std::fabs(value));
    return peak;
}

TEST_F(SoundWaveOutputTest, ACompletionChimeReachesTheWaveFile) {
    // The music stays out of the file, so what is heard is the chime alone.
    PlayerData::Instance()->settings.SetValue({true, false, false});
    auto& audio = world.scene().System<engine::AudioSystem>();
    ASSERT_TRUE(audio.UseOpenALBackend()) << "OpenAL Soft's wave writer did not open";
    Sound& sound = SoundContent::BuildSound();
    RunFor(0.4);
    sound.CrashPhaseComplete();
    RunFor(1.8);
    audio.UseNullBackend(); // closes the device, which finishes the file

    std::ifstream file(output, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    auto written = engine::DecodeAudio(bytes, "out.wav");
    ASSERT_NE(written, nullptr) << bytes.size() << " bytes";
    auto values = written->interleaved();
    size_t quietPart = static_cast<size_t>(written->frequency() / 4 * written->channels());
    ASSERT_GT(values.size(), 4 * quietPart);
    EXPECT_LT(PeakOf(values.first(quietPart)), 1e-4f) << "silence before the chime";
    EXPECT_GT(PeakOf(values.subspan(quietPart)), 0.05f) << "the chime";
    size_t sounding = 0;
    for (float value : values.subspan(quietPart)) sounding += std::fabs(value) > 0.01f;
    EXPECT_GT(sounding, static_cast<size_t>(written->frequency() / 10)) << "more than a click";
}

} // namespace
