/*
 * Measures what changing and saving a list of 80 stickers costs the calling thread. The list is
 * built once, before timing; each round then edits one field and saves the whole list through a
 * store that is made current for the benchmark and given a writer for its file. Both links are
 * undone before the locals go.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/storage/FileWriter.h"
#include "engine/storage/PreferenceStore.h"
#include "game/core/PlayerData.h"
#include "game/core/PlayerPrefsData.h"
#include "tests/game/support/TempFolder.h"

namespace {

// A round of the collection's stickers: about what the sticker step saves at its last sticker.
constexpr int kSavedStickers = 80;

std::vector<PlayerData::SavedSticker> Stickers() {
    std::vector<PlayerData::SavedSticker> stickers(kSavedStickers);
    for (int i = 0; i < kSavedStickers; ++i) {
        PlayerData::SavedSticker& sticker = stickers[static_cast<size_t>(i)];
        // Runs from 0.0137 at i = 0 to 1.096 at i = 79, so the values differ from sticker to
        // sticker.
        const float f = 0.0137f * static_cast<float>(i + 1);
        sticker.modelName = "Heroes_Captain";
        sticker.stickerName = "sticker_heroes_heart";
        sticker.shelfId = i % 4;
        sticker.localPosition = {-0.1018505f + f, 0.8495538f - f, -0.2868207f};
        sticker.localRotation = {0.1373170f, -0.0448254f + f, 0.0073367f, 0.9894852f};
        sticker.localScale = engine::Vector3::one();
        sticker.mainLocalScale = {1.0067064f, 0.9867209f - f, 1.0067064f};
        sticker.stickerMeshIndex = i;
        sticker.flipBookScale = {1, 1};
        sticker.flipBookSpeed = 25;
        sticker.flipBookTextureScale = 1;
    }
    return stickers;
}

// What a saved sticker costs the frame: the list saved whole, its file written behind.
void saved_stickers_save_80(benchmark::State& state) {
    gametest::TempFolder folder;
    // Declared before the store, so it is destroyed after it; the folder goes last.
    engine::FileWriter writer;
    engine::PreferenceStore store(folder.path() / "prefs.json");
    store.WriteBehind(&writer);
    engine::PreferenceStore::SetCurrent(&store);
    PlayerPrefsData<std::vector<PlayerData::SavedSticker>> saved("savedStickers", {});
    saved.EditValue() = Stickers();
    for (auto _ : state) {
        // Flips the first sticker's shelf between 0 and 1, so each save differs from the one
        // before.
        saved.EditValue()[0].shelfId ^= 1;
        saved.Save();
    }
    // The store is a local, so it must stop being the current one before it goes out of scope.
    engine::PreferenceStore::SetCurrent(nullptr);
    store.WriteBehind(nullptr);
}
BENCHMARK(saved_stickers_save_80)->Unit(benchmark::kMicrosecond);

} // namespace
