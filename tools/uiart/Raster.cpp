/*
 * Paints layers over a clear canvas, pixel by pixel, and saves the result as a PNG. Each Paint
 * blends over what earlier calls left, so calls go from back to front. Colours are kept multiplied
 * by their alpha until WritePng divides it out.
 */
#include "tools/uiart/Raster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>

#include "engine/render/ImageData.h"
#include "engine/storage/Files.h"

Raster::Raster(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, engine::Color::clear()) {}

void Raster::Paint(const std::function<engine::Color(engine::Vector2 pixel)>& paint) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            // Samples at pixel centres, so the first pixel is (0.5, 0.5).
            engine::Color layer = paint({x + 0.5f, y + 0.5f});
            float a = std::clamp(layer.a, 0.0f, 1.0f);
            engine::Color& under = pixels_[static_cast<size_t>(y) * width_ + x];
            // Half-opaque white over a clear pixel stores 0.5 in all four channels; dividing by
            // alpha later gives white again.
            under = {layer.r * a + under.r * (1 - a), layer.g * a + under.g * (1 - a), layer.b * a + under.b * (1 - a),
                     a + under.a * (1 - a)};
        }
    }
}

bool Raster::WritePng(const std::string& path) const {
    engine::ImageData image;
    image.width = width_;
    image.height = height_;
    image.pixels.reserve(pixels_.size() * 4);
    auto byte = [](float value) { return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); };
    for (const engine::Color& p : pixels_) {
        // Back from premultiplied: files keep straight alpha.
        float inverse = p.a > 0 ? 1 / p.a : 0;
        image.pixels.insert(image.pixels.end(), {byte(p.r * inverse), byte(p.g * inverse), byte(p.b * inverse), byte(p.a)});
    }
    auto png = engine::EncodePng(image);
    // If encoding fails, no write is tried.
    if (!png || !engine::Files::WriteBinaryAtomic(path, *png)) {
        std::cerr << "ui_art: could not write " << path << "\n";
        return false;
    }
    return true;
}
