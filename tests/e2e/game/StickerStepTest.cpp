/*
 * Plays one level from scripted drags, then checks what the sticker step left behind: the log, the
 * saved records, the sticker files and the analytics events. A second, short launch on the same
 * data folder then has to report the three stickers the first one stored, so the order of the two
 * runs matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/HeadlessGame.h"
#include "tests/support/LevelDrags.h"

namespace {

// The first level played headless up to and through the sticker step: three tray images
// dragged onto the toy and Next pressed, then the toy carried into the room.
class StickerStepTest : public ::testing::Test {
protected:
    // A file that can't be opened gives an empty vector, which the caller's size check reports.
    std::vector<char> StickerFile(int index) const {
        std::ifstream in(game.dataDir() / "Stickers" / (std::to_string(index) + ".sticker"), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // The names of the analytics chunks started, in order.
    std::vector<std::string> StartedChunks() const {
        std::vector<std::string> chunks;
        std::ifstream in(game.dataDir() / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) {
            if (line.empty()) continue;
            const nlohmann::json event = nlohmann::json::parse(line);
            if (event.value("event", "") != "trackChunkStarted") continue;
            // Joins name and sequence number, as in "Link 4", so a chunk with the right name but
            // the wrong number doesn't match.
            chunks.push_back(event["args"].value("name", "") + " " + std::to_string(event["args"].value("sequenceNumber", 0)));
        }
        return chunks;
    }

    engine::testing::HeadlessGame game{TOYEGGS_BINARY};
};

TEST_F(StickerStepTest, ThreeStuckStickersAreRecordedStoredAndReadBackByTheNextStart) {
    const auto play = engine::testing::LevelsDrags(1.5, 1, 10);
    const auto result = game.Run({"--seconds", std::to_string(play.end + 2)}, play.script);
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(result.output.find("[Error]"), std::string::npos) << result.output;

    const size_t start = result.output.find("sticker chunk start");
    ASSERT_NE(start, std::string::npos) << result.output;
    // Searched from the sticker step's start, since earlier steps log the same closing text.
    EXPECT_NE(result.output.find("close chunk", start), std::string::npos) << result.output;

    const nlohmann::json records = game.SavedValue("savedStickers");
    ASSERT_TRUE(records.is_array()) << records.dump();
    // Fatal, because the loop indexes records 0 to 2 and a const json array doesn't check its
    // bounds.
    ASSERT_EQ(records.size(), 3u) << records.dump();
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(records[static_cast<size_t>(index)].value("stickerMeshIndex", -1), index) << records.dump();
        const std::vector<char> bytes = StickerFile(index);
        // The four-byte signature below is read through begin() + 4, which needs at least that
        // many bytes.
        ASSERT_GE(bytes.size(), 4u) << index << ".sticker";
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "Mesh") << index << ".sticker";
    }
    // The three stickers took indices 0, 1 and 2, so the stored counter stands at 3.
    EXPECT_EQ(game.PreferenceInt("stickersMeshIndex"), 3);

    const std::vector<std::string> chunks = StartedChunks();
    const auto link = std::find(chunks.begin(), chunks.end(), "Link 4");
    ASSERT_NE(link, chunks.end());
    // Both assertions are needed in this order: link + 1 is valid only when link isn't the end,
    // and is dereferenced only when it isn't the end itself.
    ASSERT_NE(link + 1, chunks.end());
    EXPECT_EQ(*(link + 1), "Sticker 5");

    const auto next = game.Run({"--frames", "90"});
    ASSERT_EQ(next.exitCode, 0) << next.output;
    EXPECT_NE(next.output.find("[StickersMeshManager] Stickers initialization took"), std::string::npos) << next.output;
    EXPECT_NE(next.output.find("count: 3"), std::string::npos) << next.output;
}

} // namespace
