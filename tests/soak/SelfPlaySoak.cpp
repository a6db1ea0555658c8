// A long self-played run from a fresh folder, for leaks and growth:
//   soak_selfplay [--levels N]   (default 1000)
// Prints a line every 50 levels, with the allocator's figures, and, at the end, the resident
// memory's growth from the end of level 100 to the last, less what the sticker mesh store added
// (it keeps every mesh by design), as "BENCH selfplay_rss_growth_1000_levels". Exit codes: 0 the
// run played and grew under 1 MB, 1 it failed or grew more, 2 bad options. Under the sanitizers
// the growth is theirs, not the game's: it is printed but not judged.
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/log/Log.h"
#include "game/phases/sticker/StickersMeshManager.h"
#include "tests/selfplay/SelfPlay.h"

namespace {

constexpr int kBaselineLevel = 100;
constexpr long kGrowthLimitKB = 1024;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

long ResidentKB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
    return -1;
}

struct Sample {
    long residentKB = 0;
    long stickerKB = 0;
};

Sample Measure() { return {ResidentKB(), static_cast<long>(StickersMeshManager::StoredBytes() / 1024)}; }

// Of every arena: growth in use outside the store is live data; growth of the free bytes is
// fragmentation.
void PrintHeap() {
    const struct mallinfo2 heap = ::mallinfo2();
    std::printf("  heap: in use %zu kB, free %zu kB, mapped %zu kB\n", heap.uordblks / 1024, heap.fordblks / 1024,
                heap.hblkhd / 1024);
}

} // namespace

int main(int argc, char** argv) {
    int levels = 1000;
    if (argc == 3 && std::strcmp(argv[1], "--levels") == 0) levels = std::atoi(argv[2]);
    else if (argc != 1) levels = 0;
    if (levels <= kBaselineLevel) {
        std::fprintf(stderr, "soak_selfplay: --levels takes a number above %d\n", kBaselineLevel);
        return 2;
    }
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("toyeggs-soak-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);

    selfplay::SelfPlayOptions options;
    options.levels = levels;
    options.seed = 7;
    options.dataDir = data.string();
    options.contentDir = TOYEGGS_CONTENT_DATA;
    options.keepLines = false;
    int played = 0;
    Sample baseline, last;
    options.onLevel = [&](const selfplay::LevelLine& line) {
        ++played;
        if (played == kBaselineLevel) baseline = Measure();
        if (played == levels) last = Measure();
        if (played % 50 == 0) {
            const Sample now = Measure();
            std::printf("%d levels: %s; resident %ld kB, sticker store %ld kB\n", played, line.Text().c_str(),
                        now.residentKB, now.stickerKB);
            PrintHeap();
            std::fflush(stdout);
        }
    };
    engine::Log::SetStderrEnabled(false);
    selfplay::SelfPlay play(options);
    const bool ok = play.Run();
    engine::Log::SetStderrEnabled(true);
    std::filesystem::remove_all(data);
    if (!ok) {
        std::fprintf(stderr, "soak_selfplay: %s\n", play.failure().c_str());
        for (const std::string& error : play.errors()) std::fprintf(stderr, "[Error] %s\n", error.c_str());
        return 1;
    }

    const long residentGrowth = last.residentKB - baseline.residentKB;
    const long stickerGrowth = last.stickerKB - baseline.stickerKB;
    const long growth = residentGrowth - stickerGrowth;
    std::printf("resident memory grew %ld kB from level %d to %d; the sticker store added %ld kB\n", residentGrowth,
                kBaselineLevel, levels, stickerGrowth);
    std::printf("BENCH selfplay_rss_growth_%d_levels %ld kB\n", levels, growth);
    if (kSanitized) {
        std::printf("soak_selfplay: sanitizer build, growth not judged; no report means no fault found\n");
        return 0;
    }
    if (growth >= kGrowthLimitKB) {
        std::fprintf(stderr, "soak_selfplay: grew %ld kB, over %ld kB\n", growth, kGrowthLimitKB);
        return 1;
    }
    return 0;
}
