#include "engine/math/Random.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

uint32_t RotateLeft(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

// Spreads a 32-bit seed over the whole state, so nearby seeds give unrelated streams.
uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

} // namespace

void RandomSource::InitState(uint32_t seed) {
    uint64_t mix = seed;
    uint64_t a = SplitMix64(mix), b = SplitMix64(mix);
    state_ = {static_cast<uint32_t>(a), static_cast<uint32_t>(a >> 32), static_cast<uint32_t>(b),
              static_cast<uint32_t>(b >> 32)};
    // The all-zero state would only ever produce zeros.
    if (state_ == std::array<uint32_t, 4>{}) state_[0] = 1;
}

uint32_t RandomSource::NextUInt() {
    uint32_t result = RotateLeft(state_[1] * 5, 7) * 9;
    uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 11);
    return result;
}

uint32_t RandomSource::Below(uint32_t span) {
    // Multiply-and-reject: every value of the span is equally likely.
    uint64_t product = static_cast<uint64_t>(NextUInt()) * span;
    uint32_t low = static_cast<uint32_t>(product);
    if (low < span) {
        uint32_t threshold = static_cast<uint32_t>(-span) % span;
        while (low < threshold) {
            product = static_cast<uint64_t>(NextUInt()) * span;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<uint32_t>(product >> 32);
}

int RandomSource::Range(int first, int second) {
    if (first == second) return first;
    // The span may exceed INT_MAX; it always fits 32 unsigned bits.
    int64_t span = static_cast<int64_t>(second) - first;
    if (span > 0) return static_cast<int>(first + static_cast<int64_t>(Below(static_cast<uint32_t>(span))));
    return static_cast<int>(first - static_cast<int64_t>(Below(static_cast<uint32_t>(-span))));
}

float RandomSource::value() {
    // 24 bits fill a float's mantissa; dividing by 2^24 - 1 reaches 1 exactly.
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float RandomSource::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive < minInclusive) std::swap(minInclusive, maxInclusive);
    float u = value();
    // Weighted form: exact at both ends and no overflow for bounds of opposite signs near the float limit.
    float blended = minInclusive * (1.0f - u) + maxInclusive * u;
    return std::clamp(blended, minInclusive, maxInclusive);
}

Vector3 RandomSource::insideUnitSphere() {
    // Rejection from the cube keeps |v| <= 1 exactly, where scaling a direction could round past 1.
    while (true) {
        Vector3 v(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (v.sqrMagnitude() <= 1.0f) return v;
    }
}

Vector3 RandomSource::onUnitSphere() {
    // Uniform height and longitude give a uniform point on the sphere (Archimedes).
    float z = Range(-1.0f, 1.0f);
    float longitude = value() * 2.0f * Mathf::PI;
    float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {ring * std::cos(longitude), ring * std::sin(longitude), z};
}

Vector2 RandomSource::insideUnitCircle() {
    while (true) {
        Vector2 v(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (v.sqrMagnitude() <= 1.0f) return v;
    }
}

Quaternion RandomSource::rotationUniform() {
    // Shoemake's method: a uniform point on the unit 4-sphere.
    float u1 = value();
    float a = value() * 2.0f * Mathf::PI, b = value() * 2.0f * Mathf::PI;
    float r1 = std::sqrt(1.0f - u1), r2 = std::sqrt(u1);
    return Quaternion(r1 * std::sin(a), r1 * std::cos(a), r2 * std::sin(b), r2 * std::cos(b)).normalized();
}

RandomSource& Random::Default() {
    static RandomSource source;
    return source;
}

} // namespace engine
