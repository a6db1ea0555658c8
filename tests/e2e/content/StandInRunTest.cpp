#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/ChildProcess.h"

namespace {

namespace fs = std::filesystem;

// The game itself, headless on its shipped data: start-up preloads the first set's egg, the
// level's stand-in phase shows it and a tap finishes the level.
class StandInRunTest : public ::testing::Test {
protected:
    StandInRunTest() {
        std::string pattern = (fs::path(::testing::TempDir()) / "toyeggs-standin-XXXXXX").string();
        if (char* made = ::mkdtemp(pattern.data())) dataDir = made;
    }
    ~StandInRunTest() override {
        std::error_code ignored;
        fs::remove_all(dataDir, ignored);
    }

    engine::testing::ChildResult Run(long frames, const std::string& script) {
        fs::path input = dataDir / "input.txt";
        std::ofstream(input) << script;
        return engine::testing::RunChild(TOYEGGS_BINARY, {"--headless", "--data-dir", dataDir.string(), "--frames",
                                                          std::to_string(frames), "--input", input.string()});
    }

    int SavedLevel() const {
        std::ifstream in(dataDir / "prefs.json");
        nlohmann::json prefs = nlohmann::json::parse(in);
        std::string wrapper = prefs.at("strings").at("level").get<std::string>();
        return nlohmann::json::parse(wrapper).at("m_Value").get<int>();
    }

    fs::path dataDir;
};

TEST_F(StandInRunTest, TheStandInShowsThePreloadedEggAndATapFinishesTheLevel) {
    // The game starts at about 1.1 s; the tap comes after.
    auto result = Run(120, "1.50 down -1 270 480\n1.55 up -1 270 480\n");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(result.output.find("[Error]"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("Getting resources from asset: Egg_Heroes, loading status: Completed"), std::string::npos)
        << result.output;
    EXPECT_EQ(result.output.find("was not preloaded"), std::string::npos) << result.output;
    EXPECT_EQ(SavedLevel(), 2);
}

// The stand-in reads the tap of the frame it plays in, not one made while the game loaded.
TEST_F(StandInRunTest, ATapDuringStartUpFinishesNothing) {
    auto result = Run(120, "0.50 down -1 270 480\n0.55 up -1 270 480\n");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("Aplication loaded"), std::string::npos) << result.output;
    EXPECT_EQ(result.output.find(" level = "), std::string::npos) << result.output;
}

} // namespace
