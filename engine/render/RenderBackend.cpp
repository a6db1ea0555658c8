#include "engine/render/RenderBackend.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/render/NullRenderBackend.h"

namespace engine {
namespace {

// Read from any thread: resources die wherever their last owner lets go.
std::atomic<RenderBackend*>& Installed() {
    static std::atomic<RenderBackend*> installed = nullptr;
    return installed;
}

std::atomic<std::thread::id>& InstallingThread() {
    static std::atomic<std::thread::id> thread;
    return thread;
}

struct ReleasedElsewhere {
    std::mutex mutex;
    std::vector<uint64_t> ids;
};

// Never destroyed, as the default backend: resources die during static destruction too.
ReleasedElsewhere& Elsewhere() {
    static auto* elsewhere = new ReleasedElsewhere;
    return *elsewhere;
}

RenderBackend& DefaultBackend() {
    // Never destroyed: resources released during static destruction still reach it.
    static auto* backend = new NullRenderBackend();
    return *backend;
}

} // namespace

RenderBackend& RenderBackend::Current() {
    RenderBackend* installed = Installed();
    return installed ? *installed : DefaultBackend();
}

void RenderBackend::Install(RenderBackend* backend) {
    InstallingThread() = std::this_thread::get_id();
    Installed() = backend;
    // Ids released meanwhile name copies of the backend before, if any.
    TakeReleasedElsewhere();
}

void RenderBackend::Released(uint64_t resourceId) {
    RenderBackend& backend = Current();
    if (backend.releasesFromAnyThread() || std::this_thread::get_id() == InstallingThread().load()) {
        backend.Release(resourceId);
        return;
    }
    std::lock_guard lock(Elsewhere().mutex);
    Elsewhere().ids.push_back(resourceId);
}

std::vector<uint64_t> RenderBackend::TakeReleasedElsewhere() {
    std::lock_guard lock(Elsewhere().mutex);
    return std::exchange(Elsewhere().ids, {});
}

} // namespace engine
