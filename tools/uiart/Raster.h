#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

// An RGBA picture painted in layers, bottom-up rows as the engine's images are. Layers are
// laid over what is there with the usual "over" blend.
class Raster {
public:
    Raster(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // Lays `paint` over every pixel: it gets the pixel centre in pixels and gives the colour to
    // lay there, its alpha the coverage.
    void Paint(const std::function<engine::Color(engine::Vector2 pixel)>& paint);
    // Writes the picture as a PNG; false with the reason on stderr when it cannot.
    bool WritePng(const std::string& path) const;

private:
    int width_;
    int height_;
    // Premultiplied, so layers compose without fringes.
    std::vector<engine::Color> pixels_;
};
