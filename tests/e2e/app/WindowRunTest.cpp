/*
 * Runs the game in a real window on a virtual display, once with a frame limit and once with a
 * time limit, and then reads the size of the screenshot from the PNG's header.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/e2e/app/VirtualDisplay.h"
#include "tests/engine/storage/StorageTestSupport.h"
#include "tests/support/ChildProcess.h"

namespace {

using engine::testing::RunningChild;

uint32_t BigEndian(const std::string& bytes, size_t at) {
    uint32_t value = 0;
    // The cast keeps high bytes positive: 00 00 03 C0 gives 960, whereas a signed C0 would
    // overwrite the 03 with ones.
    for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

// --frames, --seconds and --screenshot were taken only headless; in a window they were ignored
// and the window stayed open for ever.
TEST(WindowRun, EndsAtItsLimitAndPhotographsItsLastFrame) {
    engine::testing::VirtualDisplay display;
    ASSERT_FALSE(display.display().empty()) << "no Xvfb for the window runs (scripts/install-deps installs it)";
    engine::testing::TempFolder folder;
    std::string shot = (folder / "window.png").string();
    const std::vector<std::string> runs[] = {
        {"--frames", "20", "--screenshot", shot},
        {"--seconds", "0.5"},
    };
    for (const auto& arguments : runs) {
        std::vector<std::string> withData = arguments;
        withData.insert(withData.end(), {"--data-dir", (folder / "data").string()});
        auto result = RunningChild(TOYEGGS_BINARY, withData, display.Environment()).Finish(std::chrono::seconds(60));
        std::string shown = ::testing::PrintToString(arguments) + "\n" + result.output;
        EXPECT_FALSE(result.timedOut) << shown;
        EXPECT_EQ(result.exitCode, 0) << shown;
        // The run must end by its own limit, not through a quit signal.
        EXPECT_EQ(result.output.find("Quitting on"), std::string::npos) << shown;
    }
    std::string png = engine::testing::ReadWholeFile(shot);
    // The 8-byte signature, the chunk length and the chunk type put the width at byte 16 and the
    // height at 20, so 24 bytes are needed.
    ASSERT_GE(png.size(), 24u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    EXPECT_EQ(BigEndian(png, 16), 540u);
    EXPECT_EQ(BigEndian(png, 20), 960u);
}

} // namespace
