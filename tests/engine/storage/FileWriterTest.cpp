/*
 * Checks the order, replacement and failure handling of writes queued on FileWriter's own thread.
 * HoldWriter blocks that thread inside the first write's callback so that later writes pile up; a
 * test then sets release, flushes, and compares the recorded names and the files. Callbacks run on
 * the writer's thread, so their record is guarded by a mutex. Release must be set before Flush, or
 * both threads wait for ever.
 */
#include "engine/storage/FileWriter.h"

#include <future>
#include <mutex>
#include <string>
#include <vector>

#include "tests/engine/storage/StorageTestSupport.h"

namespace engine {
namespace {

using testing::LogCapture;
using testing::ReadWholeFile;
using testing::TempFolder;

std::vector<uint8_t> BytesOf(const std::string& text) { return {text.begin(), text.end()}; }

class FileWriterTest : public ::testing::Test {
protected:
    // The writer held inside a first write until `release` is set, so what follows queues up.
    void HoldWriter() {
        // Can be used once per test, since a promise hands out its future a single time.
        writer.Write(folder / "first", BytesOf("first"), [this](bool) {
            Landed("first");
            release.get_future().wait();
        });
    }

    // The name is copied into the callback, which runs after this call has returned; a write that
    // failed is recorded as "name failed".
    FileWriter::Done Record(std::string name) {
        return [this, name](bool written) { Landed(name + (written ? "" : " failed")); };
    }

    void Landed(const std::string& name) {
        std::lock_guard lock(mutex);
        landed.push_back(name);
    }

    TempFolder folder;
    LogCapture log;
    std::promise<void> release;
    std::mutex mutex;
    std::vector<std::string> landed;
    // Declared last so that it is destroyed first: writes still waiting then land and call back
    // into the mutex and list above, which must still exist.
    FileWriter writer;
};

// A newer write of a waiting path replaces it and lands after what was asked in between, so a
// file never lands before one it names.
TEST_F(FileWriterTest, WritesLandInTurnAndARewriteOfAWaitingPathTakesTheBackOfTheQueue) {
    HoldWriter();
    writer.Write(folder / "prefs", BytesOf("old"), Record("prefs old"));
    writer.Write(folder / "mesh", BytesOf("mesh"), Record("mesh"));
    writer.Write(folder / "prefs", BytesOf("new"), Record("prefs new"));
    release.set_value();
    writer.Flush();
    // "prefs old" is absent: a replaced write is dropped together with its callback, and is not
    // told as a failure.
    EXPECT_EQ(landed, (std::vector<std::string>{"first", "mesh", "prefs new"}));
    EXPECT_EQ(ReadWholeFile(folder / "prefs"), "new");
    EXPECT_EQ(ReadWholeFile(folder / "mesh"), "mesh");
}

TEST_F(FileWriterTest, BytesMadeOnTheWriterAreMadeOnlyForTheWriteThatLands) {
    HoldWriter();
    std::vector<std::string> made;
    auto making = [&](std::string text) {
        // The text is copied because the maker runs later on the writer's thread; the list is held
        // by reference and must outlive the flush.
        return FileWriter::Bytes([&made, text] {
            made.push_back(text);
            return BytesOf(text);
        });
    };
    writer.Write(folder / "prefs", making("old"));
    writer.Write(folder / "prefs", making("new"), Record("prefs"));
    // Reading the list without a lock works here because the writer cannot get past the first
    // write until release is set.
    EXPECT_TRUE(made.empty()) << "made on the asking thread";
    release.set_value();
    writer.Flush();
    EXPECT_EQ(made, std::vector<std::string>{"new"});
    EXPECT_EQ(landed, (std::vector<std::string>{"first", "prefs"}));
    EXPECT_EQ(ReadWholeFile(folder / "prefs"), "new");
}

TEST_F(FileWriterTest, BytesThatCannotBeMadeLeaveTheFileAsItWasAndTellAFailure) {
    writer.Write(folder / "prefs", BytesOf("old"), Record("old"));
    writer.Flush();
    // A maker that returns nullopt has no bytes to give. This must not be taken as an empty file,
    // which would wipe the old content.
    writer.Write(folder / "prefs", FileWriter::Bytes([] { return std::nullopt; }), Record("none"));
    writer.Flush();
    EXPECT_EQ(landed, (std::vector<std::string>{"old", "none failed"}));
    EXPECT_EQ(ReadWholeFile(folder / "prefs"), "old");
}

TEST_F(FileWriterTest, AFailedWriteIsLoggedAndToldAndTheOthersStillLand) {
    // MustExist turns the absent folder into a failure; the next write uses the default and has
    // its folder made.
    writer.Write(folder / "missing" / "file", BytesOf("x"), Record("missing"), Files::Folders::MustExist);
    writer.Write(folder / "made" / "file", BytesOf("y"), Record("made"));
    writer.Flush();
    EXPECT_EQ(landed, (std::vector<std::string>{"missing failed", "made"}));
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_EQ(ReadWholeFile(folder / "made" / "file"), "y");
}

TEST_F(FileWriterTest, AWriterGoneWithWritesWaitingLandsThemFirst) {
    {
        // A local writer, so that its destructor has run before the files are read; there is no
        // Flush, so the destructor alone has to wait for the twenty writes.
        FileWriter leaving;
        for (int i = 0; i < 20; ++i) leaving.Write(folder / std::to_string(i), BytesOf(std::to_string(i)));
    }
    for (int i = 0; i < 20; ++i) EXPECT_EQ(ReadWholeFile(folder / std::to_string(i)), std::to_string(i)) << i;
}

} // namespace
} // namespace engine
