/*
 * Lays out a label lazily and turns it into textured quads. Setters only mark the cached layout
 * and preferred size stale; layout() rebuilds on demand, and Populate then reuses or rebuilds a
 * cached mesh. That mesh also depends on the pixel density and on the font's atlas generation,
 * since a reset atlas invalidates the stored texture coordinates. Preferred size is measured with
 * a separate generator, so asking for it leaves the placed glyphs alone.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/render/Texture2D.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Wide enough for any line, and finite so alignment arithmetic stays finite.
constexpr float kUnbounded = 1e7f;

} // namespace

Text::Text() : font_(Font::Default()) { SetColor({0.196f, 0.196f, 0.196f, 1}); }

void Text::Changed() {
    layoutValid_ = false;
    preferredValid_ = false;
    SetDirty();
}

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Changed();
}

void Text::SetFont(std::shared_ptr<Font> font) {
    // font_ is dereferenced without a check when drawing, so null is replaced here.
    font_ = font ? std::move(font) : Font::Default();
    Changed();
}

void Text::SetFontSize(int size) {
    fontSize_ = std::max(size, 1);
    Changed();
}

void Text::SetFontStyle(FontStyle style) {
    fontStyle_ = style;
    Changed();
}

void Text::SetAlignment(TextAnchor alignment) {
    alignment_ = alignment;
    Changed();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    horizontalOverflow_ = mode;
    Changed();
}

void Text::SetVerticalOverflow(VerticalWrapMode mode) {
    verticalOverflow_ = mode;
    Changed();
}

void Text::SetLineSpacing(float spacing) {
    lineSpacing_ = spacing;
    Changed();
}

void Text::SetSupportRichText(bool richText) {
    richText_ = richText;
    Changed();
}

void Text::SetResizeTextForBestFit(bool bestFit) {
    bestFit_ = bestFit;
    Changed();
}

void Text::SetResizeTextMinSize(int size) {
    bestFitMin_ = std::max(size, 1);
    Changed();
}

void Text::SetResizeTextMaxSize(int size) {
    bestFitMax_ = std::max(size, 1);
    Changed();
}

TextSettings Text::Settings(float size) const {
    TextSettings settings;
    settings.font = font_.get();
    settings.fontSize = size;
    settings.fontStyle = fontStyle_;
    settings.alignment = alignment_;
    settings.horizontalOverflow = horizontalOverflow_;
    settings.verticalOverflow = verticalOverflow_;
    settings.lineSpacing = lineSpacing_;
    settings.richText = richText_;
    settings.color = color();
    return settings;
}

void Text::Relayout(const Rect& area) {
    appliedSize_ = static_cast<float>(fontSize_);
    if (bestFit_) {
        // The largest size that fits, by bisection; the minimum when none does.
        int low = std::min(bestFitMin_, bestFitMax_), high = std::max(bestFitMin_, bestFitMax_);
        while (low < high) {
            // Rounding up guarantees progress: with 10 and 11 left the middle is 11, so either low
            // rises or high falls. Rounding down would try 10 forever once it fits. From 10 to 40
            // the first try is 25, leaving 25 to 40 or 10 to 24.
            int middle = (low + high + 1) / 2;
            generator_.Generate(text_, Settings(static_cast<float>(middle)), area);
            if (generator_.fits()) low = middle;
            else high = middle - 1;
        }
        appliedSize_ = static_cast<float>(low);
    }
    // Needed after the search too, because the generator still holds the last size tried, which
    // may have been too large.
    generator_.Generate(text_, Settings(appliedSize_), area);
    layoutValid_ = true;
    layoutArea_ = area;
    layoutColor_ = color();
    meshValid_ = false;
}

const TextGenerator& Text::layout() {
    Rect area = rectTransform().rect();
    // The colour is compared because it is stored in each placed glyph, and a colour change does
    // not go through Changed().
    if (!layoutValid_ || !(area == layoutArea_) || !(color() == layoutColor_)) Relayout(area);
    return generator_;
}

float Text::appliedFontSize() {
    layout();
    return appliedSize_;
}

void Text::Populate(UiMesh& mesh, float pixelsPerUnit) {
    // Must come before the mesh check: a new layout clears meshValid_.
    const TextGenerator& generator = layout();
    if (!meshValid_ || pixelsPerUnit != meshPixelsPerUnit_ || meshGeneration_ != font_->generation()) {
        mesh_.Clear();
        uint64_t generation = font_->generation();
        for (const PlacedGlyph& glyph : generator.glyphs()) {
            int bakeSize = Font::BakeSizeFor(glyph.size * pixelsPerUnit);
            const Font::BakedGlyph* baked = font_->Bake(glyph.style, glyph.glyphIndex, bakeSize);
            if (!baked || !baked->visible) continue;
            // Brings the baked box back from bake pixels to layout units. If size 14 at 2 pixels
            // per unit is baked at 28, the scale is 0.5 and a box 20 pixels wide covers 10 units.
            float scale = glyph.size / bakeSize;
            Rect box(glyph.pen.x + baked->box.x * scale, glyph.pen.y + baked->box.y * scale, baked->box.width * scale,
                     baked->box.height * scale);
            mesh_.AddQuad(box, baked->uv, glyph.color);
        }
        font_->atlas().Upload();
        // Glyphs baked before an atlas reset in the middle of this text are gone again.
        meshValid_ = font_->generation() == generation;
        meshPixelsPerUnit_ = pixelsPerUnit;
        meshGeneration_ = font_->generation();
    }
    // The cached indices count from zero, so they are shifted past the vertices already in the
    // target: with 8 there, index 2 becomes 10.
    uint32_t base = static_cast<uint32_t>(mesh.vertices().size());
    for (const UiVertex& v : mesh_.vertices()) mesh.AddVertex(v.position, v.uv, v.color);
    const auto& indices = mesh_.indices();
    for (size_t i = 0; i + 2 < indices.size(); i += 3)
        mesh.AddTriangle(base + indices[i], base + indices[i + 1], base + indices[i + 2]);
}

std::shared_ptr<Texture> Text::mainTexture() const { return font_->atlas().texture(); }

Vector2 Text::preferredSize() const {
    bool wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap;
    // The width matters only when wrapping, so otherwise a constant 0 keeps the cache valid while
    // the rectangle resizes.
    float width = wrap ? rectTransform().rect().width : 0;
    if (preferredValid_ && width == preferredForWidth_) return preferred_;
    // Uses fontSize even with best fit on, so the preferred size does not depend on the size that
    // best fit chose for the rectangle.
    TextSettings settings = Settings(static_cast<float>(fontSize_));
    settings.alignment = TextAnchor::UpperLeft;
    settings.horizontalOverflow = HorizontalWrapMode::Overflow;
    settings.verticalOverflow = VerticalWrapMode::Overflow;
    measure_.Generate(text_, settings, Rect(0, 0, kUnbounded, 0));
    preferred_ = measure_.extent();
    // The first pass gave the unwrapped width; this second one replaces only the height.
    if (wrap) {
        settings.horizontalOverflow = HorizontalWrapMode::Wrap;
        measure_.Generate(text_, settings, Rect(0, 0, width, 0));
        preferred_.y = measure_.extent().y;
    }
    preferredValid_ = true;
    preferredForWidth_ = width;
    return preferred_;
}

} // namespace engine
