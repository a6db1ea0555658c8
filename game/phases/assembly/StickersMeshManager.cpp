/*
 * Prepares the store of sticker meshes once for each world: it reads the stored count, warns if
 * there are any, makes sure the folder exists and logs the time taken. The done flag lives in a
 * system of the current scene's world, so repeated calls return at once. No mesh is loaded, and
 * the logged count is a constant 0.
 */
#include "game/phases/assembly/StickersMeshManager.h"

#include <chrono>

#include "engine/core/EngineSystem.h"
#include "engine/core/Scene.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/Files.h"
#include "engine/storage/PreferenceStore.h"

namespace {

// Held by the world, which in the game lasts for the process, scene loads included; a test
// world has its own.
struct StickersMeshState : engine::EngineSystem {
    bool initialized = false;
};

// A missing key gives 0 silently, while a stored -3 is logged and also taken as 0, so callers
// never get a negative count.
int StoredMeshCount() {
    int stored = engine::PreferenceStore::Current().GetInt("stickersMeshIndex", 0);
    if (stored >= 0) return stored;
    engine::Log::Error(engine::Format("[StickersMeshManager] \"stickersMeshIndex\" is {0}; it is taken as 0", stored));
    return 0;
}

} // namespace

void StickersMeshManager::Initialize() {
    auto& state = engine::Scene::Current().System<StickersMeshState>();
    if (state.initialized) return;
    // Set before the work, so a second call skips it whatever the steps below came to.
    state.initialized = true;
    // A steady clock, so a change of the system time cannot distort the measured duration.
    auto started = std::chrono::steady_clock::now();
    if (int stored = StoredMeshCount(); stored > 0)
        engine::Log::Warning(engine::Format(
            "[StickersMeshManager] {0} stored sticker meshes are left on disk: they are read once the sticker step exists",
            stored));
    engine::Files::EnsureDirectory(engine::DataPaths::persistentDataPath() / "Stickers");
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    constexpr int kMeshesInMemory = 0;
    engine::Log::Info(engine::Format("[StickersMeshManager] Stickers initialization took {0} seconds, count: {1}", seconds,
                                     kMeshesInMemory));
}
