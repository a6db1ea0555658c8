/*
 * Runs the game's binary without a window and checks that a frame limit ends it with code 0, while
 * bad options and a malformed input script end it with code 2 and a message saying what was wrong.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "tests/support/ChildProcess.h"

using engine::testing::RunChild;

namespace {

TEST(HeadlessRun, RunsTheFramesItIsGivenAndExitsCleanly) {
    auto result = RunChild(TOYEGGS_BINARY, {"--headless", "--frames", "30"});
    EXPECT_EQ(result.exitCode, 0) << result.output;
}

TEST(HeadlessRun, BadOptionsAreRefusedWithUsage) {
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    // One case each for a value that is not a number, an option at the end with its value missing,
    // and an unknown option.
    const Case cases[] = {
        {{"--headless", "--frames", "many"}, "--frames takes a count of frames, not 'many'"},
        {{"--headless", "--seconds"}, "--seconds needs a value"},
        {{"--headless", "--bogus"}, "unknown option '--bogus'"},
    };
    for (const Case& c : cases) {
        auto result = RunChild(TOYEGGS_BINARY, c.arguments);
        EXPECT_EQ(result.exitCode, 2) << result.output;
        EXPECT_NE(result.output.find(c.message), std::string::npos) << result.output;
        EXPECT_NE(result.output.find("usage: toyeggs"), std::string::npos);
    }
}

TEST(HeadlessRun, MalformedInputScriptIsReportedWithItsLineAndNothingRuns) {
    std::string path = ::testing::TempDir() + "bad-input.txt";
    FILE* file = std::fopen(path.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fputs("0.1 down -1 10 10\n0.2 prss -1 10 10\n", file);
    std::fclose(file);
    auto result = RunChild(TOYEGGS_BINARY, {"--headless", "--frames", "5", "--input", path});
    EXPECT_EQ(result.exitCode, 2) << result.output;
    EXPECT_NE(result.output.find("bad-input.txt:2:"), std::string::npos) << result.output;
}

} // namespace
