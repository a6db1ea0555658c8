#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/ChoiceDrags.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/LevelDrags.h"
#include "tests/support/ScriptLines.h"
#include "tests/support/ShotRun.h"

namespace {

using engine::testing::AppendTap;
using engine::testing::ScreenPoint;

// The capsule's hold, once the loader has started the level.
constexpr double kHold = 2.35;
// From the tap: the flight half way.
constexpr double kMidFlight = 0.8;
// From the tap at the fiftieth level: the keeper screen's button up; from its accept, mid-wipe.
constexpr double kKeeperUp = 5.4, kMidWipe = 1.3;
constexpr ScreenPoint kKeeperAccept{270, 675};

void Click(std::string& script, double time, ScreenPoint at) { AppendTap(script, time, at, -1); }

// The finish of the toys played by mouse on the main scene, each level's set chosen as the
// choice would, photographed at its moments.
class FinishShotTest : public engine::testing::ShotRun {
protected:
    // Level `level` from its capsule to the finish screen; the time it settles there.
    static double ToFinish(std::string& script, int level) {
        return engine::testing::ToyDrags(script, kHold, level) + engine::testing::kFinishSettled;
    }

    engine::ImageData Shoot(engine::testing::HeadlessGame& game, double seconds, const std::string& script,
                            const std::string& name, std::vector<std::string> more = {}) {
        const std::string shot = Path(name);
        std::vector<std::string> arguments{"--seconds", std::to_string(seconds), "--screenshot", shot};
        arguments.insert(arguments.end(), more.begin(), more.end());
        const auto result = game.Run(arguments, script);
        output_ = result.output;
        EXPECT_EQ(result.exitCode, 0) << result.output;
        EXPECT_EQ(result.output.find("[Error]"), std::string::npos) << result.output;
        return engine::testing::ReadShot(shot);
    }

    // A picture with a toy, screens and shelves shows many colours; a blank or failed one few.
    static void ExpectAPicture(const engine::ImageData& image, const std::string& what) {
        ASSERT_EQ(image.width, 540) << what;
        ASSERT_EQ(image.height, 960) << what;
        EXPECT_GT(engine::testing::SampledColours(image), 200u) << what;
    }

    // A player who has restarted since the first keeper was saved: the next one is made.
    static void StartAtTheFiftiethLevel(engine::testing::HeadlessGame& game) {
        game.Save("level", 3);
        game.Save("levelPhase", 50);
        game.Save("shelfKeepers", nlohmann::json::array({{{"name", "ShelfKeeper"}}}));
    }

    std::string LinearConfig(engine::testing::HeadlessGame& game) const {
        const auto file = game.dataDir() / "linear.json";
        std::ofstream(file) << R"({"gameConfig":{"completeFullKeeper":1}})";
        return file.string();
    }
};

TEST_F(FinishShotTest, TheToyOverItsScreenInFlightAndOnItsShelf) {
    std::string script;
    const double settled = ToFinish(script, 1);
    engine::testing::HeadlessGame finish{FINISH_SHOT_RUNNER};
    ExpectAPicture(Shoot(finish, settled, script, "finish.png"), "the toy over the finish screen");
    EXPECT_NE(output_.find("final chunk start"), std::string::npos) << output_;

    Click(script, settled, engine::testing::kFinishTap);
    engine::testing::HeadlessGame flight{FINISH_SHOT_RUNNER};
    ExpectAPicture(Shoot(flight, settled + kMidFlight, script, "flight.png"), "mid-flight");
    engine::testing::HeadlessGame landed{FINISH_SHOT_RUNNER};
    ExpectAPicture(Shoot(landed, settled + engine::testing::kShelvesUp, script, "landed.png"), "on its shelf");
    EXPECT_NE(output_.find("Heroes_Heroes_Captain, 0"), std::string::npos) << "the landing report: " << output_;
}

// The first level played through, then the second after a restart: its shelves show the first
// toy with the stickers baked on it.
TEST_F(FinishShotTest, AfterARestartTheShelvesShowTheEarlierToyWithItsStickers) {
    engine::testing::HeadlessGame game{FINISH_SHOT_RUNNER};
    std::string first;
    const double settled = ToFinish(first, 1);
    Click(first, settled, engine::testing::kFinishTap);
    Click(first, settled + engine::testing::kShelvesUp, engine::testing::kShelvesAccept);
    Click(first, settled + engine::testing::kShelvesUp + engine::testing::kProgressUp, engine::testing::kFinishTap);
    const auto played = game.Run({"--seconds", std::to_string(settled + engine::testing::kShelvesUp + engine::testing::kProgressUp + 0.5)}, first);
    ASSERT_EQ(played.exitCode, 0) << played.output;
    ASSERT_EQ(game.Saved("level"), 2) << played.output;
    ASSERT_EQ(game.SavedValue("savedStickers").size(), 3u);

    std::string second;
    const double secondSettled = ToFinish(second, 2);
    Click(second, secondSettled, engine::testing::kFinishTap);
    ExpectAPicture(Shoot(game, secondSettled + engine::testing::kShelvesUp, second, "stickered.png"), "shelves with baked stickers");
    EXPECT_NE(output_.find("Mages_Mages_Violet, 0"), std::string::npos) << output_;
}

// At the fiftieth level of the full-keeper rhythm the next keeper's screen shows, and its accept
// wipes the room over to the new keeper's.
TEST_F(FinishShotTest, TheFiftiethLevelOpensTheNextKeeperAndWipesToItsRoom) {
    std::string script;
    const double settled = ToFinish(script, 3);
    Click(script, settled, engine::testing::kFinishTap);
    engine::testing::HeadlessGame keeper{FINISH_SHOT_RUNNER};
    StartAtTheFiftiethLevel(keeper);
    ExpectAPicture(Shoot(keeper, settled + kKeeperUp, script, "keeper.png", {"--config", LinearConfig(keeper)}), "keeper screen");
    EXPECT_EQ(keeper.SavedValue("shelfKeepers").size(), 2u) << "saved as its screen shows";

    Click(script, settled + kKeeperUp, kKeeperAccept);
    engine::testing::HeadlessGame wipe{FINISH_SHOT_RUNNER};
    StartAtTheFiftiethLevel(wipe);
    ExpectAPicture(Shoot(wipe, settled + kKeeperUp + kMidWipe, script, "wipe.png", {"--config", LinearConfig(wipe)}), "mid-wipe");
    EXPECT_EQ(wipe.Saved("activeSetRoom"), 1);
}

} // namespace
