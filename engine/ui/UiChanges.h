#pragma once

#include <cstdint>

namespace engine {

// The counter the UI system compares each frame to skip layout and batching when nothing
// changed. Every setter of a UI component that affects what is laid out or drawn calls Touch(),
// and so does adding or removing a UI component.
class UiChanges {
public:
    static void Touch() { ++count_; }
    static uint64_t count() { return count_; }

private:
    static inline uint64_t count_ = 1;
};

} // namespace engine
