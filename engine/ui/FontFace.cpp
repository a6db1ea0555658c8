/*
 * Loads a font into a private stb_truetype state and answers metric, glyph and bitmap queries from
 * it. LoadFromMemory does the set-up: it parses the header, derives the one-pixel-per-em scale,
 * and fills the vertical metrics and ASCII table; Load only reads the file first. Later characters
 * and kerning pairs are looked up on demand and cached already scaled. Rasterize derives its own
 * scale from the requested size and caches nothing.
 */
#include "engine/ui/FontFace.h"

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/storage/Files.h"

namespace engine {

// The parsed info keeps a pointer into bytes, so the two live and die together and bytes must not
// be changed once stbtt_InitFont has run.
struct FontFace::Impl {
    std::vector<uint8_t> bytes;
    stbtt_fontinfo info{};
};

FontFace::FontFace() = default;
FontFace::~FontFace() = default;

bool FontFace::Load(const std::filesystem::path& path) {
    auto bytes = Files::ReadBinary(path, kMaxFileBytes, Files::LogMissing::Yes);
    if (!bytes) {
        Log::Error(Format("Font '{0}' could not be read; its text will not show", path.string()));
        return false;
    }
    return LoadFromMemory(std::move(*bytes), path.string());
}

bool FontFace::LoadFromMemory(std::vector<uint8_t> bytes, const std::string& name) {
    // Dropped before parsing, so bytes that fail to parse leave loaded() false instead of keeping
    // the previous face.
    impl_.reset();
    auto impl = std::make_unique<Impl>();
    impl->bytes = std::move(bytes);
    // stb_truetype trusts the tables it is given, so at least the header must be there.
    int offset = impl->bytes.size() >= 12 ? stbtt_GetFontOffsetForIndex(impl->bytes.data(), 0) : -1;
    if (offset < 0 || !stbtt_InitFont(&impl->info, impl->bytes.data(), offset)) {
        Log::Error(Format("Font '{0}' is not a TrueType font; its text will not show", name));
        return false;
    }
    // Only the owning pointer moves; the struct and its buffer stay where they are, so info's
    // pointer remains valid.
    impl_ = std::move(impl);
    scale_ = stbtt_ScaleForMappingEmToPixels(&impl_->info, 1.0f);
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&impl_->info, &ascent, &descent, &lineGap);
    ascent_ = ascent * scale_;
    descent_ = descent * scale_;
    lineGap_ = lineGap * scale_;
    // Both caches hold glyph indices and scaled values of the previous face, which mean nothing in
    // this one.
    others_.clear();
    kerning_.clear();
    for (uint32_t c = 0; c < 128; ++c) {
        ascii_[c].index = stbtt_FindGlyphIndex(&impl_->info, static_cast<int>(c));
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(&impl_->info, ascii_[c].index, &advance, &bearing);
        ascii_[c].advance = advance * scale_;
    }
    return true;
}

bool FontFace::loaded() const { return impl_ != nullptr; }

// References into others_ survive later insertions, but a reload clears the map and ends them.
const FontFace::Glyph& FontFace::GlyphFor(uint32_t codepoint) {
    static const Glyph kNone;
    if (!impl_) return kNone;
    if (codepoint < 128) return ascii_[codepoint];
    auto it = others_.find(codepoint);
    if (it != others_.end()) return it->second;
    Glyph glyph;
    // Values past the Unicode range get index 0, the missing-glyph box.
    glyph.index = codepoint <= 0x10FFFF ? stbtt_FindGlyphIndex(&impl_->info, static_cast<int>(codepoint)) : 0;
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&impl_->info, glyph.index, &advance, &bearing);
    glyph.advance = advance * scale_;
    return others_.emplace(codepoint, glyph).first->second;
}

float FontFace::Kerning(int leftGlyph, int rightGlyph) {
    if (!impl_) return 0;
    // The left glyph takes the high 32 bits: left 3 and right 5 give 0x0000000300000005, distinct
    // from 5 then 3.
    uint64_t key = (static_cast<uint64_t>(static_cast<uint32_t>(leftGlyph)) << 32) | static_cast<uint32_t>(rightGlyph);
    auto it = kerning_.find(key);
    if (it != kerning_.end()) return it->second;
    float kerning = stbtt_GetGlyphKernAdvance(&impl_->info, leftGlyph, rightGlyph) * scale_;
    kerning_.emplace(key, kerning);
    return kerning;
}

// On false, out may already hold a new size and offset while its coverage is still that of an
// earlier glyph.
bool FontFace::Rasterize(int glyphIndex, float pixelSize, Bitmap& out) const {
    if (!impl_ || pixelSize <= 0) return false;
    float scale = stbtt_ScaleForMappingEmToPixels(&impl_->info, pixelSize);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&impl_->info, glyphIndex, scale, scale, &x0, &y0, &x1, &y1);
    out.width = x1 - x0;
    out.height = y1 - y0;
    out.left = x0;
    out.top = y0;
    // A broken outline could ask for a huge box; glyphs are never bigger than a few em.
    if (out.width <= 0 || out.height <= 0 || out.width > pixelSize * 8 || out.height > pixelSize * 8) return false;
    out.coverage.assign(static_cast<size_t>(out.width) * out.height, 0);
    stbtt_MakeGlyphBitmap(&impl_->info, out.coverage.data(), out.width, out.height, out.width, scale, scale, glyphIndex);
    return true;
}

} // namespace engine
