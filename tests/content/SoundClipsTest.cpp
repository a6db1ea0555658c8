#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/DecodeAudio.h"

namespace {

struct ShippedClip {
    std::string name;
    std::shared_ptr<engine::AudioClip> clip;
};

// Every clip the catalogue lists, decoded from its file.
std::vector<ShippedClip> ShippedClips() {
    const std::string data = TOYEGGS_CONTENT_DATA;
    std::ifstream catalogFile(data + "/catalog.json");
    auto catalog = nlohmann::json::parse(catalogFile);
    std::vector<ShippedClip> clips;
    for (const auto& entry : catalog["assets"]) {
        if (entry["type"] != "audio") continue;
        std::ifstream file(data + "/" + entry["location"].get<std::string>(), std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        std::string name = entry["name"];
        clips.push_back({name, engine::DecodeAudio(bytes, name)});
    }
    return clips;
}

float Peak(std::span<const float> values) {
    float peak = 0;
    for (float value : values) peak = std::max(peak, std::fabs(value));
    return peak;
}

// What a clip must be to sound right in the game: small, loud enough without clipping, and,
// for one-shots, silent at both ends so it neither clicks on nor off; a loop has no seam.
TEST(SoundClipsTest, EveryShippedClipIsShortCleanAndWithoutClicks) {
    auto clips = ShippedClips();
    ASSERT_GE(clips.size(), 40u);
    for (const auto& [name, clip] : clips) {
        ASSERT_NE(clip, nullptr) << name;
        auto values = clip->interleaved();
        EXPECT_EQ(clip->channels(), 1) << name;
        EXPECT_EQ(clip->frequency(), 22050) << name;
        EXPECT_LE(clip->length(), 8.0f) << name;
        float peak = Peak(values);
        EXPECT_GE(peak, 0.3f) << name;
        EXPECT_LE(peak, 0.9f) << name << " leaves headroom";
        bool loop = name.find("loop") != std::string::npos;
        if (loop) {
            float seam = std::fabs(values.back() - values.front());
            EXPECT_LT(seam, 0.05f) << name << " jumps where it loops";
        } else {
            const size_t edge = 22; // 1 ms
            EXPECT_LT(Peak(values.first(edge)), 0.02f) << name << " starts with a click";
            EXPECT_LT(Peak(values.last(edge)), 0.02f) << name << " is cut off";
        }
    }
}

} // namespace
