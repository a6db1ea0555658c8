#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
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
constexpr size_t kFramesTold = 8;

struct Frame {
    double seconds;
    double cpuSeconds;
    std::string step;
};

// The slowest frame of logic and physics over self-played levels from a fresh folder, the
// lockstep's waits for loader and projection threads taken off, as the game never makes them.
// Start-up, behind the loading screen, is not a level's. The slowest frames and their steps go
// to stderr. One run a process: the game's start-up hooks and its sticker store belong to it.
// Beside it, `level_busiest_frame_cpu`: the most CPU time the main thread spent in one frame,
// which tells the frame's own work from time the machine gave to others; no more than the
// frame's wall time, as the lockstep's waits spend some CPU of their own.
void level_busiest_frame(benchmark::State& state) {
    for (auto _ : state) {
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
        const bool played = play.Run();
        engine::Log::SetStderrEnabled(true);
        if (!played || frames.empty()) {
            state.SkipWithError(("the levels were not played: " + play.failure()).c_str());
            return;
        }
        const auto over = std::count_if(frames.begin(), frames.end(), [](const Frame& f) { return f.seconds > 1e-3; });
        const auto busiest = std::max_element(frames.begin(), frames.end(),
                                              [](const Frame& a, const Frame& b) { return a.cpuSeconds < b.cpuSeconds; });
        bench::RecordCustomLine("level_busiest_frame_cpu", busiest->cpuSeconds * 1e6, "us");
        const size_t told = std::min(kFramesTold, frames.size());
        std::partial_sort(frames.begin(), frames.begin() + told, frames.end(),
                          [](const Frame& a, const Frame& b) { return a.seconds > b.seconds; });
        std::fprintf(stderr, "level_busiest_frame: %td of %zu frames over 1 ms; the slowest:\n", over, frames.size());
        for (size_t i = 0; i < told; ++i)
            std::fprintf(stderr, "  %8.0f us (%4.0f us of CPU)  %s\n", frames[i].seconds * 1e6, frames[i].cpuSeconds * 1e6,
                         frames[i].step.c_str());
        state.SetIterationTime(frames.front().seconds);
    }
}
BENCHMARK(level_busiest_frame)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(1)->Repetitions(1);

} // namespace
