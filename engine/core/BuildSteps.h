#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

class GameObject;

// A template's builder in steps, for a hierarchy too big to build in what a frame has to spare:
// it `co_await BuildSteps::Pause()`s between pieces and `co_return`s its root. Run whole it is any
// other builder; building a spare, the scene stops at each pause and goes on in a later frame.
class BuildSteps {
public:
    struct promise_type {
        GameObject* root = nullptr;
        std::exception_ptr failure;

        BuildSteps get_return_object() { return BuildSteps(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_value(GameObject& built) { root = &built; }
        void unhandled_exception() { failure = std::current_exception(); }
    };

    static std::suspend_always Pause() { return {}; }

    BuildSteps(BuildSteps&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    BuildSteps& operator=(BuildSteps&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    BuildSteps(const BuildSteps&) = delete;
    BuildSteps& operator=(const BuildSteps&) = delete;
    ~BuildSteps() {
        if (handle_) handle_.destroy();
    }

    // Builds up to the next pause; the root once the builder is done, else null. A builder's
    // failure comes out of here.
    GameObject* Step();
    // Builds the rest.
    GameObject& Finish();

private:
    using Handle = std::coroutine_handle<promise_type>;
    explicit BuildSteps(Handle handle) : handle_(handle) {}

    Handle handle_;
};

} // namespace engine
