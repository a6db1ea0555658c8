#pragma once

#include "engine/render/Texture.h"

namespace engine {

// A render target: a colour buffer, a depth buffer or both. Sampling it reads the colour, or
// the depth when it has no colour.
class RenderTexture final : public Texture {
public:
    // depthBits: 0 (none), 16 or 24.
    RenderTexture(int width, int height, int depthBits, bool hasColor = true, std::string name = "");

    int depthBits() const { return depthBits_; }
    bool hasColor() const { return hasColor_; }
    bool hasDepth() const { return depthBits_ > 0; }
    // Resizing drops the contents.
    void Resize(int width, int height);

private:
    int depthBits_;
    bool hasColor_;
};

} // namespace engine
