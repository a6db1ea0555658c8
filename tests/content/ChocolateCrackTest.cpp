#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/DecodeAudio.h"

namespace {

const std::string kData = TOYEGGS_CONTENT_DATA;

nlohmann::json ReadJson(const std::string& path) {
    std::ifstream file(kData + "/" + path);
    return nlohmann::json::parse(file);
}

std::shared_ptr<engine::AudioClip> ShippedClip(const std::string& name) {
    const nlohmann::json catalog = ReadJson("catalog.json");
    for (const auto& entry : catalog["assets"])
        if (entry["name"] == name) {
            std::ifstream file(kData + "/" + entry["location"].get<std::string>(), std::ios::binary);
            std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
            return engine::DecodeAudio(bytes, name);
        }
    return nullptr;
}

struct Character {
    // Of the clip's energy, the share a one-pole low-pass at 400 Hz keeps: the thud in it.
    double lowShare = 0;
    double peakSeconds = 0;
    // When 90 % of its energy has sounded.
    double ninetySeconds = 0;
};

Character Measure(const engine::AudioClip& clip) {
    auto samples = clip.interleaved();
    const double rate = clip.frequency();
    double energy = 0, low = 0, lowpassed = 0, peak = 0;
    const double keep = std::exp(-2 * M_PI * 400 / rate);
    Character character;
    for (size_t i = 0; i < samples.size(); ++i) {
        double x = samples[i];
        energy += x * x;
        lowpassed = keep * lowpassed + (1 - keep) * x;
        low += lowpassed * lowpassed;
        if (std::fabs(x) > peak) peak = std::fabs(x), character.peakSeconds = static_cast<double>(i) / rate;
    }
    double sum = 0;
    for (size_t i = 0; i < samples.size() && sum < 0.9 * energy; ++i) {
        sum += static_cast<double>(samples[i]) * samples[i];
        character.ninetySeconds = static_cast<double>(i) / rate;
    }
    character.lowShare = low / energy;
    return character;
}

// The milk chocolate shell's break: every clip of its group a crisp snap, bright, struck at once
// and over in a tenth of a second, played at no lower than its own pitch. A dull thud in one of
// them is what a player hears as "wood" or "cardboard" instead of chocolate.
TEST(ChocolateCrackTest, EveryClipOfTheChocolateBreakIsACrispSnap) {
    const nlohmann::json groups = ReadJson("sounds/groups.json");
    const nlohmann::json& group = groups["breakables.eggPartSounds.Chocolate"];
    EXPECT_GE(group.value("pitch", 1.0), 1.0);
    ASSERT_GE(group["clips"].size(), 4u);
    for (const auto& name : group["clips"]) {
        auto clip = ShippedClip(name);
        ASSERT_NE(clip, nullptr) << name;
        Character character = Measure(*clip);
        EXPECT_LT(character.lowShare, 0.15) << name << " thuds";
        EXPECT_LT(character.peakSeconds, 0.01) << name << " is not struck at once";
        EXPECT_LT(character.ninetySeconds, 0.12) << name << " drags on";
    }
}

} // namespace
