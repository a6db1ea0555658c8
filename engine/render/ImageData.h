#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Decoded RGBA8 pixels, rows from the bottom up as textures address them.
struct ImageData {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
    // Empty when the decode worked.
    std::string error;

    bool ok() const { return error.empty() && width > 0 && height > 0; }
};

// Images wider or taller than this are refused before any pixel is allocated.
inline constexpr int kMaxImageSide = 8192;

// PNG (or any format stb_image reads) to pixels. Safe on any thread; bad, truncated or
// oversized input gives an ImageData whose error names `name` and the reason.
ImageData DecodeImage(const std::vector<uint8_t>& bytes, const std::string& name);

// Pixels (rows bottom-up) to PNG bytes with the top row first, as image files are stored.
std::optional<std::vector<uint8_t>> EncodePng(const ImageData& image);

} // namespace engine
