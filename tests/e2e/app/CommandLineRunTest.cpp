/*
 * Starts the game's binary as a child process and judges its command line by exit code, output and
 * the files left behind. Code 0 stands for a finished run or the help, 2 for refused options or
 * files, and 3 for a window that has no display. Paths handed to the child lie in a temporary
 * folder that belongs to the running test.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>

#include "tests/engine/storage/StorageTestSupport.h"
#include "tests/support/ChildProcess.h"

namespace {

namespace fs = std::filesystem;
using engine::testing::RunningChild;
using engine::testing::TempFolder;

// Long enough for a slow start on a loaded machine; a run that goes on for ever is cut here.
constexpr auto kPatience = std::chrono::seconds(30);
// Must match the text the game logs: the tests check only that it is absent, so a differing text
// here would go unnoticed.
constexpr const char* kStarted = "Moravel: desktop package started";

class CommandLineRun : public ::testing::Test {
protected:
    engine::testing::ChildResult Run(const std::vector<std::string>& arguments, const std::vector<std::string>& environment = {}) {
        return RunningChild(TOYEGGS_BINARY, arguments, environment).Finish(kPatience);
    }
    std::string At(const std::string& name) const { return (folder / name).string(); }

    // GoogleTest makes a new fixture object for each test, so no files carry over from one test to
    // the next.
    TempFolder folder;
};

// The message is written without the program's name; the check puts "toyeggs: " in front.
struct RefusedRun {
    std::vector<std::string> arguments;
    std::string message;
};

TEST_F(CommandLineRun, BadOptionsAndFilesAreRefusedWithExitTwoBeforeAnythingRuns) {
    engine::testing::WriteWholeFile(folder / "file", "a file");
    // Opening a FIFO for writing normally blocks until a reader comes, so a run that opened it
    // would hang and show up as timed out.
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    std::string data = At("data");
    // Common number parsers accept "nan" and "inf", so the range check has to turn them away; 1e30
    // is finite but above the limit. The file cases cover a file where a folder belongs, an
    // unreadable config, a FIFO, and a missing parent folder.
    const RefusedRun cases[] = {
        {{"--headless", "--seconds", "nan", "--data-dir", data}, "--seconds takes a number of seconds from 0 to 1000000000, not 'nan'"},
        {{"--headless", "--seconds", "inf", "--data-dir", data}, "--seconds takes a number of seconds from 0 to 1000000000, not 'inf'"},
        {{"--headless", "--seconds", "1e30", "--data-dir", data}, "--seconds takes a number of seconds from 0 to 1000000000, not '1e30'"},
        {{"--headless", "--frames", "3", "--seconds", "5", "--data-dir", data}, "--frames and --seconds both say when the run ends"},
        {{"--headless", "--frames", "3", "--frames", "5", "--data-dir", data}, "--frames is given twice"},
        {{"--headless", "--frames", "3", "--data-dir", At("file")}, "--data-dir: " + At("file") + " exists and is not a folder"},
        {{"--headless", "--frames", "3", "--data-dir", data, "--config", At("none.json")},
         "--config: cannot read " + At("none.json") + ": No such file or directory"},
        {{"--headless", "--frames", "3", "--data-dir", data, "--screenshot", At("fifo")},
         "--screenshot: " + At("fifo") + " is not a regular file"},
        {{"--headless", "--frames", "3", "--data-dir", data, "--screenshot", At("no/such/shot.png")},
         "--screenshot: the folder " + At("no/such") + " does not exist"},
    };
    for (const RefusedRun& c : cases) {
        auto result = Run(c.arguments);
        // Shown with each failure, since all cases share the same checks.
        std::string shown = ::testing::PrintToString(c.arguments) + "\n" + result.output;
        EXPECT_FALSE(result.timedOut) << shown;
        EXPECT_EQ(result.exitCode, 2) << shown;
        EXPECT_NE(result.output.find("toyeggs: " + c.message), std::string::npos) << shown;
        EXPECT_EQ(result.output.find(kStarted), std::string::npos) << "nothing runs\n" << shown;
    }
    struct stat info {};
    // lstat looks at the entry itself, so a screenshot written over the FIFO's name as a regular
    // file would be noticed.
    ASSERT_EQ(::lstat((folder / "fifo").c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode)) << "the FIFO is still there";
    // The missing folder of the screenshot path must not have been created on the way to refusing
    // it.
    EXPECT_FALSE(fs::exists(folder / "no"));
    EXPECT_EQ(engine::testing::ReadWholeFile(folder / "file"), "a file");
}

TEST_F(CommandLineRun, HelpSaysWhatEachOptionDoes) {
    auto result = Run({"--help"});
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("  --data-dir DIR"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("default"), std::string::npos) << result.output;
}

TEST_F(CommandLineRun, SecondsEndAHeadlessRun) {
    auto result = Run({"--headless", "--seconds", "0.5", "--data-dir", At("data")});
    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitCode, 0) << result.output;
}

// SDL falls back to its offscreen driver when it finds no display, and the window then ran
// unseen for ever.
TEST_F(CommandLineRun, AWindowWithNoDisplayIsAnErrorNotAnInvisibleRun) {
    const std::vector<std::string> environments[] = {
        {"SDL_VIDEODRIVER=offscreen"},
        {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"},
    };
    // The first environment names the offscreen driver outright, the second lists variables by
    // name with no value. Both must end in the same error, with a code of its own that differs
    // from bad options.
    for (const auto& environment : environments) {
        auto result = Run({"--data-dir", At("data")}, environment);
        std::string shown = ::testing::PrintToString(environment) + "\n" + result.output;
        EXPECT_FALSE(result.timedOut) << shown;
        EXPECT_EQ(result.exitCode, 3) << shown;
        EXPECT_NE(result.output.find("Cannot draw the game: no display to open the window on"), std::string::npos) << shown;
        EXPECT_EQ(result.output.find(kStarted), std::string::npos) << shown;
    }
}

} // namespace
