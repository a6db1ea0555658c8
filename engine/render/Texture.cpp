/*
 * Stores size and sampling settings, calling Touch() after a new size or a changed mode.
 */
#include "engine/render/Texture.h"

#include <algorithm>

namespace engine {

Texture::Texture(Kind kind, int width, int height, std::string name)
    : kind_(kind), width_(std::max(width, 1)), height_(std::max(height, 1)), name_(std::move(name)) {}

void Texture::SetSize(int width, int height) {
    // At least 1 each way, as in the constructor, so dividing by the size works.
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    Touch();
}

void Texture::SetFilterMode(FilterMode mode) {
    if (filterMode_ == mode) return;
    filterMode_ = mode;
    Touch();
}

void Texture::SetWrapMode(TextureWrapMode mode) {
    if (wrapMode_ == mode) return;
    wrapMode_ = mode;
    Touch();
}

} // namespace engine
