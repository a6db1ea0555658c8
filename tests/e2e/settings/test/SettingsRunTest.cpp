/*
 * Starts two headless programs, the shipped game and a runner whose scene carries a probe, and
 * judges them from outside by exit code, log text, the saved prefs.json and one screenshot. Input
 * comes as timed touch scripts joined from short tap strings. Each program has a data folder of
 * its own, so settings pass from the game to the probe only when a test copies the file across.
 * The tests cover saved and default switches, the debug panel's restart, and the save keeper's
 * look.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <vector>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/math/Color.h"
#include "engine/render/ImageData.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/ShotRun.h"

namespace {

// Where a 540x960 screen shows them (the canvas is 1080x1920 at half scale).
constexpr const char* kOpenSettings = "2.00 down -1 487 52\n2.05 up -1 487 52\n";
// Further taps are appended after this string or the one above, so their times have to be later
// than 2.05.
constexpr const char* kOpenDebug = "2.00 down -1 45 932\n2.05 up -1 45 932\n";

// The search resumes one character after each match, so overlapping matches count too: "aa" is
// found twice in "aaa".
int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// The shipped game, then the probed scene on the same data folder: what the first run saved
// is what the second one sets up with.
class SettingsRunTest : public ::testing::Test {
protected:
    // Returns the stored text undecoded, which for the settings is itself a JSON document. A
    // missing file, "strings" object or key all give "", while a file that is not valid JSON
    // throws and fails the test.
    std::string Saved(const std::string& key) const {
        std::ifstream in(game.dataDir() / "prefs.json");
        if (!in) return "";
        return nlohmann::json::parse(in).value("strings", nlohmann::json::object()).value(key, "");
    }

    // GoogleTest builds a new fixture for each test, so no test inherits another's saves. The two
    // folders must differ, because copy_file throws when its target already exists; for the same
    // reason the probe may not save before the copy.
    engine::testing::HeadlessGame game{TOYEGGS_BINARY};
    engine::testing::HeadlessGame probe{SETTINGS_PROBE_RUNNER};
};

// One tap flips a switch, and a fresh player starts with sound on, music on and vibration off, so
// the three taps must leave off, off and on.
TEST_F(SettingsRunTest, SwitchesTurnedByTouchAreSavedAndTheNextRunStartsWithThem) {
    std::string taps = std::string(kOpenSettings) + "2.60 down -1 395 370\n2.65 up -1 395 370\n"  // sound
                                                    "2.90 down -1 395 465\n2.95 up -1 395 465\n"  // music
                                                    "3.20 down -1 395 560\n3.25 up -1 395 560\n"; // vibration
    // The frame count has to carry the run past the last release at 3.25 s, or the vibration
    // switch is never turned.
    auto first = game.Run({"--frames", "240"}, taps);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_EQ(first.output.find("[Error]"), std::string::npos) << first.output;
    // One line per tap: a missed tap would give 2, and a tap taken twice or a save at start-up
    // would give 4.
    EXPECT_EQ(Count(first.output, "settings = PlayerData.Settings"), 3) << first.output;
    // An exact text comparison, so the order of the fields matters as well as their values. The
    // version is the one this test is built with, which must equal the game's.
    EXPECT_EQ(Saved("settings"), "{\"m_Version\":\"" + engine::Application::version() +
                                     "\",\"m_Value\":{\"isSoundEnable\":false,\"isMusicEnable\":false,"
                                     "\"isVibrationEnable\":true}}");

    // The probe reads the same folder.
    std::filesystem::copy_file(game.dataDir() / "prefs.json", probe.dataDir() / "prefs.json");
    // Only the opening tap is sent. The probe reports a switch after it has been visible for 0.1
    // s, so the panel must be open and the run must last beyond that.
    auto second = probe.Run({"--frames", "150"}, kOpenSettings);
    ASSERT_EQ(second.exitCode, 0) << second.output;
    // The probe logs this from its OnStart, before the panel is opened, so it shows that start-up
    // itself applied the saved music setting.
    EXPECT_NE(second.output.find("Probe: music group at -80 dB"), std::string::npos) << second.output;
    EXPECT_NE(second.output.find("Probe: sound switch drawn off"), std::string::npos) << second.output;
    EXPECT_NE(second.output.find("Probe: music switch drawn off"), std::string::npos) << second.output;
    EXPECT_NE(second.output.find("Probe: vibration switch drawn on"), std::string::npos) << second.output;
}

// With no prefs.json in the folder the built-in defaults apply. The test above relies on the same
// starting positions.
TEST_F(SettingsRunTest, AFreshPlayerHearsMusicAndSeesTheDefaultSwitches) {
    auto run = probe.Run({"--frames", "150"}, kOpenSettings);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The "at " in front of the 0 keeps this from matching a muted "at -80 dB".
    EXPECT_NE(run.output.find("Probe: music group at 0 dB"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Probe: sound switch drawn on"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Probe: music switch drawn on"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Probe: vibration switch drawn off"), std::string::npos) << run.output;
}

// One position of the debug panel's switch, with the piece of the probe's log line expected after
// the restart.
struct DebugCase {
    const char* name;
    bool hideUI;
    const char* infoPanel;
};

// TEST_P needs a fixture that is also a WithParamInterface; deriving from SettingsRunTest brings
// in the probe and its folder.
class DebugRunTest : public SettingsRunTest, public ::testing::WithParamInterface<DebugCase> {};

// Accepting reloads the first scene in the same process: start-up runs again, and the first
// step's HUD comes back with its info panel kept out of sight only when the switch says so.
TEST_P(DebugRunTest, AcceptingThePanelStartsTheGameAgainInTheSameProcess) {
    // The switch has to be tapped before accept, since accept at 2.80 reloads the scene. With
    // hideUI false that tap is left out and the switch keeps its default.
    std::string taps = std::string(kOpenDebug) + (GetParam().hideUI ? "2.40 down -1 77 408\n2.45 up -1 77 408\n" : "") +
                       "2.80 down -1 270 645\n2.85 up -1 270 645\n"; // accept
    // Long enough for the restart after 2.85 s, the second start-up and the full second the probe
    // waits once the HUD is up.
    auto run = probe.Run({"--frames", "420"}, taps);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("[Error]"), std::string::npos) << run.output;
    // Two means one start-up per scene build: 1 would mean accept did not reload, 3 that it
    // reloaded twice.
    EXPECT_EQ(Count(run.output, "[GameInit] Stickers initialized [Elapsed: "), 2) << run.output;
    EXPECT_EQ(Count(run.output, "[GameInit] Finish [Elapsed: "), 2) << run.output;
    // Keeps only the log from the last start-up on, so a panel line reported by the first scene
    // cannot satisfy the check.
    std::string secondStart = run.output.substr(run.output.rfind("[GameInit] Finish"));
    EXPECT_NE(secondStart.find(GetParam().infoPanel), std::string::npos) << run.output;
}

// The first fragment stops at "active", so either yes or no passes and scale 0 alone decides; the
// second asks for scale 1 and an active panel. The lambda makes the case's name the test's suffix.
INSTANTIATE_TEST_SUITE_P(Switch, DebugRunTest,
                         ::testing::Values(DebugCase{"HideUiOn", true, "Probe: info panel at scale 0, active"},
                                           DebugCase{"HideUiOff", false, "Probe: info panel at scale 1, active yes"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The keeper never shows in the game (its Show does nothing), so it is looked at on its own.
TEST_F(SettingsRunTest, TheKeeperDrawsItsListWithAnEntryPerSave) {
    std::string shot = (probe.dataDir() / "keeper.png").string();
    // The runner takes --keeper out of the arguments before the engine sees them, and then builds
    // the keeper scene in place of the probed one.
    auto run = probe.Run({"--keeper", "--frames", "5", "--screenshot", shot});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("[Error]"), std::string::npos) << run.output;
    engine::ImageData image = engine::testing::ReadShot(shot);
    ASSERT_TRUE(image.ok()) << image.error;
    auto near = [&](int x, int y, engine::Color expected) {
        return engine::testing::Distance(engine::testing::PixelAt(image, x, y), expected) < 0.06f;
    };
    EXPECT_TRUE(near(6, 6, {0.99f, 0.93f, 0.96f, 1})) << "the keeper's backdrop";
    EXPECT_TRUE(near(100, 75, {1.0f, 0.87f, 0.52f, 1})) << "the list card's band";
    // The products come to about 0.77 red and 0.69 green.
    EXPECT_TRUE(near(100, 203, {0.80f * 0.96f, 0.74f * 0.93f, 0.97f, 1})) << "the first entry's band";
}

} // namespace
