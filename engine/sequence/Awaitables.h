#pragma once

#include <functional>

#include "engine/sequence/Sequence.h"

namespace engine {

// What a Sequence can co_await. Every wait yields at least one frame.
struct SequenceAwaiter {
    SequenceWait kind;
    double seconds = 0;
    std::function<bool()> predicate;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle handle);
    void await_resume() const noexcept {}
};

// Game time: stands still at time scale 0.
inline SequenceAwaiter Wait(double seconds) { return {SequenceWait::GameTime, seconds, {}}; }
inline SequenceAwaiter WaitRealtime(double seconds) { return {SequenceWait::RealTime, seconds, {}}; }
inline SequenceAwaiter NextFrame() { return {SequenceWait::NextFrame, 0, {}}; }
// Resumes after the next physics step.
inline SequenceAwaiter NextFixedStep() { return {SequenceWait::FixedStep, 0, {}}; }
// Resumes after this frame is rendered.
inline SequenceAwaiter EndOfFrame() { return {SequenceWait::EndOfFrame, 0, {}}; }
// Checked once a frame, from the next frame on. Written inside a co_await, a predicate should
// capture by reference: GCC 12 destroys a by-value capture of a non-trivial value twice there.
inline SequenceAwaiter Until(std::function<bool()> condition) { return {SequenceWait::Until, 0, std::move(condition)}; }
inline SequenceAwaiter While(std::function<bool()> condition) { return {SequenceWait::While, 0, std::move(condition)}; }
// Until, looked at once more right after tweens advance: a wait on a tween's end goes on in the
// frame the tween completes.
inline SequenceAwaiter UntilAfterTweens(std::function<bool()> condition) {
    return {SequenceWait::UntilAfterTweens, 0, std::move(condition)};
}

} // namespace engine
