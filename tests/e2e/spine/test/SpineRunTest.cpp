/*
 * Runs the three-phase level runner as a child process, twice on one temporary data folder, and
 * reads what it leaves there: the level counter in prefs.json and the events in analytics.jsonl.
 * The fixture makes the folder and removes it afterwards. The readers need a finished run first,
 * as the child writes both files.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/ChildProcess.h"

namespace {

namespace fs = std::filesystem;

class SpineRun : public ::testing::Test {
protected:
    SpineRun() {
        // mkdtemp overwrites the X's in place, hence the writable buffer. On failure it returns
        // null and dataDir stays empty, which the test checks before starting a child.
        std::string pattern = (fs::path(::testing::TempDir()) / "spine-XXXXXX").string();
        if (char* made = ::mkdtemp(pattern.data())) dataDir = made;
    }
    ~SpineRun() override {
        // The error_code overload reports failure without throwing, which matters in a destructor.
        std::error_code ignored;
        fs::remove_all(dataDir, ignored);
    }

    engine::testing::ChildResult Run(long frames) {
        return engine::testing::RunChild(SPINE_RUNNER, {"--headless", "--data-dir", dataDir.string(), "--frames", std::to_string(frames)});
    }

    // The saved level counter as the next start reads it.
    int SavedLevel() const {
        std::ifstream in(dataDir / "prefs.json");
        nlohmann::json prefs = nlohmann::json::parse(in);
        // The level is stored as a string holding JSON of its own, so it is parsed twice. A
        // missing key throws instead of passing for a level.
        std::string wrapper = prefs.at("strings").at("level").get<std::string>();
        return nlohmann::json::parse(wrapper).at("m_Value").get<int>();
    }

    // Reads one JSON object per line; a missing file counts as 0.
    int CountAnalytics(const std::string& event) const {
        std::ifstream in(dataDir / "analytics.jsonl");
        int count = 0;
        for (std::string line; std::getline(in, line);)
            if (nlohmann::json::parse(line).value("event", "") == event) ++count;
        return count;
    }

    fs::path dataDir;
};

TEST_F(SpineRun, TheSavedLevelRisesAcrossTwoRunsAndEachRunReportsTheApplicationLoadedOnce) {
    ASSERT_FALSE(dataDir.empty());
    // A level is three phases of ten frames, plus a frame to start it: three levels in 110 frames.
    auto first = Run(110);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    int afterFirst = SavedLevel();
    // A level takes 3 x 10 + 1 = 31 frames: three end by frame 93 and a fourth would need 124, so
    // the counter goes from 1 to 4.
    EXPECT_EQ(afterFirst, 4) << first.output;
    EXPECT_EQ(CountAnalytics("trackAplicationLoaded"), 1);
    EXPECT_NE(first.output.find("Aplication loaded"), std::string::npos);

    auto second = Run(110);
    ASSERT_EQ(second.exitCode, 0) << second.output;
    // A run that ignored the save would end at 4 again, not 7.
    EXPECT_EQ(SavedLevel(), afterFirst + 3) << second.output;
    // The file keeps the first run's event, so the total is 2.
    EXPECT_EQ(CountAnalytics("trackAplicationLoaded"), 2);
    EXPECT_NE(second.output.find("Save:  v. "), std::string::npos);
}

} // namespace
