#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

// A 64-bit hash of a run of bytes, for the shape caches' keys: xxHash64's rounds over four lanes
// of 8-byte words, so a mesh of a few hundred kilobytes is read at memory speed where std::hash
// takes it one chain of words long. The caches tell clashes apart by comparing the bytes.
size_t HashBytes(std::string_view bytes);
// One key of two hashes, the first's bits spread over the second's.
inline size_t CombineHashes(size_t first, size_t second) {
    return first ^ (second + 0x9e3779b97f4a7c15ull + (first << 6) + (first >> 2));
}

} // namespace engine
