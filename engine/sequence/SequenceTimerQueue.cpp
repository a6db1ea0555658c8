/*
 * Keeps waiting states in a binary heap with the earliest wake time at the front. Push copies the
 * wake time and wait order into the entry, PopDue takes states from the front, and Remove merely
 * counts an entry as dead, leaving it to PopDue or SweepDead to drop. Dead entries are recognised
 * by `finished`, so that flag must be set before Remove is called.
 */
#include "engine/sequence/SequenceTimerQueue.h"

#include <algorithm>
#include <utility>

#include "engine/sequence/Sequence.h"

namespace engine {

void SequenceTimerQueue::Push(std::shared_ptr<SequenceState> state) {
    state->onTimer = true;
    heap_.push_back({state->wakeTime, state->waitOrder, std::move(state)});
    std::push_heap(heap_.begin(), heap_.end(), After{});
}

std::shared_ptr<SequenceState> SequenceTimerQueue::PopDue(double until) {
    while (!heap_.empty()) {
        const Entry& top = heap_.front();
        bool dead = top.state->finished;
        if (!dead && top.wakeTime > until) break;
        std::pop_heap(heap_.begin(), heap_.end(), After{});
        std::shared_ptr<SequenceState> state = std::move(heap_.back().state);
        heap_.pop_back();
        if (dead) {
            --dead_;
            continue;
        }
        state->onTimer = false;
        return state;
    }
    return nullptr;
}

void SequenceTimerQueue::Remove(SequenceState& state) {
    if (!state.onTimer) return;
    state.onTimer = false;
    // With 4 entries the second death compares 4 with 4 and sweeps nothing; the third compares 6
    // with 4 and sweeps.
    if (++dead_ * 2 > heap_.size()) SweepDead();
}

void SequenceTimerQueue::SweepDead() {
    std::erase_if(heap_, [](const Entry& entry) { return entry.state->finished; });
    std::make_heap(heap_.begin(), heap_.end(), After{});
    dead_ = 0;
}

std::vector<std::shared_ptr<SequenceState>> SequenceTimerQueue::TakeAll() {
    std::vector<std::shared_ptr<SequenceState>> states;
    states.reserve(heap_.size());
    for (Entry& entry : heap_) {
        entry.state->onTimer = false;
        states.push_back(std::move(entry.state));
    }
    heap_.clear();
    dead_ = 0;
    return states;
}

} // namespace engine
