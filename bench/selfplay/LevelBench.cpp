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
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        // The run's own words, when it lived to write them.
        std::getline(in, failure);
        if (failure.empty()) failure = "the run's process ended with status " + std::to_string(status);
        return false;
    }
    for (Frame frame; in >> frame.seconds >> frame.cpuSeconds && std::getline(in >> std::ws, frame.step);)
        frames.push_back(frame);
    if (frames.empty()) failure = "the run wrote no frames";
    return !frames.empty();
}

// The self-play is played in lockstep, so every run plays the same frames: each frame is timed
// at its median over the runs, which leaves out what a shared machine took from one run. False
// when the runs did not play the same frames.
bool MedianFrames(const std::vector<std::vector<Frame>>& runs, std::vector<Frame>& median) {
    const std::vector<Frame>& first = runs.front();
    for (const auto& run : runs)
        if (run.size() != first.size()) return false;
    median = first;
    std::vector<double> seconds(runs.size()), cpuSeconds(runs.size());
    for (size_t i = 0; i < first.size(); ++i) {
        for (size_t r = 0; r < runs.size(); ++r) {
            if (runs[r][i].step != first[i].step) return false;
            seconds[r] = runs[r][i].seconds;
            cpuSeconds[r] = runs[r][i].cpuSeconds;
        }
        const auto middle = static_cast<std::ptrdiff_t>(runs.size() / 2);
        std::nth_element(seconds.begin(), seconds.begin() + middle, seconds.end());
        std::nth_element(cpuSeconds.begin(), cpuSeconds.begin() + middle, cpuSeconds.end());
        median[i].seconds = seconds[static_cast<size_t>(middle)];
        median[i].cpuSeconds = cpuSeconds[static_cast<size_t>(middle)];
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
    std::fprintf(stderr, "level_busiest_frame: %td of %zu frames over 1 ms at their median of %d runs; the slowest:\n",
                 over, frames.size(), kRuns);
    for (size_t i = 0; i < told; ++i)
        std::fprintf(stderr, "  %8.0f us (%4.0f us of CPU)  %s\n", frames[i].seconds * 1e6, frames[i].cpuSeconds * 1e6,
                     frames[i].step.c_str());
}

// The slowest frame of logic and physics over self-played levels from a fresh folder, the
// lockstep's waits for loader and projection threads taken off, as the game never makes them.
// Start-up, behind the loading screen, is not a level's. Each frame is timed at its median over
// the runs; the slowest frame of each run alone goes to stderr too, with the slowest frames and
// their steps. Beside it, `level_busiest_frame_cpu`: the most CPU time the main thread spent in
// one frame, at its median over the runs, no more than the frame's wall time, as the lockstep's
// waits spend some CPU of their own.
void level_busiest_frame(benchmark::State& state) {
    for (auto _ : state) {
        gametest::TempFolder scratch;
        std::vector<std::vector<Frame>> runs(kRuns);
        for (int run = 0; run < kRuns; ++run) {
            std::string failure;
            const std::string path = (scratch.path() / ("run" + std::to_string(run))).string();
            if (!PlayInChild(path, runs[run], failure)) {
                state.SkipWithError(("the levels were not played: " + failure).c_str());
                return;
            }
            std::fprintf(stderr, "level_busiest_frame: run %d alone, %.0f us (%.0f us of CPU)\n", run + 1,
                         Slowest(runs[run], &Frame::seconds) * 1e6, Slowest(runs[run], &Frame::cpuSeconds) * 1e6);
        }
        std::vector<Frame> median;
        if (!MedianFrames(runs, median)) {
            state.SkipWithError("the runs played different frames, so they cannot be compared frame by frame");
            return;
        }
        bench::RecordCustomLine("level_busiest_frame_cpu", Slowest(median, &Frame::cpuSeconds) * 1e6, "us");
        TellSlowest(median);
        state.SetIterationTime(Slowest(median, &Frame::seconds));
    }
}
BENCHMARK(level_busiest_frame)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(1)->Repetitions(1);

} // namespace
