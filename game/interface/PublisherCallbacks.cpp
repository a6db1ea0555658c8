#include "game/interface/PublisherCallbacks.h"

void PublisherCallbacks::Post(std::function<void()> callback) { pending_.push_back(std::move(callback)); }

void PublisherCallbacks::BeforeFrame() {
    // Callbacks posted while these run wait for the next frame.
    running_.swap(pending_);
    for (auto& callback : running_) callback();
    running_.clear();
}
