#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

#include "tests/e2e/app/VirtualDisplay.h"
#include "tests/engine/storage/StorageTestSupport.h"
#include "tests/support/ChildProcess.h"

namespace {

namespace fs = std::filesystem;
using engine::testing::RunningChild;

constexpr auto kPatience = std::chrono::seconds(30);

struct Mode {
    std::string name;
    bool window;
    bool screenshot;
};

// SDL's offscreen driver took SIGINT and SIGTERM for itself and the headless loop never looked,
// so a headless run with a screenshot could not be stopped; each mode now ends after the frame
// in progress, takes everything down and exits with 128 + the signal.
TEST(QuitSignal, EndsEveryModePromptlyAndCleanly) {
    engine::testing::VirtualDisplay display;
    const Mode modes[] = {
        {"headless", false, false},
        {"headless with a screenshot", false, true},
        {"window", true, false},
        {"window with a screenshot", true, true},
    };
    for (const Mode& mode : modes) {
        if (mode.window && display.display().empty()) {
            ADD_FAILURE() << "no Xvfb for the window runs (scripts/install-deps installs it)";
            continue;
        }
        for (int signal : {SIGTERM, SIGINT}) {
            engine::testing::TempFolder folder;
            std::vector<std::string> arguments = {"--data-dir", (folder / "data").string()};
            if (!mode.window) arguments.push_back("--headless");
            if (mode.screenshot) arguments.insert(arguments.end(), {"--screenshot", (folder / "shot.png").string()});
            RunningChild child(TOYEGGS_BINARY, arguments, mode.window ? display.Environment() : std::vector<std::string>{});
            std::string name = mode.name + ", signal " + std::to_string(signal);
            // Logged from the game's first frames: a slow start-up cannot leave the screenshot without a frame.
            ASSERT_TRUE(child.WaitForOutput("[GameInit] Moravel loaded", kPatience)) << name << "\n" << child.output();
            auto signalled = std::chrono::steady_clock::now();
            child.Signal(signal);
            auto result = child.Finish(kPatience);
            auto took = std::chrono::steady_clock::now() - signalled;
            EXPECT_FALSE(result.timedOut) << name << "\n" << result.output;
            EXPECT_EQ(result.signal, 0) << name << ": killed, not ended\n" << result.output;
            EXPECT_EQ(result.exitCode, 128 + signal) << name << "\n" << result.output;
            EXPECT_LT(took, std::chrono::seconds(5)) << name;
            EXPECT_NE(result.output.find(std::string("Quitting on ") + (signal == SIGTERM ? "SIGTERM" : "SIGINT")),
                      std::string::npos)
                << name << "\n" << result.output;
            if (mode.screenshot) {
                EXPECT_TRUE(fs::exists(folder / "shot.png")) << name << ": the last frame is kept";
            }
        }
    }
}

} // namespace
