#include <gtest/gtest.h>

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

} // namespace
