#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/assets/AssetHandle.h"
#include "engine/assets/AssetReference.h"
#include "engine/core/Object.h"
#include "engine/event/Event.h"
#include "engine/sequence/Awaitables.h"
#include "engine/sequence/Sequence.h"
#include "game/core/AddressablesStaticCatalog.h"

namespace Code::Utility {

// The table of preloaded assets by runtime key: an asset loads once, can be preloaded well
// before it is needed and is then taken at once; one that was not preloaded loads on the spot,
// with a warning. Assets stay loaded for the process. A load that failed counts as not loaded:
// nothing is taken from it, and its next preload loads it again. Every line it logs begins
// with "[AssetSystem] ".
class AddressablesUtility {
public:
    enum LoadingStatus { LoadingInProgress = 0, FailedToLoad = 1, Completed = 2 };

    // Its listeners take the load's handle.
    class LoadEvent : public engine::Event<const engine::AssetHandleBase&> {};

    struct LoadingData {
        LoadingStatus status = LoadingInProgress;
        LoadEvent onComplete;
        engine::AssetHandleBase handle;
    };

    template <typename T>
    static engine::AssetHandle<T> PreloadAssetAsync(const engine::AssetReferenceT<T>& reference);
    // Preloads the asset unless it is loaded and ends once its load has.
    template <typename T>
    static engine::Sequence WaitForPreload(engine::AssetReferenceT<T> reference);
    template <typename T>
    static bool IsLoaded(const engine::AssetReferenceT<T>& reference) {
        auto entry = Find(reference.RuntimeKey());
        return entry && entry->status == Completed;
    }
    // Blocks until the asset is loaded; none when it failed or is of another type.
    template <typename T>
    static std::shared_ptr<T> GetPreloadedAsset(const engine::AssetReferenceT<T>& reference);
    // Runs `action` once, when the preloaded asset's load ends; one added after that never
    // runs. With `owner`, not once the owner is gone.
    template <typename T>
    static void AddOnCompleteAction(const engine::AssetReferenceT<T>& reference,
                                    std::function<void(const engine::AssetHandleBase&)> action,
                                    const engine::Object* owner = nullptr);
    template <typename T>
    static std::string GetName(const engine::AssetReferenceT<T>& reference) {
        return AddressablesStaticCatalog::GetNameFromGUID(reference.RuntimeKey());
    }

    static std::string_view LoadingStatusName(LoadingStatus status);

private:
    using Table = std::unordered_map<std::string, std::shared_ptr<LoadingData>>;

    template <typename T>
    static engine::AssetHandle<T> ReloadPreloadedAsset(const engine::AssetReferenceT<T>& reference) {
        _loadingTable().erase(reference.RuntimeKey());
        return PreloadAssetAsync(reference);
    }
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);

    static Table& _loadingTable();
    static std::shared_ptr<LoadingData> Find(const std::string& key);
    // A table entry for a load about to start; its first listener records how the load ended.
    static std::shared_ptr<LoadingData> Enter(const std::string& key, const std::string& name);
    // What the table's completion listeners belong to: the table lives for the process.
    static const engine::Object& ListenerOwner();
};

template <typename T>
engine::AssetHandle<T> AddressablesUtility::PreloadAssetAsync(const engine::AssetReferenceT<T>& reference) {
    std::string name = GetName(reference);
    if (auto entry = Find(reference.RuntimeKey())) {
        if (entry->status != FailedToLoad) return entry->handle.template Convert<T>();
        LogWarning("Asset " + name + " failed to load before. Loading it again");
    }
    std::shared_ptr<LoadingData> data = Enter(reference.RuntimeKey(), name);
    engine::AssetHandle<T> handle = reference.LoadAssetAsync();
    data->handle = handle;
    handle.AddCompleted(ListenerOwner(), [data](engine::AssetHandle<T>& done) { data->onComplete.Raise(done); });
    Log("Loading asset: " + name);
    return handle;
}

template <typename T>
std::shared_ptr<T> AddressablesUtility::GetPreloadedAsset(const engine::AssetReferenceT<T>& reference) {
    std::string name = GetName(reference);
    auto entry = Find(reference.RuntimeKey());
    if (!entry) {
        LogWarning("Asset " + name + " was not preloaded. Loading sync");
        return PreloadAssetAsync(reference).WaitForCompletion();
    }
    if (!reference.IsValid()) {
        LogWarning("Asset " + name + " preloaded, but not valid for some reason. Reloading asset");
        return ReloadPreloadedAsset(reference).WaitForCompletion();
    }
    Log("Getting resources from asset: " + name + ", loading status: " + std::string(LoadingStatusName(entry->status)));
    if (entry->status == FailedToLoad) {
        LogError("Asset " + name + " failed to load; there is nothing to take from it until it is preloaded again");
        return nullptr;
    }
    if (entry->status != Completed)
        LogWarning("Waiting for loading asset: " + name + ", guid: " + reference.RuntimeKey());
    engine::AssetHandle<T> typed = entry->handle.template Convert<T>();
    if (!typed.IsValid()) {
        LogError("Asset " + name + " is not of the type asked for");
        return nullptr;
    }
    return typed.WaitForCompletion();
}

template <typename T>
void AddressablesUtility::AddOnCompleteAction(const engine::AssetReferenceT<T>& reference,
                                              std::function<void(const engine::AssetHandleBase&)> action,
                                              const engine::Object* owner) {
    auto entry = Find(reference.RuntimeKey());
    if (!entry) {
        LogError("Cannot wait for asset " + GetName(reference) + ": it was not preloaded");
        return;
    }
    entry->onComplete.Add(std::move(action), owner);
}

template <typename T>
engine::Sequence AddressablesUtility::WaitForPreload(engine::AssetReferenceT<T> reference) {
    if (!reference.RuntimeKeyIsValid() || IsLoaded(reference)) co_return;
    engine::AssetHandle<T> loading = PreloadAssetAsync(reference);
    if (loading.IsValid() && !loading.IsDone()) co_await engine::Until([&loading] { return loading.IsDone(); });
}

} // namespace Code::Utility
