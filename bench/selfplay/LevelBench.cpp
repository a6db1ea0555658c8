#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "bench/support/BenchLines.h"
#include "engine/log/Log.h"
#include "tests/game/support/TempFolder.h"
#include "tests/selfplay/SelfPlay.h"

namespace {

// One round of the collection: every shipped set opens, drops its new eggs and is played with
// its own variants.
constexpr int kLevels = 20;
constexpr int kRuns = 3;
constexpr size_t kFramesTold = 8;

struct Frame {
    double seconds;
    double cpuSeconds;
    std::string step;
};

// Plays the levels and writes one line a frame to `path`: wall and CPU seconds, then the step.
// False, with `failure` written instead, when the levels were not played.
bool PlayAndWrite(const std::string& path) {
    gametest::TempFolder data;
    selfplay::SelfPlayOptions options;
    options.levels = kLevels;
    options.seed = 7;
    options.dataDir = data.path().string();
    options.contentDir = TOYEGGS_CONTENT_DATA;
    std::vector<Frame> frames;
    options.onFrame = [&](double seconds, double cpuSeconds, const std::string& step) {
        if (step != "start-up") frames.push_back({seconds, std::min(cpuSeconds, seconds), step});
    };
    engine::Log::SetStderrEnabled(false);
    selfplay::SelfPlay play(options);
    const bool played = play.Run() && !frames.empty();
    std::ofstream out(path);
    if (!played) {
        out << "failure " << play.failure() << '\n';
        return false;
    }
    out.precision(9);
    for (const Frame& frame : frames) out << frame.seconds << ' ' << frame.cpuSeconds << ' ' << frame.step << '\n';
    return out.good();
}

// A run has a process of its own: the game's start-up hooks and its sticker store belong to it.
bool PlayInChild(const std::string& path, std::vector<Frame>& frames, std::string& failure) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) _exit(PlayAndWrite(path) ? 0 : 1);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) {
        failure = "the run's process could not be started";
        return false;
    }
    std::ifstream in(path);
    for (Frame frame; in >> frame.seconds >> frame.cpuSeconds && std::getline(in >> std::ws, frame.step);)
        frames.push_back(frame);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && !frames.empty()) return true;
    std::ifstream reread(path);
    std::getline(reread, failure);
    if (failure.empty()) failure = "the run's process ended with status " + std::to_string(status);
    return false;
}

// The self-play is played in lockstep, so every run plays the same frames: each frame's cost is
// the least any run paid for it, which leaves out what a shared machine took from one run.
bool FoldIntoLeast(std::vector<Frame>& least, const std::vector<Frame>& run) {
    if (least.empty()) {
        least = run;
        return true;
    }
    if (run.size() != least.size()) return false;
    for (size_t i = 0; i < run.size(); ++i) {
        if (run[i].step != least[i].step) return false;
        least[i].seconds = std::min(least[i].seconds, run[i].seconds);
        least[i].cpuSeconds = std::min(least[i].cpuSeconds, run[i].cpuSeconds);
    }
    return true;
}

double Slowest(const std::vector<Frame>& frames, double Frame::*figure) {
    double slowest = 0;
    for (const Frame& frame : frames) slowest = std::max(slowest, frame.*figure);
    return slowest;
}

void TellSlowest(std::vector<Frame> frames) {
    const auto over = std::count_if(frames.begin(), frames.end(), [](const Frame& f) { return f.seconds > 1e-3; });
    const size_t told = std::min(kFramesTold, frames.size());
    std::partial_sort(frames.begin(), frames.begin() + told, frames.end(),
                      [](const Frame& a, const Frame& b) { return a.seconds > b.seconds; });
    std::fprintf(stderr, "level_busiest_frame: %td of %zu frames over 1 ms at their least of %d runs; the slowest:\n",
                 over, frames.size(), kRuns);
    for (size_t i = 0; i < told; ++i)
        std::fprintf(stderr, "  %8.0f us (%4.0f us of CPU)  %s\n", frames[i].seconds * 1e6, frames[i].cpuSeconds * 1e6,
                     frames[i].step.c_str());
}

// The slowest frame of logic and physics over self-played levels from a fresh folder, the
// lockstep's waits for loader and projection threads taken off, as the game never makes them.
// Start-up, behind the loading screen, is not a level's. Each frame is timed at the least of
// its runs; the slowest frame of each run alone goes to stderr too, with the slowest frames and
// their steps. Beside it, `level_busiest_frame_cpu`: the most CPU time the main thread spent in
// one frame, at its least of the runs, no more than the frame's wall time, as the lockstep's
// waits spend some CPU of their own.
void level_busiest_frame(benchmark::State& state) {
    for (auto _ : state) {
        gametest::TempFolder scratch;
        std::vector<Frame> least;
        for (int run = 0; run < kRuns; ++run) {
            std::vector<Frame> frames;
            std::string failure;
            const std::string path = (scratch.path() / ("run" + std::to_string(run))).string();
            if (!PlayInChild(path, frames, failure)) {
                state.SkipWithError(("the levels were not played: " + failure).c_str());
                return;
            }
            std::fprintf(stderr, "level_busiest_frame: run %d alone, %.0f us (%.0f us of CPU)\n", run + 1,
                         Slowest(frames, &Frame::seconds) * 1e6, Slowest(frames, &Frame::cpuSeconds) * 1e6);
            if (!FoldIntoLeast(least, frames)) {
                state.SkipWithError("the runs played different frames, so they cannot be compared frame by frame");
                return;
            }
        }
        bench::RecordCustomLine("level_busiest_frame_cpu", Slowest(least, &Frame::cpuSeconds) * 1e6, "us");
        TellSlowest(least);
        state.SetIterationTime(Slowest(least, &Frame::seconds));
    }
}
BENCHMARK(level_busiest_frame)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(1)->Repetitions(1);

} // namespace
