#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetLoaders.h"
#include "engine/assets/AssetWorker.h"
#include "engine/core/Object.h"

namespace engine {

class AssetSystem;

enum class AssetStatus { None, Loading, Succeeded, Failed };

// A completion listener and the object it belongs to: once that object is destroyed the
// listener never runs, so one that captured its owner cannot call into freed memory.
struct AssetListener {
    std::shared_ptr<ObjectLifetime> owner;
    std::function<void()> run;

    bool ownerAlive() const { return owner->alive; }
};

// The main-thread state of one load, shared by every handle to it. Handles reach the system
// that runs it through `systemAlive`, which expires when that system goes.
struct AssetLoad {
    std::string description;  // how messages name it: the key and, once known, the asset
    std::string cacheKey;     // empty for a load that failed before it began
    const AssetLoader* loader = nullptr;
    std::string location;
    std::string failure;  // set when it failed before it began; reported at completion
    std::shared_ptr<AssetJob> job;

    AssetStatus status = AssetStatus::Loading;
    std::shared_ptr<void> asset;
    std::string error;
    int references = 0;
    std::vector<AssetListener> listeners;
    bool listenersQueued = false;

    AssetSystem* system = nullptr;
    std::weak_ptr<void> systemAlive;

    AssetSystem* liveSystem() const { return systemAlive.expired() ? nullptr : system; }
    bool isDone() const { return status == AssetStatus::Succeeded || status == AssetStatus::Failed; }
};

// One reference to a load, taken by one LoadAsync call and given back by Release. Copies of a
// handle share it, so a load is released once however often its handle was copied.
struct AssetTicket {
    std::shared_ptr<AssetLoad> load;
    bool released = false;
};

} // namespace engine
