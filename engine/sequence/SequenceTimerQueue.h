#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

struct SequenceState;

// The sequences waiting on one clock, ordered by wake time and, at equal times, by when they
// began to wait (their wait order), so that a frame looks only at those due. A sequence stopped
// while it waits stays behind as a dead entry until it comes up, or until the dead outnumber the
// living and are swept out together, so that reordering never has to reach into the states.
class SequenceTimerQueue {
public:
    void Push(std::shared_ptr<SequenceState> state);
    // The first living state whose wake time is at most `until`, taken out; null when none is.
    std::shared_ptr<SequenceState> PopDue(double until);
    // Counts `state`, finished while queued, among the dead.
    void Remove(SequenceState& state);
    // Empties the queue, handing over what waited in it.
    std::vector<std::shared_ptr<SequenceState>> TakeAll();

private:
    struct Entry {
        double wakeTime;
        unsigned long long order;
        std::shared_ptr<SequenceState> state;
    };
    // The heap's order, a type of its own so that the comparison is inlined: true when `a`
    // comes up after `b`.
    struct After {
        bool operator()(const Entry& a, const Entry& b) const {
            return a.wakeTime > b.wakeTime || (a.wakeTime == b.wakeTime && a.order > b.order);
        }
    };
    void SweepDead();

    std::vector<Entry> heap_;
    size_t dead_ = 0;
};

} // namespace engine
