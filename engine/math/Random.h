#pragma once

#include <array>
#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// A seedable uniform stream (xoshiro128**). Every mapping from bits to values is written here, so a
// seed gives the same draws with any compiler and standard library.
class RandomSource {
public:
    static constexpr uint32_t kDefaultSeed = 0x5EED1234u;

    explicit RandomSource(uint32_t seed = kDefaultSeed) { InitState(seed); }

    void InitState(uint32_t seed);
    uint32_t NextUInt();

    // From the first bound, included, towards the second, excluded, in either order:
    // Range(0, 3) gives 0, 1 or 2 and Range(2, -2) gives 2, 1, 0 or -1. Equal bounds give that value.
    int Range(int first, int second);
    // Anywhere between the two, both included; reversed bounds are swapped.
    float Range(float minInclusive, float maxInclusive);
    // 0 to 1, both included.
    float value();
    Vector3 insideUnitSphere();
    Vector3 onUnitSphere();
    Vector2 insideUnitCircle();
    Quaternion rotationUniform();

private:
    // Uniform in [0, span), span > 0.
    uint32_t Below(uint32_t span);

    std::array<uint32_t, 4> state_{};
};

// The process-wide stream game code draws from. The application seeds it (InitState) at start-up;
// until then it runs from RandomSource::kDefaultSeed.
class Random {
public:
    static RandomSource& Default();

    static void InitState(uint32_t seed) { Default().InitState(seed); }
    static int Range(int first, int second) { return Default().Range(first, second); }
    static float Range(float minInclusive, float maxInclusive) { return Default().Range(minInclusive, maxInclusive); }
    static float value() { return Default().value(); }
    static Vector3 insideUnitSphere() { return Default().insideUnitSphere(); }
    static Vector3 onUnitSphere() { return Default().onUnitSphere(); }
    static Vector2 insideUnitCircle() { return Default().insideUnitCircle(); }
    static Quaternion rotationUniform() { return Default().rotationUniform(); }
};

} // namespace engine
