/*
 * Proves that a set which returned true is still on disk after the process is killed without
 * warning. A forked child keeps setting keys and sends the index of each finished round down a
 * pipe; the parent reads some of these, waits a little, and sends SIGKILL. It then drains the
 * pipe, checks that the file parses, and opens a store on it to compare every acknowledged value.
 * The parameters move the kill to different points of the child's work.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/storage/PreferenceStore.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace engine {
namespace {

using testing::LogCapture;
using testing::TempFolder;

std::string KeyFor(int32_t i) { return std::string(1, 'k').append(std::to_string(i)); }
// Long enough that a kill often lands inside a write.
std::string ValueFor(int32_t i) { return std::string(400, static_cast<char>('a' + i % 26)) + std::to_string(i); }

// The child: sets k0, k1, ... and acknowledges each set that returned true on the pipe.
[[noreturn]] void SetKeysForever(const std::filesystem::path& file, int ackFd) {
    PreferenceStore store(file);
    for (int32_t i = 0;; ++i) {
        // The key goes in before "last", so a stored "last" of 7 means k0 to k7 were all set
        // earlier. The exit codes tell a failed set (2) from a failed pipe write (3).
        if (!store.SetString(KeyFor(i), ValueFor(i)) || !store.SetInt("last", i)) ::_exit(2);
        if (::write(ackFd, &i, sizeof i) != sizeof i) ::_exit(3);
    }
}

// Loops because a read may return fewer than the four bytes asked for. It returns false at the end
// of the pipe, which comes once the child is dead and the parent has closed its own copy of the
// write end.
bool ReadAck(int fd, int32_t& ack) {
    size_t got = 0;
    auto* bytes = reinterpret_cast<char*>(&ack);
    while (got < sizeof ack) {
        ssize_t n = ::read(fd, bytes + got, sizeof ack - got);
        if (n <= 0) return false;
        got += static_cast<size_t>(n);
    }
    return true;
}

// For example, {3, 150} reads acknowledgements 0, 1 and 2, then kills the child 150 microseconds
// later, by which time it may be some rounds further on.
struct KillMoment {
    int acksBeforeKill;
    int microsecondsAfter;
};

class PreferenceStoreCrashTest : public ::testing::TestWithParam<KillMoment> {};

TEST_P(PreferenceStoreCrashTest, EveryAcknowledgedValueSurvivesSigkill) {
    TempFolder folder;
    std::filesystem::path file = folder / "prefs.json";
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);

    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeFds[0]);
        // Does not return, so the child cannot run on into the parent's half of the test.
        SetKeysForever(file, pipeFds[1]);
    }
    ::close(pipeFds[1]);

    int32_t lastAck = -1;
    for (int i = 0; i < GetParam().acksBeforeKill; ++i)
        ASSERT_TRUE(ReadAck(pipeFds[0], lastAck)) << "the child stopped after " << i << " sets";
    std::this_thread::sleep_for(std::chrono::microseconds(GetParam().microsecondsAfter));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Death by signal shows that the kill landed while the child was still working; an exit with
    // code 2 or 3 fails here.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended on its own, status " << status;
    // Acknowledgements written before the kill still count.
    for (int32_t ack; ReadAck(pipeFds[0], ack);) lastAck = ack;
    ::close(pipeFds[0]);

    auto parsed = nlohmann::json::parse(testing::ReadWholeFile(file), nullptr, false);
    EXPECT_FALSE(parsed.is_discarded()) << "the file does not parse";

    LogCapture log;
    PreferenceStore store(file);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
    // May be greater than the last acknowledgement, as the kill can land after "last" was stored
    // but before its index reached the pipe.
    EXPECT_GE(store.GetInt("last", -1), lastAck);
    for (int32_t i = 0; i <= lastAck; ++i) ASSERT_EQ(store.GetString(KeyFor(i)), ValueFor(i)) << KeyFor(i);

    // A temp file the kill left behind is cleared when the store opens.
    EXPECT_TRUE(testing::NamesContaining(folder.path(), ".tmp-").empty());
}

INSTANTIATE_TEST_SUITE_P(Moments, PreferenceStoreCrashTest,
                         ::testing::Values(KillMoment{1, 0}, KillMoment{3, 150}, KillMoment{12, 0}, KillMoment{25, 700},
                                           KillMoment{60, 40}),
                         [](const auto& info) {
                             return "After" + std::to_string(info.param.acksBeforeKill) + "AcksAnd" +
                                    std::to_string(info.param.microsecondsAfter) + "us";
                         });

} // namespace
} // namespace engine
