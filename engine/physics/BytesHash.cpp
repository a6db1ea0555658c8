/*
 * Hashes a run of bytes in up to three stages: stripes of 32 bytes go through four lanes that are
 * then folded into one value, the whole 8-byte words left over are mixed in, then the last single
 * bytes. A run of 77 bytes takes two stripes, one word and five single bytes. The final shifts and
 * multiplications let high bits reach the low ones.
 */
#include "engine/physics/BytesHash.h"

#include <cstdint>
#include <cstring>

namespace engine {
namespace {

constexpr uint64_t kPrime1 = 0x9E3779B185EBCA87ull;
constexpr uint64_t kPrime2 = 0xC2B2AE3D27D4EB4Full;
constexpr uint64_t kPrime3 = 0x165667B19E3779F9ull;
constexpr uint64_t kPrime4 = 0x85EBCA77C2B2AE63ull;
constexpr uint64_t kPrime5 = 0x27D4EB2F165667C5ull;

uint64_t Rotl(uint64_t x, int bits) { return (x << bits) | (x >> (64 - bits)); }

uint64_t Round(uint64_t lane, uint64_t word) { return Rotl(lane + word * kPrime2, 31) * kPrime1; }

// Copied rather than read through a cast pointer, since `at` may have any alignment. The word
// takes the machine's byte order.
uint64_t WordAt(const char* at) {
    uint64_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

} // namespace

size_t HashBytes(std::string_view bytes) {
    const char* at = bytes.data();
    const char* const end = at + bytes.size();
    uint64_t hash = kPrime5;
    if (bytes.size() >= 32) {
        uint64_t lanes[4] = {kPrime1 + kPrime2, kPrime2, 0, 0 - kPrime1};
        for (; end - at >= 32; at += 32)
            for (int lane = 0; lane < 4; ++lane) lanes[lane] = Round(lanes[lane], WordAt(at + 8 * lane));
        hash = Rotl(lanes[0], 1) + Rotl(lanes[1], 7) + Rotl(lanes[2], 12) + Rotl(lanes[3], 18);
        for (uint64_t lane : lanes) hash = (hash ^ Round(0, lane)) * kPrime1 + kPrime4;
    }
    hash += bytes.size();
    for (; end - at >= 8; at += 8) hash = Rotl(hash ^ Round(0, WordAt(at)), 27) * kPrime1 + kPrime4;
    for (; at < end; ++at) hash = Rotl(hash ^ (static_cast<unsigned char>(*at) * kPrime5), 11) * kPrime1;
    hash ^= hash >> 33;
    hash *= kPrime2;
    hash ^= hash >> 29;
    hash *= kPrime3;
    hash ^= hash >> 32;
    return static_cast<size_t>(hash);
}

} // namespace engine
