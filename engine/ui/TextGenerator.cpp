/*
 * Turns a string into positioned glyphs in stages: parse into styled characters, measure them,
 * break them into spans, then align and place each span. The stages share arrays indexed by
 * character, so Measure must run before BreakLines and SpanWidth, which read advances and kerning
 * through Step. Generate overwrites the results of the previous call.
 */
#include "engine/ui/TextGenerator.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

bool IsSpace(uint32_t codepoint) { return codepoint == ' ' || codepoint == '\t' || codepoint == 0x3000; }

// Relies on the enum listing rows of three, left to right and top to bottom: MiddleRight is 5, so
// 5 % 3 gives 1.0 across and 5 / 3 gives 0.5 down.
float HorizontalAlignment(TextAnchor anchor) { return static_cast<int>(anchor) % 3 * 0.5f; }
float VerticalAlignment(TextAnchor anchor) { return static_cast<int>(anchor) / 3 * 0.5f; }

} // namespace

void TextGenerator::Measure(Font& font) {
    size_t n = chars_.size();
    glyphIndices_.resize(n);
    advances_.resize(n);
    kerning_.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const StyledChar& c = chars_[i];
        FontFace& face = font.face(c.style);
        const FontFace::Glyph& glyph = face.GlyphFor(c.codepoint);
        glyphIndices_[i] = glyph.index;
        advances_[i] = glyph.advance * c.size;
        const StyledChar* previous = i > 0 ? &chars_[i - 1] : nullptr;
        // Kerning pairs apply within one style and size, and not across a line break.
        bool kerned = previous && previous->style == c.style && previous->size == c.size && c.codepoint != '\n' &&
                      previous->codepoint != '\n';
        kerning_[i] = kerned ? face.Kerning(glyphIndices_[i - 1], glyph.index) * c.size : 0;
    }
}

void TextGenerator::BreakLines(float wrapWidth) {
    spans_.clear();
    size_t begin = 0, n = chars_.size();
    for (;;) {
        float pen = 0;
        size_t lastSpace = std::numeric_limits<size_t>::max();
        size_t end = begin, next = n;
        bool broke = false;
        for (; end < n; ++end) {
            const StyledChar& c = chars_[end];
            if (c.codepoint == '\n') {
                next = end + 1;
                broke = true;
                break;
            }
            float advance = Step(end, begin);
            // The first character of a line is accepted however wide it is, so each pass moves on
            // even at zero width. Spaces may hang over the edge. With advances of 10 and a width
            // of 35, "ab cd" overflows at 'c' (30 + 10): the line ends before the space and the
            // next begins after it.
            if (end > begin && pen + advance > wrapWidth && !IsSpace(c.codepoint)) {
                bool atSpace = lastSpace != std::numeric_limits<size_t>::max();
                next = atSpace ? lastSpace + 1 : end;
                end = atSpace ? lastSpace : end;
                broke = true;
                break;
            }
            if (IsSpace(c.codepoint)) lastSpace = end;
            pen += advance;
        }
        float size = 0;
        for (size_t i = begin; i < end; ++i) size = std::max(size, chars_[i].size);
        spans_.push_back({begin, end, size});
        // Text ending in a line break still gets a last, empty span, because the break sets broke
        // and the next pass finds no characters.
        if (!broke) return;
        begin = next;
    }
}

// Trailing spaces are left out so they do not shift centred or right-aligned lines.
float TextGenerator::SpanWidth(const Span& span) const {
    size_t end = span.end;
    while (end > span.begin && IsSpace(chars_[end - 1].codepoint)) --end;
    float width = 0;
    for (size_t i = span.begin; i < end; ++i) width += Step(i, span.begin);
    return width;
}

void TextGenerator::Generate(std::string_view text, const TextSettings& settings, const Rect& area) {
    // Reset before the early return, so empty text or an unloaded font yields no glyphs, zero
    // extent and a fit.
    glyphs_.clear();
    lines_.clear();
    extent_ = Vector2::zero();
    fits_ = true;
    if (!settings.font || !settings.font->loaded() || text.empty()) return;
    Font& font = *settings.font;
    RichText::Parse(text, settings.richText, settings.color, settings.fontStyle, settings.fontSize, chars_);
    bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
    Measure(font);
    BreakLines(wrap ? area.width : std::numeric_limits<float>::infinity());

    // Empty lines keep the height of the text's own size.
    float lineHeight = font.lineHeight();
    float totalHeight = 0;
    for (size_t i = 0; i < spans_.size(); ++i) {
        float size = spans_[i].size > 0 ? spans_[i].size : settings.fontSize;
        // Spacing applies between lines, so the last one goes without: two lines of height 12 at
        // spacing 1.5 take 18 + 12 = 30.
        totalHeight += lineHeight * size * (i + 1 < spans_.size() ? settings.lineSpacing : 1.0f);
    }
    // In an area from 0 to 100, a block 30 high centred vertically starts at 100 - 70 * 0.5 = 65.
    float top = area.yMax() - (area.height - totalHeight) * VerticalAlignment(settings.alignment);
    // The small tolerance keeps rounding errors from dropping a line that just fits.
    float bottomLimit = area.yMin() - 0.01f;
    bool truncate = settings.verticalOverflow == VerticalWrapMode::Truncate;

    float y = top;
    float widest = 0;
    for (size_t i = 0; i < spans_.size(); ++i) {
        const Span& span = spans_[i];
        float size = span.size > 0 ? span.size : settings.fontSize;
        float baseline = y - font.ascent() * size;
        float lineBottom = y - lineHeight * size;
        float width = SpanWidth(span);
        widest = std::max(widest, width);
        if (width > area.width + 0.01f) fits_ = false;
        if (lineBottom < bottomLimit) fits_ = false;
        y -= lineHeight * size * settings.lineSpacing;
        // Skips the line rather than leaving the loop, so later lines still count towards the
        // widest width and the fit.
        if (truncate && i > 0 && lineBottom < bottomLimit) continue;

        TextLine line{static_cast<int>(glyphs_.size()), 0, width, baseline};
        float x = area.x + (area.width - width) * HorizontalAlignment(settings.alignment);
        for (size_t c = span.begin; c < span.end; ++c) {
            const StyledChar& ch = chars_[c];
            if (c > span.begin) x += kerning_[c];
            // Spaces move the pen but place no glyph, so a line's glyphCount can be less than its
            // character count.
            if (!IsSpace(ch.codepoint)) glyphs_.push_back({glyphIndices_[c], ch.style, ch.size, {x, baseline}, ch.color});
            x += advances_[c];
        }
        line.glyphCount = static_cast<int>(glyphs_.size()) - line.firstGlyph;
        lines_.push_back(line);
    }
    extent_ = {widest, totalHeight};
}

} // namespace engine
