#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/ui/FontFace.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/Rect.h"

namespace engine {

enum class FontStyle { Normal, Bold };

// A typeface with a regular and a bold face and the atlas its glyphs are drawn from. Glyphs
// are rasterized on first use at one of a few bake sizes (the smallest at least as big as
// the text on the screen), so any script the face covers works. When the atlas is full it is
// cleared and refilled with what is drawn next; generation() tells texts to rebuild.
class Font {
public:
    static constexpr const char* kDefaultRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kDefaultBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    // DejaVu Sans, loaded at first use.
    static const std::shared_ptr<Font>& Default();

    // A missing bold face falls back to the regular one; an empty path is not tried.
    Font(std::string name, const std::filesystem::path& regular, const std::filesystem::path& bold, int atlasSize = 1024);

    const std::string& name() const { return name_; }
    bool loaded() const { return regular_.loaded(); }
    FontFace& face(FontStyle style) { return style == FontStyle::Bold && bold_.loaded() ? bold_ : regular_; }

    // Per pixel of font size.
    float ascent() const { return regular_.ascent(); }
    float descent() const { return regular_.descent(); }
    float lineHeight() const { return regular_.ascent() - regular_.descent() + regular_.lineGap(); }

    // A glyph's picture at one bake size, y up from the pen on the baseline, in pixels of
    // that size.
    struct BakedGlyph {
        Rect uv;
        Rect box;
        bool visible = false;
    };
    // Null only when the glyph cannot fit even an empty atlas.
    const BakedGlyph* Bake(FontStyle style, int glyphIndex, int bakeSize);
    static int BakeSizeFor(float pixels);

    GlyphAtlas& atlas() { return atlas_; }
    uint64_t generation() const { return generation_; }
    // Atlas resets of every font so far: a canvas built while one happened is built again.
    static uint64_t resetCount() { return resetCount_; }

private:
    static uint64_t Key(FontStyle style, int glyphIndex, int bakeSize);
    bool Rasterize(FontStyle style, int glyphIndex, int bakeSize, BakedGlyph& baked);

    std::string name_;
    FontFace regular_;
    FontFace bold_;
    GlyphAtlas atlas_;
    std::unordered_map<uint64_t, BakedGlyph> baked_;
    FontFace::Bitmap scratch_;
    uint64_t generation_ = 1;
    static inline uint64_t resetCount_ = 0;
};

} // namespace engine
