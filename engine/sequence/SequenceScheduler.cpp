#include "engine/sequence/SequenceScheduler.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/sequence/Awaitables.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Clocks are compared with this slack, so that a wait of d started at t ends in the first
// frame whose clock reached t + d despite float steps.
constexpr double kClockSlack = 1e-5;

// Timed waits due within this many frames like the last one are looked at each frame; the rest
// wait in a queue by wake time. Taking one out of that queue costs about as much as looking at
// thirty waits in a list, so shorter waits are cheaper in the list.
constexpr double kSoonFrames = 32;

std::string DescribeException(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

void LogSequenceException(const SequenceState& state, const std::string& what) {
    std::string owner = state.owner ? state.owner->gameObject().name() : std::string("?");
    std::string type = state.owner ? state.owner->typeName() : std::string("?");
    Log::Error("Exception in a sequence of " + type + " on '" + owner + "': " + what);
}

// On the stack: its own segment runs, or that of the child it awaits, which may still use the
// parent's frame (its locals, handed down by reference).
bool IsExecuting(const SequenceState& state) {
    for (const SequenceState* s = &state; s; s = s->child.get())
        if (s->running) return true;
    return false;
}

} // namespace

void SequenceScheduler::DetachFromOwner(SequenceState& state) {
    if (!state.owner) return;
    auto& list = state.owner->sequences_;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == &state) {
            list[i] = std::move(list.back());
            list.pop_back();
            break;
        }
    }
}


void Sequence::promise_type::unhandled_exception() {
    if (state) state->exception = std::current_exception();
}

Sequence& Sequence::operator=(Sequence&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Sequence::~Sequence() {
    if (handle_) handle_.destroy();
}

bool Sequence::await_suspend(Handle parent) {
    SequenceState* state = parent.promise().state;
    return state->scheduler->StartChild(*state, std::move(*this));
}

bool SequenceHandle::IsRunning() const {
    auto state = state_.lock();
    return state && !state->finished && !state->stopped;
}

void SequenceHandle::Stop() {
    if (auto state = state_.lock()) state->scheduler->Stop(*state);
}

void SequenceAwaiter::await_suspend(Sequence::Handle handle) {
    SequenceState* state = handle.promise().state;
    state->scheduler->Suspend(*state, kind, seconds, std::move(predicate));
}

SequenceScheduler::~SequenceScheduler() {
    for (auto* clock : {&gameTime_, &realTime_})
        for (auto& state : clock->later.TakeAll()) DestroyFrame(*state);
    for (auto* list : {&frameWaits_, &gameTime_.soon, &realTime_.soon, &conditionWaits_, &afterTweensWaits_,
                       &fixedWaits_, &endOfFrameWaits_})
        for (auto& state : *list)
            if (!state->finished) DestroyFrame(*state);
}

SequenceHandle SequenceScheduler::Start(Behaviour& owner, Sequence sequence) {
    auto state = Launch(owner, std::move(sequence), nullptr);
    return SequenceHandle(state);
}

std::shared_ptr<SequenceState> SequenceScheduler::Launch(Behaviour& owner, Sequence sequence, SequenceState* parent) {
    auto state = std::make_shared<SequenceState>();
    state->handle = sequence.Release();
    state->handle.promise().state = state.get();
    state->owner = &owner;
    state->scheduler = this;
    if (parent) state->parent = parent->weak_from_this();
    owner.sequences_.push_back(state);
    ++running_;
    Resume(*state);
    return state;
}

bool SequenceScheduler::StartChild(SequenceState& parent, Sequence child) {
    // A stopped segment starts nothing; suspending it lets Resume destroy its frame.
    if (parent.stopped) return true;
    auto state = Launch(*parent.owner, std::move(child), &parent);
    if (!state->finished) {
        parent.wait = SequenceWait::Child;
        parent.child = state;
    }
    // The child's first segment may have stopped its parent, which then goes no further.
    return !state->finished || parent.stopped;
}

void SequenceScheduler::Suspend(SequenceState& state, SequenceWait kind, double seconds,
                                std::function<bool()> predicate) {
    // A stopped segment waits on nothing: Resume destroys its frame as it suspends.
    if (state.stopped) return;
    state.wait = kind;
    // Fixed-step and end-of-frame waits may come due later in this same frame.
    bool laterThisFrame = kind == SequenceWait::FixedStep || kind == SequenceWait::EndOfFrame;
    state.wakeFrame = Time::frameCount() + (laterThisFrame ? 0 : 1);
    state.waitOrder = waitsBegun_++;
    state.predicate = std::move(predicate);
    auto shared = state.shared_from_this();
    switch (kind) {
    case SequenceWait::GameTime:
        // The game clock only goes forward, so a wake time on it holds whatever the time scale does.
        state.wakeTime = Time::timeAsDouble() + seconds;
        AddTimed(gameTime_, std::move(shared));
        break;
    case SequenceWait::RealTime:
        state.wakeTime = Time::realtimeSinceStartupAsDouble() + seconds;
        AddTimed(realTime_, std::move(shared));
        break;
    case SequenceWait::FixedStep: fixedWaits_.push_back(std::move(shared)); break;
    case SequenceWait::EndOfFrame: endOfFrameWaits_.push_back(std::move(shared)); break;
    case SequenceWait::Until:
    case SequenceWait::While: conditionWaits_.push_back(std::move(shared)); break;
    case SequenceWait::UntilAfterTweens: afterTweensWaits_.push_back(std::move(shared)); break;
    default: frameWaits_.push_back(std::move(shared)); break;
    }
}

SequenceScheduler::ClockWaits& SequenceScheduler::ClockOf(SequenceWait clock) {
    return clock == SequenceWait::RealTime ? realTime_ : gameTime_;
}

void SequenceScheduler::AddTimed(ClockWaits& clock, std::shared_ptr<SequenceState> state) {
    if (state->wakeTime <= clock.horizon) clock.soon.push_back(std::move(state));
    else clock.later.Push(std::move(state));
}

void SequenceScheduler::Resume(SequenceState& state) {
    if (state.stopped || state.finished) return;
    state.wait = SequenceWait::None;
    state.predicate = nullptr;
    state.running = true;
    state.handle.resume();
    state.running = false;
    if (state.handle.done()) Finish(state);
    else if (state.stopped) DestroyFrame(state);
}

void SequenceScheduler::Finish(SequenceState& state) {
    if (state.exception) LogSequenceException(state, DescribeException(state.exception));
    auto parent = state.parent.lock();
    DestroyFrame(state);
    if (parent && parent->wait == SequenceWait::Child) {
        parent->child.reset();
        Resume(*parent);
    }
}

void SequenceScheduler::DestroyFrame(SequenceState& state) {
    if (state.finished) return;
    state.finished = true;
    state.predicate = nullptr;
    auto keepAlive = state.shared_from_this();
    ClockOf(state.wait).later.Remove(state);
    // Innermost first: what the child's frame holds may refer to its parent's.
    if (auto child = std::move(state.child)) Stop(*child);
    if (state.handle) {
        state.handle.destroy();
        state.handle = {};
    }
    --running_;
    DetachFromOwner(state);
    // A parent stopped while this one executed kept its frame until now.
    auto parent = state.parent.lock();
    if (parent && parent->stopped && !IsExecuting(*parent)) DestroyFrame(*parent);
}

void SequenceScheduler::Stop(SequenceState& state) {
    if (state.finished || state.stopped) return;
    state.stopped = true;
    // A sequence on the stack is destroyed when its running segment next suspends or ends,
    // never while it executes; the child it awaits stops with it.
    if (IsExecuting(state)) {
        if (state.child) Stop(*state.child);
    } else {
        DestroyFrame(state);
    }
}

void SequenceScheduler::StopAll(Behaviour& owner) {
    auto sequences = owner.sequences_;
    for (auto& state : sequences) Stop(*state);
}

bool SequenceScheduler::IsDue(SequenceState& state) {
    if (Time::frameCount() < state.wakeFrame) return false;
    switch (state.wait) {
    case SequenceWait::GameTime: return Time::timeAsDouble() + kClockSlack >= state.wakeTime;
    case SequenceWait::RealTime: return Time::realtimeSinceStartupAsDouble() + kClockSlack >= state.wakeTime;
    case SequenceWait::Until:
    case SequenceWait::UntilAfterTweens: return state.predicate();
    case SequenceWait::While: return !state.predicate();
    default: return true;
    }
}

void SequenceScheduler::ResumeDue(std::vector<std::shared_ptr<SequenceState>>& waits) {
    // Sequences that wait again while we go through the list land in `waits` anew and are
    // left for the next round, after the ones still waiting.
    std::vector<std::shared_ptr<SequenceState>> current;
    current.swap(scratch_);
    current.swap(waits);
    size_t kept = 0;
    for (size_t i = 0; i < current.size(); ++i) {
        auto& state = current[i];
        if (state->finished || state->stopped) continue;
        bool due = false;
        try {
            due = IsDue(*state);
        } catch (...) {
            LogSequenceException(*state, DescribeException(std::current_exception()));
            Stop(*state);
            continue;
        }
        if (due) {
            auto resumed = std::move(state);
            Resume(*resumed);
        } else {
            current[kept++] = std::move(state);
        }
    }
    current.resize(kept);
    current.insert(current.end(), std::make_move_iterator(waits.begin()), std::make_move_iterator(waits.end()));
    waits.clear();
    waits.swap(current);
    scratch_.swap(current);
}

void SequenceScheduler::ResumeDueTimers(ClockWaits& clock, double now, double soon) {
    clock.horizon = now + std::max(soon, kClockSlack);
    while (auto state = clock.later.PopDue(clock.horizon)) clock.soon.push_back(std::move(state));
    ResumeDue(clock.soon);
}

void SequenceScheduler::ResumeFrameWaits() {
    ResumeDue(frameWaits_);
    ResumeDueTimers(gameTime_, Time::timeAsDouble(), kSoonFrames * Time::deltaTime());
    ResumeDueTimers(realTime_, Time::realtimeSinceStartupAsDouble(), kSoonFrames * Time::unscaledDeltaTime());
    ResumeDue(conditionWaits_);
    ResumeDue(afterTweensWaits_);
}

void SequenceScheduler::ResumeAfterTweensWaits() { ResumeDue(afterTweensWaits_); }
void SequenceScheduler::ResumeFixedStepWaits() { ResumeDue(fixedWaits_); }
void SequenceScheduler::ResumeEndOfFrameWaits() { ResumeDue(endOfFrameWaits_); }

} // namespace engine
