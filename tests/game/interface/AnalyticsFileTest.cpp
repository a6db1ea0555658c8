/*
 * Puts a symbolic link or a FIFO where the analytics file belongs, then checks that events are not
 * written through it. Flush on the shared writer comes before each look at the disk or the error
 * count.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "engine/storage/FileWriter.h"
#include "game/interface/Moravel.h"
#include "tests/game/support/GameTest.h"

namespace {

namespace fs = std::filesystem;

class AnalyticsFileTest : public gametest::GameTest {
protected:
    fs::path analyticsFile() const { return data.path() / "analytics.jsonl"; }
};

std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST_F(AnalyticsFileTest, ALinkInItsPlaceIsNotWrittenThroughAndCostsOneError) {
    fs::path elsewhere = data.path() / "elsewhere.txt";
    std::ofstream(elsewhere) << "mine\n";
    fs::create_symlink(elsewhere, analyticsFile());
    Moravel::trackLevelStarted(1);
    engine::FileWriter::Shared().Flush();
    // The flush between the events separates their writes, so a count of one error shows that the
    // repeat stays quiet.
    Moravel::trackLevelStarted(2);
    engine::FileWriter::Shared().Flush();
    EXPECT_EQ(Contents(elsewhere), "mine\n");
    EXPECT_EQ(world.CountLog(engine::LogLevel::Error, "Analytics: could not append to"), 1);
    EXPECT_EQ(world.CountLog(engine::LogLevel::Info, "Analytics: {\"event\":\"trackLevelStarted\""), 2)
        << "the events still reach the log";
}

TEST_F(AnalyticsFileTest, AFifoInItsPlaceGetsNothing) {
    // A reader is open so that the old blocking open returns at once instead of hanging.
    ASSERT_EQ(::mkfifo(analyticsFile().c_str(), 0600), 0);
    // O_NONBLOCK lets the read end open without waiting for a writer.
    int reader = ::open(analyticsFile().c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    Moravel::trackAplicationLoaded();
    engine::FileWriter::Shared().Flush();
    char buffer[64];
    // Zero means end of file: nothing was written and no writer holds the pipe. An open writer
    // would give -1 instead.
    EXPECT_EQ(::read(reader, buffer, sizeof buffer), 0);
    ::close(reader);
    EXPECT_EQ(world.CountLog(engine::LogLevel::Error, "Analytics: could not append to"), 1);
}

} // namespace
