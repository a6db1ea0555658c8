#pragma once

#include <memory>
#include <vector>

#include "engine/sequence/Sequence.h"
#include "engine/sequence/SequenceTimerQueue.h"

namespace engine {

class Behaviour;

// Runs the scene's step sequences: resumes each when its wait is over, at the points of the
// frame the frame loop gives it, and stops them with their owners.
class SequenceScheduler {
public:
    SequenceScheduler() = default;
    ~SequenceScheduler();

    SequenceHandle Start(Behaviour& owner, Sequence sequence);
    void Stop(SequenceState& state);
    void StopAll(Behaviour& owner);

    // Frame loop entry points.
    void ResumeFrameWaits();
    // Only the waits that advancing tweens may just have ended.
    void ResumeAfterTweensWaits();
    void ResumeFixedStepWaits();
    void ResumeEndOfFrameWaits();

    // Called by awaitables.
    void Suspend(SequenceState& state, SequenceWait kind, double seconds, std::function<bool()> predicate);
    // Runs `child` as a nested step of `parent`; false when the parent goes straight on (the
    // child ended without waiting and the parent still runs).
    bool StartChild(SequenceState& parent, Sequence child);

    size_t runningCount() const { return running_; }

private:
    // The timed waits on one clock. Those due soon are in a list looked at each frame, in the
    // order they joined it; the rest wait in a queue by wake time, so that a frame touches only
    // what is due or nearly so.
    struct ClockWaits {
        std::vector<std::shared_ptr<SequenceState>> soon;
        SequenceTimerQueue later;
        // Wake times up to this go straight into `soon`.
        double horizon = 0;
    };

    std::shared_ptr<SequenceState> Launch(Behaviour& owner, Sequence sequence, SequenceState* parent);
    void Resume(SequenceState& state);
    void Finish(SequenceState& state);
    void DestroyFrame(SequenceState& state);
    static void DetachFromOwner(SequenceState& state);
    ClockWaits& ClockOf(SequenceWait clock);
    static void AddTimed(ClockWaits& clock, std::shared_ptr<SequenceState> state);
    bool IsDue(SequenceState& state);
    void ResumeDue(std::vector<std::shared_ptr<SequenceState>>& waits);
    // `soon`: how far ahead on the clock waits join the list looked at each frame.
    void ResumeDueTimers(ClockWaits& clock, double now, double soon);

    std::vector<std::shared_ptr<SequenceState>> frameWaits_, conditionWaits_, afterTweensWaits_, fixedWaits_,
        endOfFrameWaits_, scratch_;
    ClockWaits gameTime_, realTime_;
    unsigned long long waitsBegun_ = 0;
    size_t running_ = 0;
};

} // namespace engine
