#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/Font.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RichText.h"

namespace engine {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct TextSettings {
    Font* font = nullptr;
    float fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1;
    bool richText = true;
    Color color = Color::black();
};

// A glyph at its pen position on its line's baseline, in the area's space.
struct PlacedGlyph {
    int glyphIndex;
    FontStyle style;
    float size;
    Vector2 pen;
    Color color;
};

struct TextLine {
    int firstGlyph;
    int glyphCount;
    // Without trailing spaces.
    float width;
    float baseline;
};

// Lays text out in a rectangle: breaks lines at line breaks and, when wrapping, before the
// word that would cross the right edge (a word wider than the area is broken where it
// crosses), then aligns the lines. With vertical truncation, lines below the bottom edge are
// dropped, though the first line always stays.
class TextGenerator {
public:
    void Generate(std::string_view text, const TextSettings& settings, const Rect& area);

    const std::vector<PlacedGlyph>& glyphs() const { return glyphs_; }
    const std::vector<TextLine>& lines() const { return lines_; }
    // The widest line and the height of all lines, truncated ones included.
    Vector2 extent() const { return extent_; }
    // Whether every line fitted the area without truncation or crossing its sides.
    bool fits() const { return fits_; }

private:
    struct Span {
        size_t begin;
        size_t end;
        float size;
    };

    // Looks up every character's glyph, advance and kerning once.
    void Measure(Font& font);
    // The pen's move for character i on a line starting at `lineBegin`.
    float Step(size_t i, size_t lineBegin) const { return advances_[i] + (i > lineBegin ? kerning_[i] : 0); }
    void BreakLines(float wrapWidth);
    float SpanWidth(const Span& span) const;

    std::vector<StyledChar> chars_;
    std::vector<int> glyphIndices_;
    std::vector<float> advances_;
    // With the character before, when both share style and size.
    std::vector<float> kerning_;
    std::vector<Span> spans_;
    std::vector<PlacedGlyph> glyphs_;
    std::vector<TextLine> lines_;
    Vector2 extent_;
    bool fits_ = true;
};

} // namespace engine
