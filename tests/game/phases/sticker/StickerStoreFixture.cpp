/*
 * Points the engine at a temporary data folder and runs the sticker store over it, turning meshes
 * into file bytes and bytes back into meshes. Store and test meet in the numbered files and the
 * stickersMeshIndex counter, so a test can plant both and then restart.
 */
#include "tests/game/phases/sticker/StickerStoreFixture.h"

#include <fstream>
#include <iterator>

#include "engine/storage/DataPaths.h"
#include "engine/storage/FileWriter.h"
#include "game/phases/sticker/StickersMeshManager.h"

namespace stickertest {

StickerStoreFixture::StickerStoreFixture() {
    engine::DataPaths::SetPersistentDataPath(data.path());
    Restart();
}

StickerStoreFixture::~StickerStoreFixture() {
    world_.reset();
    prefs_.reset();
    engine::DataPaths::SetPersistentDataPath({});
}

void StickerStoreFixture::Restart() {
    // The old store is gone before a new one opens the same prefs.json, and the new one is made
    // current before the world starts over it.
    world_.reset();
    prefs_.reset();
    prefs_ = std::make_unique<engine::PreferenceStore>(data.path() / "prefs.json");
    engine::PreferenceStore::SetCurrent(prefs_.get());
    world_.emplace();
}

std::filesystem::path StickerStoreFixture::StickerFile(int index) const {
    return folder() / (std::to_string(index) + ".sticker");
}

Bytes StickerStoreFixture::FileBytes(int index) const {
    // Without the flush a queued write could be missed. A missing file gives empty Bytes.
    engine::FileWriter::Shared().Flush();
    std::ifstream in(StickerFile(index), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void StickerStoreFixture::Plant(const std::vector<Bytes>& files) {
    std::filesystem::create_directories(folder());
    for (size_t i = 0; i < files.size(); ++i) {
        std::ofstream out(StickerFile(static_cast<int>(i)), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(files[i].data()), static_cast<std::streamsize>(files[i].size()));
    }
    // Two planted files take indexes 0 and 1, so the counter becomes 2.
    prefs_->SetInt("stickersMeshIndex", static_cast<int>(files.size()));
    Restart();
}

Bytes StickerStoreFixture::BytesOf(const engine::Mesh& mesh) {
    int index = StickersMeshManager::AddSticker(std::make_shared<engine::Mesh>(mesh));
    return FileBytes(index);
}

std::shared_ptr<engine::Mesh> StickerStoreFixture::ReadBack(const Bytes& bytes) {
    Plant({bytes});
    return StickersMeshManager::GetMesh(0);
}

} // namespace stickertest
