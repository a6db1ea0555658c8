/*
 * Times StickersMeshManager::Initialize on a folder of stored stickers and sets it beside a plain
 * read of the same files. A first World writes the folder through AddSticker and ends, then each
 * iteration does the raw read and lets a fresh World load the stickers. The loaded result is
 * checked before its times are kept. The data path and the current preference store are
 * process-wide settings, so they are put back at the end.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/game/StickerPatch.h"
#include "bench/support/BenchLines.h"
#include "engine/render/Mesh.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/Files.h"
#include "engine/storage/PreferenceStore.h"
#include "game/phases/sticker/StickersMeshManager.h"
#include "tests/support/World.h"

namespace {

constexpr int kStickers = 1000;

// Takes its own copy to sort, and needs at least one value. Nine values give the one at index 4;
// an even count gives the upper of the middle two.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The start-up read of 1,000 stored stickers by the store, against reading the same files'
// bytes and doing nothing with them.
void sticker_meshes_1000_read(benchmark::State& state) {
    std::filesystem::path saved = std::filesystem::temp_directory_path() / "toyeggs-bench-stickers";
    std::filesystem::remove_all(saved);
    engine::DataPaths::SetPersistentDataPath(saved);
    engine::PreferenceStore prefs(saved / "prefs.json");
    engine::PreferenceStore::SetCurrent(&prefs);
    {
        engine::testing::World world;
        auto patch = bench::ProjectedStickerPatch();
        for (int i = 0; i < kStickers; ++i) StickersMeshManager::AddSticker(patch);
    }
    std::vector<std::filesystem::path> files;
    for (int i = 0; i < kStickers; ++i) files.push_back(saved / "Stickers" / (std::to_string(i) + ".sticker"));

    std::vector<double> storeMs, rawMs;
    size_t bytes = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        bytes = 0;
        // The raw read goes first in every iteration, so the store then reads files that have just
        // been read. A read that fails adds nothing to the total.
        for (const auto& file : files)
            if (auto read = engine::Files::ReadBinary(file, size_t(1) << 26)) bytes += read->size();
        double raw = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();

        engine::testing::World world;
        start = std::chrono::steady_clock::now();
        StickersMeshManager::Initialize();
        double store = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        // The last index must have a mesh and no error may be logged. Leaving by break, not
        // return, still runs the restoring lines below.
        if (!StickersMeshManager::GetMesh(kStickers - 1) || world.CountLog(engine::LogLevel::Error, "") > 0) {
            state.SkipWithError("the store did not read every sticker");
            break;
        }
        // The library wants seconds: 12 ms is handed over as 0.012.
        state.SetIterationTime(store / 1000);
        storeMs.push_back(store);
        rawMs.push_back(raw);
        bench::RecordCustomLine("sticker_meshes_1000_read", store / raw, "x");
    }
    if (!storeMs.empty()) {
        state.counters["store_ms"] = Median(storeMs);
        state.counters["raw_ms"] = Median(rawMs);
        state.counters["file_bytes"] = static_cast<double>(bytes) / kStickers;
    }
    // The current store is a pointer to the local `prefs`, so it is cleared before that goes out
    // of scope.
    engine::PreferenceStore::SetCurrent(nullptr);
    engine::DataPaths::SetPersistentDataPath({});
    std::filesystem::remove_all(saved);
}
BENCHMARK(sticker_meshes_1000_read)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

} // namespace
