/*
 * Tests the command line in three stages: parsing the arguments, the help text, and the check of
 * the files and folders that the options name. Parsing reports through an error string, while
 * PrepareFiles returns its problem as text. Both are compared with the whole expected message, so
 * a change of wording in the engine must be made here too. The file tests work on real files,
 * links and a FIFO in a temporary folder, and afterwards look at what the checks left behind.
 */
#include "engine/app/CommandLine.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "tests/engine/storage/StorageTestSupport.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Arguments = std::vector<std::string>;

// One argument list and the exact error it must give.
struct RefusedCase {
    Arguments arguments;
    std::string message;
};

TEST(CommandLineParse, RefusesWhatWouldRunForEverOrBeTakenSilently) {
    const RefusedCase cases[] = {
        // A float-to-integer cast out of range made these budgets endless.
        {{"--headless", "--seconds", "nan"}, "--seconds takes a number of seconds from 0 to 1000000000, not 'nan'"},
        {{"--headless", "--seconds", "inf"}, "--seconds takes a number of seconds from 0 to 1000000000, not 'inf'"},
        {{"--headless", "--seconds", "-inf"}, "--seconds takes a number of seconds from 0 to 1000000000, not '-inf'"},
        {{"--headless", "--seconds", "1e30"}, "--seconds takes a number of seconds from 0 to 1000000000, not '1e30'"},
        {{"--headless", "--seconds", "-1"}, "--seconds takes a number of seconds from 0 to 1000000000, not '-1'"},
        {{"--headless", "--seconds", "2s"}, "--seconds takes a number of seconds from 0 to 1000000000, not '2s'"},
        {{"--headless", "--frames", "-3"}, "--frames takes a count of frames, not '-3'"},
        {{"--headless", "--frames", "99999999999999999999"}, "--frames takes a count of frames, not '99999999999999999999'"},
        {{"--seed", "-1"}, "--seed takes a whole number, not '-1'"},
        // Two limits, or one limit twice: which one holds is not for the parser to guess.
        {{"--headless", "--frames", "3", "--seconds", "5"}, "--frames and --seconds both say when the run ends; give one of them"},
        {{"--headless", "--seconds", "5", "--frames", "3"}, "--frames and --seconds both say when the run ends; give one of them"},
        {{"--headless", "--frames", "3", "--frames", "5"}, "--frames is given twice"},
        {{"--headless", "--seconds", "1", "--seconds", "1"}, "--seconds is given twice"},
        {{"--data-dir", "a", "--data-dir", "b"}, "--data-dir is given twice"},
        {{"--screenshot", "a.png", "--screenshot", "b.png"}, "--screenshot is given twice"},
        {{"--headless", "--headless"}, "--headless is given twice"},
        {{"--offline", "--offline"}, "--offline is given twice"},
        // A missing value must not swallow the next option.
        {{"--input", "--headless"}, "--input needs a value"},
        {{"--data-dir", ""}, "--data-dir needs a value"},
        {{"--screenshot", ""}, "--screenshot needs a value"},
        {{"--config"}, "--config needs a value"},
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--headless", "stray"}, "unexpected argument 'stray'"},
    };
    for (const RefusedCase& c : cases) {
        // A fresh string for each case keeps the message of one case from passing for the next.
        // The parsed result is dropped, since a refused line is judged by its message alone.
        std::string error;
        CommandLine::Parse(c.arguments, error);
        EXPECT_EQ(error, c.message) << ::testing::PrintToString(c.arguments);
    }
}

// Gives every option but --frames and --help in one line, then tries those two separately, because
// --frames and --seconds exclude each other.
TEST(CommandLineParse, TakesEveryOptionOnce) {
    std::string error;
    CommandLine line = CommandLine::Parse({"--headless", "--seconds", "1.5", "--input", "in.txt", "--data-dir", "d",
                                           "--config", "c.json", "--seed", "7", "--screenshot", "s.png", "--offline"},
                                          error);
    EXPECT_EQ(error, "");
    EXPECT_TRUE(line.headless);
    EXPECT_TRUE(line.offline);
    EXPECT_EQ(line.seconds, 1.5);
    // A limit that was not given stays nullopt, which keeps it apart from a limit of 0.
    EXPECT_EQ(line.frames, std::nullopt);
    EXPECT_EQ(line.inputScript, "in.txt");
    EXPECT_EQ(line.dataDir, "d");
    EXPECT_EQ(line.configFile, "c.json");
    EXPECT_EQ(line.seed, 7u);
    EXPECT_EQ(line.screenshot, "s.png");

    // The window takes the run limits and the screenshot too.
    line = CommandLine::Parse({"--frames", "30", "--screenshot", "w.png"}, error);
    EXPECT_EQ(error, "");
    EXPECT_FALSE(line.headless);
    EXPECT_FALSE(line.offline);
    EXPECT_EQ(line.frames, 30);
    // The upper bound itself is accepted: 1000000000 parses to 1e9, while the refused cases above
    // go past it with 1e30.
    EXPECT_EQ(CommandLine::Parse({"--seconds", "1000000000"}, error).seconds, 1e9);
    EXPECT_EQ(error, "");
    EXPECT_TRUE(CommandLine::Parse({"-h"}, error).help);
}

TEST(CommandLineHelp, SaysWhatEachOptionDoesAndItsDefault) {
    std::string help = CommandLine::Help();
    // Searching backwards from position 0 can match at position 0 alone, so this says that the
    // help begins with the usage text.
    EXPECT_EQ(help.rfind(CommandLine::Usage(), 0), 0u) << help;
    for (const char* option : {"--headless", "--frames N", "--seconds S", "--input SCRIPT", "--data-dir DIR", "--config FILE",
                               "--seed N", "--screenshot FILE", "--offline", "-h, --help"}) {
        // The two leading spaces look for the option at the indent of its own entry, not just for
        // its name somewhere in a sentence.
        size_t at = help.find(std::string("  ") + option);
        // A fatal check, because the position is used for substr below, which throws when the
        // start is past the end.
        ASSERT_NE(at, std::string::npos) << option << "\n" << help;
        // Each option's entry (up to the next one) names its default, --help aside.
        size_t next = help.find("\n  -", at + 1);
        // The entry stops before the next line that starts with two spaces and a dash. The last
        // entry has no such line after it, so it runs to the end of the help.
        std::string entry = help.substr(at, next == std::string::npos ? std::string::npos : next - at);
        if (std::string(option) != "-h, --help") {
            EXPECT_NE(entry.find("default"), std::string::npos) << entry;
        }
    }
    EXPECT_NE(help.find("Exit codes"), std::string::npos);
}

// The files and folders the options name, checked before anything runs.
class CommandLineFiles : public ::testing::Test {
protected:
    // Starts from a default headless command line, lets the case change the one field it is about,
    // and returns what PrepareFiles says of it.
    std::string Problem(std::function<void(CommandLine&)> set) {
        CommandLine line;
        line.headless = true;
        set(line);
        return line.PrepareFiles();
    }
    // Builds the path as the expected messages show it, since the temporary folder is known only
    // at run time.
    std::string At(const std::string& name) const { return (folder / name).string(); }

    testing::TempFolder folder;
};

// `set` receives the temporary folder as its second argument, so the lambdas in the table need no
// captures.
struct FileCase {
    std::string name;
    std::function<void(CommandLine&, const fs::path&)> set;
    std::string problem;  // empty: accepted
};

// Covers each file option with paths of the wrong kind and with acceptable ones, then checks that
// the refused paths were neither created nor replaced.
TEST_F(CommandLineFiles, RefusesWhatCannotBeReadOrWrittenAndLeavesItAlone) {
    testing::WriteWholeFile(folder / "file", "a file");
    testing::WriteWholeFile(folder / "old.png", "old");
    fs::create_directory(folder / "dir");
    // Opening a FIFO for reading normally blocks until a writer comes, so a check that opened the
    // path before looking at its type could hang here.
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    // Links are judged by what they point to: the one to the FIFO is refused and the one to
    // old.png accepted. The refusal names the link, as the user typed it, and not its target.
    fs::create_symlink(folder / "fifo", folder / "to-fifo");
    fs::create_symlink(folder / "old.png", folder / "to-old.png");

    // The cases share one folder and run in this order, so what one creates is there for those
    // after it.
    const FileCase cases[] = {
        {"data folder is a file", [](CommandLine& l, const fs::path& f) { l.dataDir = (f / "file").string(); },
         "--data-dir: " + At("file") + " exists and is not a folder"},
        {"data folder inside a file", [](CommandLine& l, const fs::path& f) { l.dataDir = (f / "file" / "sub").string(); },
         "--data-dir: cannot create folder " + At("file/sub") + ": Not a directory"},
        {"missing data folder is made", [](CommandLine& l, const fs::path& f) { l.dataDir = (f / "new" / "data").string(); }, ""},
        {"missing config", [](CommandLine& l, const fs::path& f) { l.configFile = (f / "none.json").string(); },
         "--config: cannot read " + At("none.json") + ": No such file or directory"},
        {"config is a folder", [](CommandLine& l, const fs::path& f) { l.configFile = (f / "dir").string(); },
         "--config: cannot read " + At("dir") + ": not a regular file"},
        {"config is a FIFO", [](CommandLine& l, const fs::path& f) { l.configFile = (f / "fifo").string(); },
         "--config: cannot read " + At("fifo") + ": not a regular file"},
        {"config is a file", [](CommandLine& l, const fs::path& f) { l.configFile = (f / "file").string(); }, ""},
        {"missing input script", [](CommandLine& l, const fs::path& f) { l.inputScript = (f / "none.txt").string(); },
         "--input: cannot read " + At("none.txt") + ": No such file or directory"},
        {"screenshot in a missing folder", [](CommandLine& l, const fs::path& f) { l.screenshot = (f / "no" / "s.png").string(); },
         "--screenshot: the folder " + At("no") + " does not exist"},
        {"screenshot inside a file", [](CommandLine& l, const fs::path& f) { l.screenshot = (f / "file" / "s.png").string(); },
         "--screenshot: " + At("file") + " is not a folder"},
        {"screenshot over a FIFO", [](CommandLine& l, const fs::path& f) { l.screenshot = (f / "fifo").string(); },
         "--screenshot: " + At("fifo") + " is not a regular file"},
        {"screenshot over a link to a FIFO", [](CommandLine& l, const fs::path& f) { l.screenshot = (f / "to-fifo").string(); },
         "--screenshot: " + At("to-fifo") + " is not a regular file"},
        {"screenshot over a folder", [](CommandLine& l, const fs::path& f) { l.screenshot = (f / "dir").string(); },
         "--screenshot: " + At("dir") + " is not a regular file"},
        {"screenshot over a device", [](CommandLine& l, const fs::path&) { l.screenshot = "/dev/null"; },
         "--screenshot: /dev/null is not a regular file"},
        {"screenshot over a file", [](CommandLine& l, const fs::path& f) { l.screenshot = (f / "old.png").string(); }, ""},
        {"screenshot over a link to a file", [](CommandLine& l, const fs::path& f) { l.screenshot = (f / "to-old.png").string(); }, ""},
        {"new screenshot", [](CommandLine& l, const fs::path& f) { l.screenshot = (f / "new.png").string(); }, ""},
        {"screenshot in the working folder", [](CommandLine& l, const fs::path&) { l.screenshot = "new-here.png"; }, ""},
    };
    for (const FileCase& c : cases) {
        EXPECT_EQ(Problem([&](CommandLine& l) { c.set(l, folder.path()); }), c.problem) << c.name;
    }
    // An absent data folder is created with its parents, here both `new` and `new/data`; an absent
    // screenshot folder is refused and not created.
    EXPECT_TRUE(fs::is_directory(folder / "new" / "data"));
    EXPECT_FALSE(fs::exists(folder / "no"));
    EXPECT_FALSE(fs::exists(folder / "new.png")) << "a check writes nothing";
    // A bare file name has no folder part and so means the working folder, which is outside the
    // temporary one.
    EXPECT_FALSE(fs::exists("new-here.png"));
    struct stat info {};
    // lstat does not follow links, so this sees the entry itself and would notice a FIFO that had
    // been replaced by a file or a link.
    ASSERT_EQ(::lstat((folder / "fifo").c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    // This file was offered as a data folder, as a parent folder and as a config, and must still
    // hold its first text.
    EXPECT_EQ(testing::ReadWholeFile(folder / "file"), "a file");
}

} // namespace
} // namespace engine
