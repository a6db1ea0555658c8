#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Mesh.h"
#include "engine/storage/PreferenceStore.h"
#include "tests/game/support/TempFolder.h"
#include "tests/support/World.h"

namespace stickertest {

using Bytes = std::vector<uint8_t>;

// A data folder and preference file that outlive "processes": Restart drops the world and the
// store and starts both again over the same files, as a new run of the game would.
class StickerStoreFixture : public ::testing::Test {
protected:
    StickerStoreFixture();
    ~StickerStoreFixture() override;

    void Restart();
    std::filesystem::path folder() const { return data.path() / "Stickers"; }
    std::filesystem::path StickerFile(int index) const;
    Bytes FileBytes(int index) const;
    // The files 0.sticker, 1.sticker... as given, the counter at their number, and a restart.
    void Plant(const std::vector<Bytes>& files);
    // What the store writes for the mesh, through a store of its own.
    Bytes BytesOf(const engine::Mesh& mesh);
    // The mesh read back from those bytes by a fresh store; the log holds what it said.
    std::shared_ptr<engine::Mesh> ReadBack(const Bytes& bytes);

    engine::testing::World& world() { return *world_; }
    engine::PreferenceStore& prefs() { return *prefs_; }

    gametest::TempFolder data;

private:
    std::unique_ptr<engine::PreferenceStore> prefs_;
    std::optional<engine::testing::World> world_;
};

} // namespace stickertest
