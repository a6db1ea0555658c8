/*
 * Drives a builder coroutine from pause to pause until it hands over its root; promise.root stays
 * null until then, which is how Finish knows to go on.
 */
#include "engine/core/BuildSteps.h"

#include <stdexcept>

namespace engine {

GameObject* BuildSteps::Step() {
    if (!handle_.done()) handle_.resume();
    promise_type& promise = handle_.promise();
    // Taken out of the promise, so a failure is thrown once.
    if (promise.failure) std::rethrow_exception(std::exchange(promise.failure, nullptr));
    if (handle_.done() && !promise.root) throw std::logic_error("a builder in steps ended without its root");
    return promise.root;
}

GameObject& BuildSteps::Finish() {
    GameObject* root = nullptr;
    while (!root) root = Step();
    return *root;
}

} // namespace engine
