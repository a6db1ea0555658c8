#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/Rect.h"

namespace engine {

class Texture2D;

// One texture that rasterized glyphs are packed into, on shelves. White pixels whose alpha is
// the glyph's coverage, so vertex colours tint text as they tint images.
class GlyphAtlas {
public:
    explicit GlyphAtlas(int size = 1024);

    struct Cell {
        int x = 0;
        int y = 0;
    };
    // Room for a bitmap of this size with a pixel of padding around it; nullopt when full.
    std::optional<Cell> Reserve(int width, int height);
    // Whether even the empty atlas could take a bitmap of this size.
    bool CanHold(int width, int height) const;
    // Coverage rows from the top, written so the top row lands at the cell's highest y.
    void Write(Cell cell, int width, int height, const uint8_t* coverage);
    // Forgets every glyph: the next ones are packed from the start again.
    void Reset();
    // Sends written pixels to the texture's GPU copy.
    void Upload();

    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    // The cell's pixels as texture coordinates.
    Rect UvRect(Cell cell, int width, int height) const;

private:
    struct Shelf {
        int y;
        int height;
        int used;
    };

    int size_;
    std::shared_ptr<Texture2D> texture_;
    std::vector<Shelf> shelves_;
    int nextShelfY_ = 0;
    bool changed_ = false;
};

} // namespace engine
