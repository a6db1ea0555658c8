#pragma once

#include <memory>
#include <string>

#include "engine/ui/Rect.h"

namespace engine {

class Texture;

// A region of a texture drawn as an image: a whole picture or one cell of an atlas.
class Sprite {
public:
    // `rect` in texture pixels from the bottom-left; it is clipped to the texture, and a
    // region left empty by that takes the whole texture (with a warning).
    Sprite(std::shared_ptr<Texture> texture, Rect rect, std::string name = "");
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, std::string name = "");
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect, std::string name = "");

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    const std::string& name() const { return name_; }
    // In texture pixels.
    Rect rect() const { return rect_; }
    // The same region in 0-1 texture coordinates.
    Rect uvRect() const;

private:
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    std::string name_;
};

} // namespace engine
