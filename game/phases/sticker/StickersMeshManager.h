#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "engine/render/Mesh.h"

// The store of the sticker meshes projected onto collected toys, numbered from 0, one file each
// ("{0}.sticker") under "Stickers" in the persistent data folder. Its state lives as long as the
// world, which in the game is the process.
class StickersMeshManager {
public:
    // Once: reads every stored mesh, 0 to the counter "stickersMeshIndex" − 1.
    static void Initialize();
    // Writes the mesh's file, then moves the stored counter past it, and gives its number.
    static int AddSticker(std::shared_ptr<engine::Mesh> stickerMesh);
    // None, with an error, for a number the store does not hold; none for one whose file was
    // missing or unreadable.
    static std::shared_ptr<engine::Mesh> GetMesh(int index);
    static void SaveLastStickers();
    // The bytes of the meshes the store holds, for memory figures: it keeps every one it read or
    // was given.
    static size_t StoredBytes();

private:
    struct State;
    class Reader;

    static State& Current();
    static std::filesystem::path StickerPath(const State& state, int index);
    static void WriteSticker(int index, const engine::Mesh& mesh);
    static std::shared_ptr<engine::Mesh> ReadSticker(int index);
    static std::vector<uint8_t> Encode(const engine::Mesh& mesh);
};
