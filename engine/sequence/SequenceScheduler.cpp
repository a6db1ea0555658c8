#include "engine/sequence/SequenceScheduler.h"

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
    for (auto* list : {&frameWaits_, &conditionWaits_, &fixedWaits_, &endOfFrameWaits_})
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
    state->parent = parent;
    owner.sequences_.push_back(state);
    ++running_;
    Resume(*state);
    return state;
}

bool SequenceScheduler::StartChild(SequenceState& parent, Sequence child) {
    auto state = Launch(*parent.owner, std::move(child), &parent);
    if (state->finished) return false;
    parent.wait = SequenceWait::Child;
    parent.child = state;
    return true;
}

void SequenceScheduler::Suspend(SequenceState& state, SequenceWait kind, double seconds,
                                std::function<bool()> predicate) {
    state.wait = kind;
    // Fixed-step and end-of-frame waits may come due later in this same frame.
    bool laterThisFrame = kind == SequenceWait::FixedStep || kind == SequenceWait::EndOfFrame;
    state.wakeFrame = Time::frameCount() + (laterThisFrame ? 0 : 1);
    state.predicate = std::move(predicate);
    switch (kind) {
    case SequenceWait::GameTime: state.wakeTime = Time::timeAsDouble() + seconds; break;
    case SequenceWait::RealTime: state.wakeTime = Time::realtimeSinceStartupAsDouble() + seconds; break;
    default: break;
    }
    auto shared = state.shared_from_this();
    switch (kind) {
    case SequenceWait::FixedStep: fixedWaits_.push_back(std::move(shared)); break;
    case SequenceWait::EndOfFrame: endOfFrameWaits_.push_back(std::move(shared)); break;
    case SequenceWait::Until:
    case SequenceWait::While: conditionWaits_.push_back(std::move(shared)); break;
    default: frameWaits_.push_back(std::move(shared)); break;
    }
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
    SequenceState* parent = state.parent;
    DestroyFrame(state);
    if (parent && parent->wait == SequenceWait::Child && !parent->finished) {
        parent->child.reset();
        Resume(*parent);
    }
}

void SequenceScheduler::DestroyFrame(SequenceState& state) {
    if (state.finished) return;
    state.finished = true;
    state.predicate = nullptr;
    auto keepAlive = state.shared_from_this();
    if (state.handle) {
        state.handle.destroy();
        state.handle = {};
    }
    --running_;
    if (auto child = std::move(state.child)) Stop(*child);
    DetachFromOwner(state);
}

void SequenceScheduler::Stop(SequenceState& state) {
    if (state.finished || state.stopped) return;
    state.stopped = true;
    // A sequence on the stack is destroyed when it next suspends, never while it executes.
    if (!state.running) DestroyFrame(state);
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
    case SequenceWait::While: {
        bool value = state.predicate();
        return state.wait == SequenceWait::Until ? value : !value;
    }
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

void SequenceScheduler::ResumeFrameWaits() {
    ResumeDue(frameWaits_);
    ResumeDue(conditionWaits_);
}

void SequenceScheduler::ResumeConditionWaits() { ResumeDue(conditionWaits_); }
void SequenceScheduler::ResumeFixedStepWaits() { ResumeDue(fixedWaits_); }
void SequenceScheduler::ResumeEndOfFrameWaits() { ResumeDue(endOfFrameWaits_); }

} // namespace engine
