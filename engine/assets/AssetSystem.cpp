/*
 * Takes asset requests on the main thread and carries each to success or failure. A request
 * becomes a load that waits either in ready_, for resolver assets and requests that failed at
 * once, or in inFlight_, while the worker reads and decodes its file. BeforeFrame drains both,
 * then runs listeners that were added to loads already done; Wait takes one load down the same
 * path early. Complete gathers the result, Settle fixes the status, and the cache lets requests
 * for one asset share a load until its reference count falls to zero.
 */
#include "engine/assets/AssetSystem.h"

#include <chrono>
#include <exception>

#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/storage/DataPaths.h"

namespace engine {
namespace {

constexpr const char* kCatalogFile = "catalog.json";

std::string_view PriorityName(LoadingPriority priority) {
    switch (priority) {
    case LoadingPriority::Low: return "Low";
    case LoadingPriority::BelowNormal: return "BelowNormal";
    case LoadingPriority::Normal: return "Normal";
    case LoadingPriority::High: return "High";
    }
    return "Normal";
}

// Gives the catch-all handlers a message to log even when what was thrown is not a std::exception.
std::string DescribeException(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

} // namespace

// The value is never read. Loads hold weak pointers to it, which expire when the system goes.
AssetSystem::AssetSystem() : alive_(std::make_shared<int>(0)) {
    catalog_.LoadFile(DataPaths::readOnlyDataPath() / kCatalogFile);
}

AssetSystem::~AssetSystem() {
    // Joins the loader thread first, so no decoder is still running while the loads are cancelled.
    worker_.Stop();
    // Nothing completes on a scene that is going; handles kept elsewhere read as failed.
    auto cancel = [](AssetLoad& load) {
        if (load.status == AssetStatus::Loading) {
            load.status = AssetStatus::Failed;
            load.error = "the asset system shut down before the load finished";
        }
        load.listeners.clear();
    };
    // One load may sit in several of these containers; cancelling it twice changes nothing, since
    // the status is no longer Loading. The cache alone would not do: a request that failed at once
    // is not in it.
    for (auto& [job, load] : inFlight_) cancel(*load);
    for (auto& load : ready_) cancel(*load);
    for (auto& load : queuedListeners_) cancel(*load);
    for (auto& [key, load] : cache_) cancel(*load);
    alive_.reset();
}

void AssetSystem::SetMemoryBudgetKB(int kilobytes) {
    if (kilobytes < 0) {
        Log::Warning(Format("Asset memory budget of {0} KB ignored; it cannot be negative", kilobytes));
        return;
    }
    memoryBudgetKB_ = kilobytes;
    Log::Info(Format("Asset memory budget set to {0} KB", kilobytes));
}

void AssetSystem::SetLoadingPriority(LoadingPriority priority) {
    loadingPriority_ = priority;
    Log::Info(Format("Asset loading priority set to {0}", PriorityName(priority)));
}

// Finds the entry and its loader, by GUID when a reference is given and by key otherwise. Every
// failure still yields a ticket, so callers learn of it at completion like any other result.
std::shared_ptr<AssetTicket> AssetSystem::Request(std::type_index type, const AssetReference* reference,
                                                  std::string_view key) {
    std::string description = Format("\"{0}\"", key);
    const AssetEntry* entry = nullptr;
    if (reference) {
        if (!reference->RuntimeKeyIsValid())
            return RequestFailed(description, reference->guid().empty() ? "the reference is empty"
                                                                        : "the reference is not a valid asset GUID");
        entry = catalog_.FindByGuid(reference->guid());
        if (!entry) return RequestFailed(description, "no asset with this GUID is in the catalogue");
        description = Format("\"{0}\" ({1})", entry->name, key);
    } else {
        std::string why;
        entry = catalog_.Find(key, why);
        if (!entry) {
            // Object templates can be loaded by their registered name alone.
            const AssetLoader* loader = AssetLoaders::FindByType(type);
            if (loader && !loader->readsFile()) {
                std::string name(key);
                return Start(AssetEntry{{}, name, loader->typeTag, name}, *loader, std::move(description));
            }
            return RequestFailed(description, why);
        }
    }
    const AssetLoader* loader = AssetLoaders::FindByTag(entry->type);
    if (!loader) return RequestFailed(description, Format("no loader is registered for type \"{0}\"", entry->type));
    // The asset is handed out as a shared_ptr<void> and later cast to the requested type, so a
    // mismatch has to be stopped here.
    if (loader->type != type) {
        const AssetLoader* asked = AssetLoaders::FindByType(type);
        return RequestFailed(description, Format("it is a \"{0}\" asset, not {1}", entry->type,
                                                 asked ? Format("a \"{0}\"", asked->typeTag)
                                                       : std::string("of the type asked for")));
    }
    return Start(*entry, *loader, std::move(description));
}

// The load gets no cache key, so it is not shared: a repeated bad request makes a new load and
// logs its own error.
std::shared_ptr<AssetTicket> AssetSystem::RequestFailed(std::string description, std::string why) {
    auto load = NewLoad(std::move(description));
    load->failure = std::move(why);
    ready_.push_back(load);
    return std::make_shared<AssetTicket>(AssetTicket{std::move(load)});
}

std::shared_ptr<AssetTicket> AssetSystem::Start(const AssetEntry& entry, const AssetLoader& loader,
                                                std::string description) {
    // Catalogued assets are cached by GUID, uncatalogued templates by their name.
    std::string cacheKey = entry.guid.empty() ? loader.typeTag + ":" + entry.location : entry.guid;
    // The load found may be running or finished; failed ones have left the cache. Its count may
    // even be zero, if every handle was released while it was still running, and this raises it to
    // one again.
    if (auto cached = cache_.find(cacheKey); cached != cache_.end()) {
        ++cached->second->references;
        return std::make_shared<AssetTicket>(AssetTicket{cached->second});
    }
    auto load = NewLoad(std::move(description));
    load->cacheKey = cacheKey;
    load->loader = &loader;
    load->location = entry.location;
    cache_.emplace(std::move(cacheKey), load);
    if (loader.readsFile()) {
        load->job = std::make_shared<AssetJob>();
        load->job->path = DataPaths::readOnlyDataPath() / entry.location;
        load->job->name = entry.name;
        load->job->maxBytes = loader.maxBytes;
        load->job->decode = loader.decode;
        // Keyed by the job's address, which is how a finished job finds its load. The job stays
        // owned by the load, so the address remains good.
        inFlight_.emplace(load->job.get(), load);
        worker_.Enqueue(load->job);
    } else {
        ready_.push_back(load);
    }
    return std::make_shared<AssetTicket>(AssetTicket{std::move(load)});
}

std::shared_ptr<AssetLoad> AssetSystem::NewLoad(std::string description) {
    auto load = std::make_shared<AssetLoad>();
    load->description = std::move(description);
    load->references = 1;
    load->system = this;
    load->systemAlive = alive_;
    return load;
}

void AssetSystem::BeforeFrame() {
    if (!ready_.empty()) {
        // Listeners run inside this loop and may request more loads. Swapping first means those go
        // into the emptied ready_ and do not disturb the iteration.
        readyScratch_.swap(ready_);
        for (auto& load : readyScratch_) Complete(load);
        readyScratch_.clear();
    }
    if (!inFlight_.empty()) {
        if (lockstep_) {
            const auto start = std::chrono::steady_clock::now();
            worker_.WaitUntilIdle();
            lockstepWaitSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        worker_.TakeFinished(finished_);
        for (auto& job : finished_) {
            auto found = inFlight_.find(job.get());
            if (found == inFlight_.end()) continue;  // completed early by a wait
            // Taken out of the map before completing, because a listener may start another file
            // load and so change the map.
            auto load = std::move(found->second);
            inFlight_.erase(found);
            Complete(load);
        }
        finished_.clear();
    }
    if (!queuedListeners_.empty()) {
        listenersScratch_.swap(queuedListeners_);
        for (auto& load : listenersScratch_) RunListeners(load);
        listenersScratch_.clear();
    }
}

void AssetSystem::Complete(const std::shared_ptr<AssetLoad>& load) {
    // A load completed early by Wait can still be listed in ready_; it is skipped here when its
    // turn comes.
    if (load->status != AssetStatus::Loading) return;
    std::shared_ptr<void> asset;
    std::string error;
    if (!load->failure.empty()) {
        error = load->failure;
    } else if (load->job) {
        // The job must be done by now: its fields are read without the worker's lock.
        asset = std::move(load->job->asset);
        error = std::move(load->job->error);
        load->job.reset();
    } else {
        try {
            asset = load->loader->resolve(load->location);
        } catch (...) {
            error = DescribeException(std::current_exception());
        }
    }
    Settle(*load, std::move(asset), std::move(error));
    RunListeners(load);
}

void AssetSystem::Settle(AssetLoad& load, std::shared_ptr<void> asset, std::string error) {
    // Runs the optional finishing step, then decides by the asset alone: no asset means failure,
    // whatever the error text says.
    if (asset && load.loader && load.loader->finish) {
        try {
            load.loader->finish(asset);
            if (!asset) error = "its finishing step gave nothing";
        } catch (...) {
            // The decoded asset may be half finished after a throw, so it is dropped and the load
            // fails.
            asset.reset();
            error = Format("its finishing step failed: {0}", DescribeException(std::current_exception()));
        }
    }
    if (!asset) {
        load.status = AssetStatus::Failed;
        load.error = error.empty() ? std::string("its loader gave nothing") : std::move(error);
        Log::Error(Format("Failed to load asset {0}: {1}", load.description, load.error));
        Forget(load);  // a later load tries again
        return;
    }
    load.status = AssetStatus::Succeeded;
    load.asset = std::move(asset);
    // Every handle was released while the load ran. With a request (count 1), a release (0) and a
    // new request (1) before this point, the asset stays cached.
    if (load.references == 0) Forget(load);
}

void AssetSystem::RunListeners(const std::shared_ptr<AssetLoad>& load) {
    load->listenersQueued = false;
    if (load->listeners.empty()) return;
    // Moved out so that a listener may add another to the same load. As the flag is already
    // cleared, the new one queues the load again.
    auto listeners = std::move(load->listeners);
    load->listeners.clear();
    for (auto& listener : listeners) {
        if (!listener.ownerAlive()) continue;
        // One listener that throws is logged and the rest still run.
        try {
            listener.run();
        } catch (...) {
            Log::Error(Format("A completion listener of asset {0} failed: {1}", load->description,
                              DescribeException(std::current_exception())));
        }
    }
}

void AssetSystem::Forget(AssetLoad& load) {
    if (load.cacheKey.empty()) return;
    auto cached = cache_.find(load.cacheKey);
    // The key may by now belong to a newer load. If A fails and B is then loaded under the same
    // GUID, releasing A must not evict B.
    if (cached != cache_.end() && cached->second.get() == &load) cache_.erase(cached);
}

void AssetSystem::Wait(const std::shared_ptr<AssetLoad>& load) {
    if (load->status == AssetStatus::Loading) {
        if (load->job) {
            worker_.WaitFor(*load->job);
            // The worker will still report this job as finished; with its entry gone, BeforeFrame
            // passes over it.
            inFlight_.erase(load->job.get());
        }
        Complete(load);
    }
    // Covers a load that was already done but had listeners queued for the next frame: they run
    // before the wait returns.
    RunListeners(load);
}

void AssetSystem::AddListener(const std::shared_ptr<AssetLoad>& load, AssetListener listener) {
    // A load that never completes must not gather the listeners of owners long gone.
    std::erase_if(load->listeners, [](const AssetListener& each) { return !each.ownerAlive(); });
    load->listeners.push_back(std::move(listener));
    // A running load calls its listeners when it completes. For one already done the call is
    // queued, so a listener never runs inside AddListener; the flag keeps the load from being
    // queued twice.
    if (load->isDone() && !load->listenersQueued) {
        load->listenersQueued = true;
        queuedListeners_.push_back(load);
    }
}

void AssetSystem::Release(AssetLoad& load) {
    if (--load.references > 0) return;
    // A load still running finishes, and is then dropped unless loaded again meanwhile.
    if (load.status != AssetStatus::Loading) Forget(load);
}

} // namespace engine
