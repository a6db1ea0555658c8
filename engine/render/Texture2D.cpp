/*
 * Edits an RGBA image held in pixels_, four bytes a pixel, row after row. A path that changes the
 * size also replaces the buffer in the same call, since GetPixel() and SetPixel() compute offsets
 * from the size. Pixel writes do not call Touch() themselves; that waits for Apply(), so many
 * writes can go out as one change.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Format.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// Clamps first, then rounds to nearest: 0.5 becomes 127.5 and so 128.
uint8_t ToByte(float channel) { return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

std::shared_ptr<Texture2D> SolidTexture(Color color, const char* name) {
    auto texture = std::make_shared<Texture2D>(1, 1, name);
    texture->SetPixel(0, 0, color);
    return texture;
}

} // namespace

// Reads the size back through this->width() because the base raises it to at least 1: a 0x0
// request gets 4 bytes, not none.
Texture2D::Texture2D(int width, int height, std::string name)
    : Texture(Kind::Image, width, height, std::move(name)),
      pixels_(static_cast<size_t>(this->width()) * this->height() * 4, 255) {}

std::shared_ptr<Texture2D> Texture2D::FromImage(ImageData image, std::string name) {
    if (!image.ok() || image.pixels.size() != static_cast<size_t>(image.width) * image.height * 4)
        return SolidTexture(Color(1, 0, 1, 1), name.c_str());
    auto texture = std::make_shared<Texture2D>(image.width, image.height, std::move(name));
    texture->pixels_ = std::move(image.pixels);
    return texture;
}

const std::shared_ptr<Texture2D>& Texture2D::white() {
    static const auto texture = SolidTexture(Color::white(), "white");
    return texture;
}

const std::shared_ptr<Texture2D>& Texture2D::black() {
    static const auto texture = SolidTexture(Color::black(), "black");
    return texture;
}

bool Texture2D::LoadImage(const std::vector<uint8_t>& bytes) {
    ImageData image = DecodeImage(bytes, name());
    if (!image.ok()) {
        Log::Error(image.error);
        return false;
    }
    SetSize(image.width, image.height);
    pixels_ = std::move(image.pixels);
    return true;
}

Color Texture2D::GetPixel(int x, int y) const {
    // Reads outside the image give the nearest edge pixel.
    x = std::clamp(x, 0, width() - 1);
    y = std::clamp(y, 0, height() - 1);
    // Pixel (1, 2) of a 4-wide image starts at byte (2 * 4 + 1) * 4 = 36.
    const uint8_t* p = pixels_.data() + (static_cast<size_t>(y) * width() + x) * 4;
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

void Texture2D::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return;
    uint8_t* p = pixels_.data() + (static_cast<size_t>(y) * width() + x) * 4;
    p[0] = ToByte(color.r);
    p[1] = ToByte(color.g);
    p[2] = ToByte(color.b);
    p[3] = ToByte(color.a);
}

bool Texture2D::SetPixels32(const std::vector<uint8_t>& rgba) {
    if (rgba.size() != pixels_.size()) {
        Log::Error(Format("Texture '{0}': {1} bytes given for {2}x{3} pixels", name(), rgba.size(), width(), height()));
        return false;
    }
    pixels_ = rgba;
    return true;
}

void Texture2D::Reinitialize(int width, int height) {
    SetSize(width, height);
    // The old image is lost; each pixel becomes opaque white.
    pixels_.assign(static_cast<size_t>(this->width()) * this->height() * 4, 255);
}

} // namespace engine
