/*
 * Checks that appended lines reach a file in order through the shared FileWriter, and that a path
 * holding something other than a regular file is refused. The tests append, flush the shared
 * writer and then look at the file, the captured log and failed(). The flush has to come before
 * those looks, because the writing happens on another thread.
 */
#include "engine/storage/AppendFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "engine/storage/FileWriter.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::LogCapture;
using testing::ReadWholeFile;
using testing::TempFolder;
using testing::WriteWholeFile;

class AppendFileTest : public ::testing::Test {
protected:
    TempFolder folder;
    LogCapture log;
};

// Waits for the writer that AppendFile hands its lines to. Reading a file or the log without it
// would race with the writer's thread.
void Flush() { FileWriter::Shared().Flush(); }

TEST_F(AppendFileTest, AppendsLinesToANewOrExistingFile) {
    AppendFile fresh("Analytics", folder / "new.jsonl");
    fresh.Append("one\n");
    fresh.Append("two\n");
    Flush();
    fresh.Append("three\n");
    Flush();
    EXPECT_EQ(ReadWholeFile(folder / "new.jsonl"), "one\ntwo\nthree\n");

    // Content from before the AppendFile existed must stay in front of the new line, so the file
    // may not be truncated on opening.
    WriteWholeFile(folder / "old.jsonl", "kept\n");
    AppendFile old("Analytics", folder / "old.jsonl");
    old.Append("added\n");
    Flush();
    EXPECT_EQ(ReadWholeFile(folder / "old.jsonl"), "kept\nadded\n");
    EXPECT_FALSE(fresh.failed());
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

// The frame asks and goes on: the lines land on the writer's thread, in order, even from a file
// gone before its turn came.
TEST_F(AppendFileTest, LinesLandInOrderAfterTheFileObjectIsGone) {
    {
        AppendFile gone("Analytics", folder / "late.jsonl");
        for (int i = 0; i < 100; ++i) gone.Append(std::to_string(i) + "\n");
    }
    // The AppendFile is already destroyed here, so the queued lines must not depend on it.
    Flush();
    std::string expected;
    for (int i = 0; i < 100; ++i) expected += std::to_string(i) + "\n";
    EXPECT_EQ(ReadWholeFile(folder / "late.jsonl"), expected);
}

struct PlantedCase {
    std::string name;
    // Puts the obstacle at the file's path; the folder is passed for links that need a target. It
    // returns void, which ASSERT_EQ needs inside a lambda.
    std::function<void(const fs::path& file, const fs::path& folder)> plant;
    std::string reason;
};

// What may sit under the file's name: the append neither blocks on it nor writes through it,
// and its first refusal is the only error.
TEST_F(AppendFileTest, RefusesAnythingButARegularFileOnceAndWithoutBlocking) {
    WriteWholeFile(folder / "target", "target\n");
    const PlantedCase cases[] = {
        {"a link to a file", [](const fs::path& file, const fs::path& f) { fs::create_symlink(f / "target", file); },
         "it is a symbolic link"},
        {"a dangling link", [](const fs::path& file, const fs::path& f) { fs::create_symlink(f / "nothing", file); },
         "it is a symbolic link"},
        // Opening a FIFO for writing with no reader blocks for ever unless asked not to.
        {"a FIFO nobody reads", [](const fs::path& file, const fs::path&) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
         "No such device or address"},
        {"a folder", [](const fs::path& file, const fs::path&) { fs::create_directory(file); }, "Is a directory"},
    };
    for (const PlantedCase& c : cases) {
        log.Clear();
        // The reference points into the array, so the subtraction gives the index: planted-0 to
        // planted-3. Iterating over copies would break it.
        fs::path file = folder / ("planted-" + std::to_string(&c - cases));
        c.plant(file, folder.path());
        AppendFile append("Analytics", file);
        append.Append("line\n");
        Flush();
        // A second try after the refusal has been handled; it must be dropped without a second
        // error.
        append.Append("line\n");
        Flush();
        auto errors = log.Texts(LogLevel::Error);
        // Must stop the test when the list is empty, since the next check reads its first entry.
        ASSERT_EQ(errors.size(), 1u) << c.name;
        EXPECT_EQ(errors[0], "Analytics: could not append to " + file.string() + ": " + c.reason +
                                 "; nothing more is written there")
            << c.name;
        EXPECT_TRUE(append.failed());
    }
    // Neither link was followed: the target has no added line, and the dangling link's target was
    // not created.
    EXPECT_EQ(ReadWholeFile(folder / "target"), "target\n");
    EXPECT_FALSE(fs::exists(folder / "nothing"));
}

TEST_F(AppendFileTest, AReadFifoIsNotWrittenInto) {
    fs::path file = folder / "fifo";
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    // O_NONBLOCK lets the read end open with no writer present. With a reader there, opening the
    // FIFO for writing succeeds, so unlike the unread FIFO above this one has to be refused by its
    // file type.
    int reader = ::open(file.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    AppendFile append("Analytics", file);
    append.Append("line\n");
    Flush();
    EXPECT_TRUE(append.failed());
    char buffer[16];
    // A read of 0 means no data and no open write end; a writer still holding the FIFO would give
    // -1 with EAGAIN instead.
    EXPECT_EQ(::read(reader, buffer, sizeof buffer), 0) << "nothing reached the reader";
    ::close(reader);
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_NE(log.Texts(LogLevel::Error)[0].find(": not a regular file;"), std::string::npos);
}

} // namespace
} // namespace engine
