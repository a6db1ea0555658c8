#pragma once

#include <memory>
#include <vector>

#include "engine/sequence/Sequence.h"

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
    // Only the waits on a condition, for those that tweens may have just fulfilled.
    void ResumeConditionWaits();
    void ResumeFixedStepWaits();
    void ResumeEndOfFrameWaits();

    // Called by awaitables.
    void Suspend(SequenceState& state, SequenceWait kind, double seconds, std::function<bool()> predicate);
    // Runs `child` as a nested step of `parent`; false when it ended without waiting.
    bool StartChild(SequenceState& parent, Sequence child);

    size_t runningCount() const { return running_; }

private:
    std::shared_ptr<SequenceState> Launch(Behaviour& owner, Sequence sequence, SequenceState* parent);
    void Resume(SequenceState& state);
    void Finish(SequenceState& state);
    void DestroyFrame(SequenceState& state);
    static void DetachFromOwner(SequenceState& state);
    bool IsDue(SequenceState& state);
    void ResumeDue(std::vector<std::shared_ptr<SequenceState>>& waits);

    std::vector<std::shared_ptr<SequenceState>> frameWaits_, conditionWaits_, fixedWaits_, endOfFrameWaits_, scratch_;
    size_t running_ = 0;
};

} // namespace engine
