#pragma once

#include <cstdint>

namespace synth {

// A small seeded stream, so every run writes the same files.
class Rng {
public:
    explicit Rng(uint32_t seed) : state_(seed ? seed : 1u) {}

    uint32_t Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // In [0, 1).
    float Unit() { return static_cast<float>(Next() >> 8) / 16777216.0f; }
    float Range(float low, float high) { return low + (high - low) * Unit(); }
    // In [-1, 1).
    float Bipolar() { return Range(-1.0f, 1.0f); }

private:
    uint32_t state_;
};

} // namespace synth
