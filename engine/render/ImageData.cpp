/*
 * Turns encoded image bytes into bottom-up RGBA8 pixels and such pixels back into PNG bytes, with
 * stb doing the format work. Decoding reads the header first, checks the size, then decodes and
 * flips the rows; each failure returns early with only the error text set. Encoding leaves the
 * pixels alone and has stb walk the rows backwards, so both directions agree on row order.
 */
#include "engine/render/ImageData.h"

#include <cstring>

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/log/Format.h"

namespace engine {
namespace {

// Swaps rows from both ends towards the middle through a one-row buffer. With height 3, rows 0 and
// 2 trade places and row 1 stays.
void FlipRows(std::vector<uint8_t>& pixels, int width, int height) {
    size_t stride = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> row(stride);
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        uint8_t* a = pixels.data() + top * stride;
        uint8_t* b = pixels.data() + bottom * stride;
        std::memcpy(row.data(), a, stride);
        std::memcpy(a, b, stride);
        std::memcpy(b, row.data(), stride);
    }
}

void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

} // namespace

ImageData DecodeImage(const std::vector<uint8_t>& bytes, const std::string& name) {
    ImageData image;
    // stb takes the length as an int, so larger buffers are turned away before the cast below.
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) {
        image.error = Format("Image '{0}': no data to decode", name);
        return image;
    }
    int size = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(bytes.data(), size, &width, &height, &channels)) {
        image.error = Format("Image '{0}': not an image ({1})", name, stbi_failure_reason());
        return image;
    }
    if (width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide) {
        image.error = Format("Image '{0}': {1}x{2} is larger than {3}x{3}", name, width, height, kMaxImageSide);
        return image;
    }
    // The final 4 forces RGBA; channels still receives the file's own count, so the copy below
    // multiplies by 4 instead.
    stbi_uc* decoded = stbi_load_from_memory(bytes.data(), size, &width, &height, &channels, 4);
    if (!decoded) {
        image.error = Format("Image '{0}': cannot decode ({1})", name, stbi_failure_reason());
        return image;
    }
    image.width = width;
    image.height = height;
    image.pixels.assign(decoded, decoded + static_cast<size_t>(width) * height * 4);
    stbi_image_free(decoded);
    FlipRows(image.pixels, width, height);
    return image;
}

std::optional<std::vector<uint8_t>> EncodePng(const ImageData& image) {
    size_t expected = static_cast<size_t>(image.width) * image.height * 4;
    if (image.width <= 0 || image.height <= 0 || image.pixels.size() != expected) return std::nullopt;
    std::vector<uint8_t> png;
    // A negative stride walks the bottom-up rows from the top.
    int stride = image.width * 4;
    // For a 2x3 image the stride is 8, so writing starts at byte 16 and steps to 8, then 0.
    const uint8_t* topRow = image.pixels.data() + static_cast<size_t>(image.height - 1) * stride;
    if (!stbi_write_png_to_func(AppendBytes, &png, image.width, image.height, 4, topRow, -stride)) return std::nullopt;
    return png;
}

} // namespace engine
