#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// One TrueType face read through stb_truetype: metrics, glyph lookup and rasterizing. Sizes are
// pixels per em. A face that failed to load has no glyphs and zero metrics, so text in it
// lays out empty instead of failing.
class FontFace {
public:
    // Font files bigger than this are refused.
    static constexpr size_t kMaxFileBytes = 32u << 20;

    FontFace();
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // False, with an error naming the file, when it is missing, too big or not a font.
    bool Load(const std::filesystem::path& path);
    bool LoadFromMemory(std::vector<uint8_t> bytes, const std::string& name);
    bool loaded() const;

    // At one pixel per em; multiply by the size.
    float ascent() const { return ascent_; }
    // Negative: below the baseline.
    float descent() const { return descent_; }
    float lineGap() const { return lineGap_; }

    struct Glyph {
        int index = 0;
        // Pen advance at one pixel per em.
        float advance = 0;
    };
    // The face's missing-glyph box for characters it lacks.
    const Glyph& GlyphFor(uint32_t codepoint);
    // Extra advance between two glyphs at one pixel per em; remembered, since the font's
    // tables are slow to search.
    float Kerning(int leftGlyph, int rightGlyph);

    // Coverage of a glyph at `pixelSize`, rows from the top; left and top are the bitmap's
    // offset from the pen position on the baseline, in pixels with y down. False when the
    // glyph has no pixels (a space).
    struct Bitmap {
        std::vector<uint8_t> coverage;
        int width = 0;
        int height = 0;
        int left = 0;
        int top = 0;
    };
    bool Rasterize(int glyphIndex, float pixelSize, Bitmap& out) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    float ascent_ = 0, descent_ = 0, lineGap_ = 0;
    float scale_ = 0;
    Glyph ascii_[128];
    std::unordered_map<uint32_t, Glyph> others_;
    std::unordered_map<uint64_t, float> kerning_;
};

} // namespace engine
