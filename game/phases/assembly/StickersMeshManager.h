#pragma once

// The store of the sticker meshes baked onto collected toys, one file each under "Stickers" in
// the persistent data folder.
class StickersMeshManager {
public:
    // Once per process: reads how many meshes are stored ("stickersMeshIndex") and makes sure
    // their folder exists. The meshes themselves are read once the sticker step bakes them;
    // until then none is in memory.
    static void Initialize();
};
