#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>  // nlohmann::ordered_json is the type of "json" data assets

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetHandle.h"
#include "engine/assets/AssetLoaders.h"
#include "engine/assets/AssetReference.h"
#include "engine/assets/AssetWorker.h"
#include "engine/core/EngineSystem.h"

namespace engine {

enum class LoadingPriority { Low, BelowNormal, Normal, High };

// Loads assets by reference or runtime key. Files are read and decoded on one loader thread;
// loads complete on the main thread at a frame start (or inside WaitForCompletion), never
// inside LoadAsync. Loads of one asset share one load, and a loaded asset stays cached until
// every handle to it is released. A failure is logged as an error naming the key and why.
// The catalogue is read from catalog.json in the read-only data folder when the system is
// made.
class AssetSystem : public EngineSystem {
public:
    static constexpr int kOrder = -200;
    static constexpr size_t kDefaultMaxBytes = 64 * 1024 * 1024;

    template <typename T>
    using Decode = std::function<std::shared_ptr<T>(const std::vector<uint8_t>& bytes, const std::string& name)>;
    template <typename T>
    using Finish = std::function<void(std::shared_ptr<T>& asset)>;

    AssetSystem();
    ~AssetSystem() override;

    int order() const override { return kOrder; }
    void BeforeFrame() override;

    AssetCatalog& catalog() { return catalog_; }

    // By GUID, through the catalogue.
    template <typename T>
    AssetHandle<T> LoadAsync(const AssetReference& reference) {
        return AssetHandle<T>(Request(typeid(T), &reference, reference.guid()));
    }
    template <typename T>
    AssetHandle<T> LoadAsync(const AssetReferenceT<T>& reference) {
        return LoadAsync<T>(static_cast<const AssetReference&>(reference));
    }
    // The same for code that has the asset type as a value; Convert the handle to use it.
    AssetHandleBase LoadAsync(std::type_index type, const AssetReference& reference) {
        return AssetHandleBase(Request(type, &reference, reference.guid()));
    }
    // By name, else by GUID text; an object template may also be named without a catalogue entry.
    template <typename T>
    AssetHandle<T> LoadAsync(std::string_view runtimeKey) {
        return AssetHandle<T>(Request(typeid(T), nullptr, runtimeKey));
    }

    // Makes assets of `typeTag` into T's. `decode` runs on the loader thread, so it must not
    // touch the scene (nor log: throw with the reason instead); `finish` runs on the main
    // thread. Process-wide; false (error logged) when the tag is taken.
    template <typename T>
    static bool RegisterLoader(std::string typeTag, Decode<T> decode, Finish<T> finish = {},
                               size_t maxBytes = kDefaultMaxBytes);

    // Recorded for the game's settings; this platform has nothing to tune with them.
    void SetMemoryBudgetKB(int kilobytes);
    int memoryBudgetKB() const { return memoryBudgetKB_; }
    void SetLoadingPriority(LoadingPriority priority);
    LoadingPriority loadingPriority() const { return loadingPriority_; }

    // Headless determinism: each frame start first waits for the file work queued before it,
    // so every load completes at the frame start after its request.
    void SetLockstep(bool lockstep) { lockstep_ = lockstep; }
    bool lockstep() const { return lockstep_; }
    // Wall seconds the frames have spent in those waits, which the game's own frames never make:
    // frame timings take them off.
    double lockstepWaitSeconds() const { return lockstepWaitSeconds_; }

private:
    friend class AssetHandleBase;

    std::shared_ptr<AssetTicket> Request(std::type_index type, const AssetReference* reference, std::string_view key);
    std::shared_ptr<AssetTicket> RequestFailed(std::string description, std::string why);
    std::shared_ptr<AssetTicket> Start(const AssetEntry& entry, const AssetLoader& loader, std::string description);
    std::shared_ptr<AssetLoad> NewLoad(std::string description);

    void Complete(const std::shared_ptr<AssetLoad>& load);
    void Settle(AssetLoad& load, std::shared_ptr<void> asset, std::string error);
    void RunListeners(const std::shared_ptr<AssetLoad>& load);
    void Forget(AssetLoad& load);

    // For handles.
    void Wait(const std::shared_ptr<AssetLoad>& load);
    void AddListener(const std::shared_ptr<AssetLoad>& load, AssetListener listener);
    void Release(AssetLoad& load);

    AssetCatalog catalog_;
    AssetWorker worker_;
    std::unordered_map<std::string, std::shared_ptr<AssetLoad>> cache_;
    std::unordered_map<const AssetJob*, std::shared_ptr<AssetLoad>> inFlight_;
    std::vector<std::shared_ptr<AssetLoad>> ready_, readyScratch_;
    std::vector<std::shared_ptr<AssetJob>> finished_;
    std::vector<std::shared_ptr<AssetLoad>> queuedListeners_, listenersScratch_;
    std::shared_ptr<void> alive_;

    int memoryBudgetKB_ = 0;
    LoadingPriority loadingPriority_ = LoadingPriority::Normal;
    bool lockstep_ = false;
    double lockstepWaitSeconds_ = 0;
};

template <typename T>
bool AssetSystem::RegisterLoader(std::string typeTag, Decode<T> decode, Finish<T> finish, size_t maxBytes) {
    AssetLoader loader{std::move(typeTag), typeid(T), maxBytes, {}, {}, {}};
    if (decode) {
        loader.decode = [decode = std::move(decode)](const std::vector<uint8_t>& bytes, const std::string& name) {
            return std::shared_ptr<void>(decode(bytes, name));
        };
    }
    if (finish) {
        loader.finish = [finish = std::move(finish)](std::shared_ptr<void>& asset) {
            auto typed = std::static_pointer_cast<T>(asset);
            finish(typed);
            asset = std::move(typed);
        };
    }
    return AssetLoaders::Register(std::move(loader));
}

} // namespace engine
