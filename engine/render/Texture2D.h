#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/ImageData.h"
#include "engine/render/Texture.h"

namespace engine {

// An RGBA8 image kept on the CPU; Apply() sends changes to the GPU. Pixel (0, 0) is the
// bottom-left corner.
class Texture2D final : public Texture {
public:
    Texture2D(int width, int height, std::string name = "");
    // Takes a decoded image; a failed one gives a 1x1 magenta texture, so the mistake shows.
    static std::shared_ptr<Texture2D> FromImage(ImageData image, std::string name);

    // 1x1 textures that unset samplers read.
    static const std::shared_ptr<Texture2D>& white();
    static const std::shared_ptr<Texture2D>& black();

    // Replaces size and pixels with a decoded PNG; false (error logged, texture unchanged) when
    // the bytes are not a usable image.
    bool LoadImage(const std::vector<uint8_t>& bytes);

    Color GetPixel(int x, int y) const;
    // Out-of-range pixels are ignored.
    void SetPixel(int x, int y, Color color);
    const std::vector<uint8_t>& pixels32() const { return pixels_; }
    // RGBA bytes, width*height*4 of them, rows bottom-up; false when the count is wrong.
    bool SetPixels32(const std::vector<uint8_t>& rgba);
    void Reinitialize(int width, int height);
    // Marks the pixels changed for the GPU copy.
    void Apply() { Touch(); }

private:
    std::vector<uint8_t> pixels_;
};

} // namespace engine
