/*
 * Bakes glyphs on demand into one atlas and remembers where each went. Bake looks a glyph up by
 * style, index and bake size, and calls Rasterize on a miss. When the atlas is full, all baked
 * glyphs are dropped and generation_ moves on, so pointers from Bake and UVs taken before that no
 * longer hold.
 */
#include "engine/ui/Font.h"

#include <array>

#include "engine/log/Format.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// Must stay ascending: BakeSizeFor takes the first size that is large enough.
constexpr std::array<int, 7> kBakeSizes = {12, 16, 24, 32, 48, 64, 96};

} // namespace

const std::shared_ptr<Font>& Font::Default() {
    static const auto font = std::make_shared<Font>("DejaVu Sans", kDefaultRegular, kDefaultBold);
    return font;
}

Font::Font(std::string name, const std::filesystem::path& regular, const std::filesystem::path& bold, int atlasSize)
    : name_(std::move(name)), atlas_(atlasSize) {
    regular_.Load(regular);
    // An empty bold path is skipped without a warning; only a path that fails to load is reported.
    if (!bold.empty() && !bold_.Load(bold)) Log::Warning(Format("Font '{0}': bold text uses the regular face", name_));
}

int Font::BakeSizeFor(float pixels) {
    // 20 pixels bakes at 24; anything above 96 gets 96.
    for (int size : kBakeSizes)
        if (size >= pixels) return size;
    return kBakeSizes.back();
}

uint64_t Font::Key(FontStyle style, int glyphIndex, int bakeSize) {
    // The style sits from bit 48 up, the bake size from bit 32 and the glyph index in the low 32
    // bits. The cast to uint32_t keeps a negative index from spreading into the fields above.
    return (static_cast<uint64_t>(style) << 48) | (static_cast<uint64_t>(bakeSize) << 32) |
           static_cast<uint32_t>(glyphIndex);
}

const Font::BakedGlyph* Font::Bake(FontStyle style, int glyphIndex, int bakeSize) {
    uint64_t key = Key(style, glyphIndex, bakeSize);
    if (auto it = baked_.find(key); it != baked_.end()) return &it->second;
    BakedGlyph baked;
    if (!Rasterize(style, glyphIndex, bakeSize, baked)) return nullptr;
    // Inserted only after Rasterize has returned, since that call may clear baked_.
    return &baked_.emplace(key, baked).first->second;
}

bool Font::Rasterize(FontStyle style, int glyphIndex, int bakeSize, BakedGlyph& baked) {
    // Counts as success, so Bake stores the empty entry and does not rasterize the glyph again.
    if (!face(style).Rasterize(glyphIndex, static_cast<float>(bakeSize), scratch_)) return true;  // nothing to draw
    if (!atlas_.CanHold(scratch_.width, scratch_.height)) {
        Log::Warning(Format("Font '{0}': a glyph of {1}x{2} pixels does not fit the atlas", name_, scratch_.width,
                            scratch_.height));
        return false;
    }
    auto cell = atlas_.Reserve(scratch_.width, scratch_.height);
    if (!cell) {
        // Full: start over with the glyphs that are drawn from now on.
        atlas_.Reset();
        baked_.clear();
        // Lets a holder of older glyph data notice that its UVs now point at other contents.
        ++generation_;
        ++resetCount_;
        cell = atlas_.Reserve(scratch_.width, scratch_.height);
    }
    // The cell is used without another check, relying on the CanHold test above and the reset just
    // made.
    atlas_.Write(*cell, scratch_.width, scratch_.height, scratch_.coverage.data());
    baked.uv = atlas_.UvRect(*cell, scratch_.width, scratch_.height);
    // Flips the vertical axis: a top of -10 with a height of 12 gives a box from y -2 to 10.
    baked.box = Rect(static_cast<float>(scratch_.left), static_cast<float>(-scratch_.top - scratch_.height),
                     static_cast<float>(scratch_.width), static_cast<float>(scratch_.height));
    baked.visible = true;
    return true;
}

} // namespace engine
