/*
 * Packs glyph bitmaps into horizontal shelves of a square texture and keeps their pixels in it
 * until upload. A caller reserves a cell, writes coverage into it and takes its texture
 * coordinates; Upload then applies the texture only if a write or reset happened since last time.
 */
#include "engine/ui/GlyphAtlas.h"

#include <algorithm>

#include "engine/render/Texture2D.h"

namespace engine {
namespace {

constexpr int kPadding = 1;
// Shelves are rounded up so glyphs of nearby heights share them.
constexpr int kShelfStep = 4;

} // namespace

GlyphAtlas::GlyphAtlas(int size) : size_(std::max(size, 16)) {
    texture_ = std::make_shared<Texture2D>(size_, size_, "UI glyph atlas");
    texture_->SetWrapMode(TextureWrapMode::Clamp);
    Reset();
}

bool GlyphAtlas::CanHold(int width, int height) const {
    return width + 2 * kPadding <= size_ && height + 2 * kPadding <= size_;
}

std::optional<GlyphAtlas::Cell> GlyphAtlas::Reserve(int width, int height) {
    if (!CanHold(width, height)) return std::nullopt;
    int w = width + 2 * kPadding, h = height + 2 * kPadding;
    // The first suitable shelf wins. A glyph 10 high needs h = 12 and accepts shelves 12, 16 or 20
    // high, but not 24.
    for (Shelf& shelf : shelves_) {
        // A shelf much taller than the glyph would waste its height.
        if (h <= shelf.height && h * 2 > shelf.height && shelf.used + w <= size_) {
            Cell cell{shelf.used + kPadding, shelf.y + kPadding};
            shelf.used += w;
            return cell;
        }
    }
    // Rounds up to a multiple of kShelfStep: h = 13 opens a shelf 16 high.
    int shelfHeight = (h + kShelfStep - 1) / kShelfStep * kShelfStep;
    if (nextShelfY_ + shelfHeight > size_) return std::nullopt;
    shelves_.push_back({nextShelfY_, shelfHeight, w});
    Cell cell{kPadding, nextShelfY_ + kPadding};
    nextShelfY_ += shelfHeight;
    return cell;
}

void GlyphAtlas::Write(Cell cell, int width, int height, const uint8_t* coverage) {
    for (int row = 0; row < height; ++row) {
        // Coverage starts at the top row while texture y grows upwards, so row 0 goes to cell.y +
        // height - 1.
        int y = cell.y + height - 1 - row;
        for (int column = 0; column < width; ++column)
            texture_->SetPixel(cell.x + column, y, Color(1, 1, 1, coverage[row * width + column] / 255.0f));
    }
    changed_ = true;
}

void GlyphAtlas::Reset() {
    // Empty texels stay white with zero alpha, so filtering at a glyph's edge fades it without
    // darkening its colour.
    std::vector<uint8_t> clear(static_cast<size_t>(size_) * size_ * 4, 255);
    for (size_t alpha = 3; alpha < clear.size(); alpha += 4) clear[alpha] = 0;
    texture_->SetPixels32(clear);
    shelves_.clear();
    nextShelfY_ = 0;
    changed_ = true;
}

void GlyphAtlas::Upload() {
    if (!changed_) return;
    texture_->Apply();
    changed_ = false;
}

Rect GlyphAtlas::UvRect(Cell cell, int width, int height) const {
    float size = static_cast<float>(size_);
    return {cell.x / size, cell.y / size, width / size, height / size};
}

} // namespace engine
