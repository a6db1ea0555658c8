#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace engine {

class Behaviour;
class SequenceScheduler;
struct SequenceState;

// A step sequence: a coroutine that waits with co_await on the awaitables of Awaitables.h.
// It does nothing until a Behaviour starts it; awaiting another Sequence runs that one as a
// nested step and resumes when it ends.
class [[nodiscard]] Sequence {
public:
    struct promise_type {
        SequenceState* state = nullptr;

        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    explicit Sequence(Handle handle) : handle_(handle) {}
    Sequence(Sequence&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Sequence& operator=(Sequence&& other) noexcept;
    ~Sequence();

    bool await_ready() const noexcept { return false; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}

private:
    friend class SequenceScheduler;
    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

    Handle handle_;
};

enum class SequenceWait {
    None, GameTime, RealTime, NextFrame, FixedStep, EndOfFrame, Until, While, UntilAfterTweens, Child
};

// Scheduler bookkeeping for one started sequence.
struct SequenceState : std::enable_shared_from_this<SequenceState> {
    Sequence::Handle handle;
    Behaviour* owner = nullptr;
    SequenceScheduler* scheduler = nullptr;
    SequenceWait wait = SequenceWait::None;
    double wakeTime = 0;
    long long wakeFrame = 0;
    // When it began this wait, among all of the scheduler's waits.
    unsigned long long waitOrder = 0;
    // In a timer queue, waiting on a clock.
    bool onTimer = false;
    std::function<bool()> predicate;
    // A parent owns the child it awaits; the child only looks back, and finds nothing once the
    // parent is gone.
    std::weak_ptr<SequenceState> parent;
    std::shared_ptr<SequenceState> child;
    std::exception_ptr exception;
    bool running = false;
    bool stopped = false;
    bool finished = false;
};

// Tells whether a started sequence still runs, and stops it.
class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::weak_ptr<SequenceState> state) : state_(std::move(state)) {}

    bool IsRunning() const;
    void Stop();

private:
    std::weak_ptr<SequenceState> state_;
};

} // namespace engine
