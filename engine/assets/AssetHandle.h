#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>

#include "engine/assets/AssetLoad.h"
#include "engine/sequence/Awaitables.h"

namespace engine {

template <typename T>
class AssetHandle;

// The untyped part of AssetHandle<T>; default-constructed, an empty handle.
class AssetHandleBase {
public:
    AssetHandleBase() = default;

    // None for an empty or released handle.
    AssetStatus status() const;
    bool IsValid() const { return ticket_ && !ticket_->released; }
    bool IsDone() const { return status() == AssetStatus::Succeeded || status() == AssetStatus::Failed; }
    // Why it failed; empty otherwise.
    const std::string& error() const;

    // Gives back this load's reference; the asset leaves the cache when no reference is left.
    // Every copy of the handle reads as released afterwards. Releasing twice is a warning.
    void Release();

    // Resumes the awaiting sequence in the frame the load completes (at the earliest the next
    // frame, as every wait), or when the handle is released or empty.
    SequenceAwaiter operator co_await() const;

    // The same load typed as T: an empty handle when its asset is of another type.
    template <typename T>
    AssetHandle<T> Convert() const;

protected:
    friend class AssetSystem;

    explicit AssetHandleBase(std::shared_ptr<AssetTicket> ticket) : ticket_(std::move(ticket)) {}

    std::shared_ptr<void> erasedResult() const;
    void AddListener(const Object& owner, std::function<void()> listener) const;
    void Wait() const;

    std::shared_ptr<AssetTicket> ticket_;
};

// A load in progress or done: poll it, listen for its completion, await it in a sequence, or
// wait for it. Listeners run on the main thread: added before completion, when the load
// completes (at a frame start, or inside WaitForCompletion); added after completion, at the
// next frame start (never inside AddCompleted). A listener belongs to an owner, an object or
// component, and does not run once its owner is destroyed; a released handle's listeners never
// run.
template <typename T>
class AssetHandle : public AssetHandleBase {
public:
    using Listener = std::function<void(AssetHandle<T>&)>;

    AssetHandle() = default;

    // The asset once it succeeded; null otherwise.
    std::shared_ptr<T> result() const { return std::static_pointer_cast<T>(erasedResult()); }

    void AddCompleted(const Object& owner, Listener listener) const {
        AddListener(owner, [handle = *this, listener = std::move(listener)]() mutable {
            if (handle.IsValid()) listener(handle);
        });
    }

    // Blocks until the file work is done, then completes the load here, running its listeners,
    // and returns the result (null when it failed). Main thread only; fine inside a sequence
    // or a listener.
    std::shared_ptr<T> WaitForCompletion() const {
        Wait();
        return result();
    }

private:
    friend class AssetSystem;
    friend class AssetHandleBase;
    explicit AssetHandle(std::shared_ptr<AssetTicket> ticket) : AssetHandleBase(std::move(ticket)) {}
};

template <typename T>
AssetHandle<T> AssetHandleBase::Convert() const {
    // A load that failed before it began has no loader, and no asset to mistake for a T.
    const AssetLoader* loader = ticket_ ? ticket_->load->loader : nullptr;
    if (!ticket_ || (loader && loader->type != std::type_index(typeid(T)))) return {};
    return AssetHandle<T>(ticket_);
}

} // namespace engine
