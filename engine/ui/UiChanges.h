#pragma once

#include <cstdint>

namespace engine {

// Counters the UI system compares each frame to skip layout and batching when nothing changed.
// Every setter of a UI component that affects what is laid out or drawn calls Touch(); adding
// or removing a UI component also calls TouchStructure(), which invalidates cached lookups.
class UiChanges {
public:
    static void Touch() { ++count_; }
    static void TouchStructure() {
        ++structureCount_;
        ++count_;
    }
    static uint64_t count() { return count_; }
    static uint64_t structureCount() { return structureCount_; }

private:
    static inline uint64_t count_ = 1;
    static inline uint64_t structureCount_ = 1;
};

} // namespace engine
