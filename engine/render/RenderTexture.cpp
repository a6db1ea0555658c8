/*
 * Fixes which buffers a render target has at construction and skips resizes that change nothing.
 */
#include "engine/render/RenderTexture.h"

namespace engine {

// Depth becomes 0, 16 or 24 bits (17 gives 24); without depth, colour is forced on.
RenderTexture::RenderTexture(int width, int height, int depthBits, bool hasColor, std::string name)
    : Texture(Kind::RenderTarget, width, height, std::move(name)),
      depthBits_(depthBits <= 0 ? 0 : (depthBits <= 16 ? 16 : 24)),
      hasColor_(hasColor || depthBits <= 0) {
    SetFilterMode(FilterMode::Bilinear);
    SetWrapMode(TextureWrapMode::Clamp);
}

void RenderTexture::Resize(int width, int height) {
    if (width == this->width() && height == this->height()) return;
    SetSize(width, height);
}

} // namespace engine
