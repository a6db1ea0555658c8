/*
 * Holds what textures have in common: kind, size, name and sampling modes, with the pixels left to
 * derived classes.
 */
#pragma once

#include <string>

#include "engine/render/RenderResource.h"

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp, Mirror };

// What shaders sample: an image or a render target.
class Texture : public RenderResource {
public:
    enum class Kind { Image, RenderTarget };

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }
    // Unlike the size and mode setters, does not call Touch().
    void SetName(std::string name) { name_ = std::move(name); }
    Kind kind() const { return kind_; }

    FilterMode filterMode() const { return filterMode_; }
    void SetFilterMode(FilterMode mode);
    TextureWrapMode wrapMode() const { return wrapMode_; }
    void SetWrapMode(TextureWrapMode mode);

protected:
    Texture(Kind kind, int width, int height, std::string name);
    // Changes only the recorded size; a derived class must fit its own storage to it, as Texture2D
    // does straight after.
    void SetSize(int width, int height);

private:
    Kind kind_;
    int width_;
    int height_;
    std::string name_;
    FilterMode filterMode_ = FilterMode::Bilinear;
    TextureWrapMode wrapMode_ = TextureWrapMode::Repeat;
};

} // namespace engine
