/*
 * Builds text as a mesh in the object's local space, for drawing with a material rather than on a
 * canvas. Each setter rebuilds at once: the text is laid out, its glyphs are baked into the font's
 * atlas, and one quad per visible glyph goes into the mesh. Drawing goes through mesh(), which
 * rebuilds again if the atlas generation has changed since the last build.
 */
#include "engine/ui/TextMesh.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/DefaultMaterials.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Font.h"

namespace engine {

TextMesh::TextMesh() : font_(Font::Default()) {
    SetSharedMaterial(DefaultMaterials::Sprite());
    SetShadowCastingMode(ShadowCastingMode::Off);
    SetReceiveShadows(false);
    if (auto own = material()) own->SetTexture("_MainTex", font_->atlas().texture());
}

void TextMesh::SetText(std::string text) {
    text_ = std::move(text);
    Rebuild();
}

void TextMesh::SetFont(std::shared_ptr<Font> font) {
    font_ = font ? std::move(font) : Font::Default();
    // Each font has its own atlas, so the material must follow the font or the new coordinates
    // would sample the old texture.
    if (auto own = material()) own->SetTexture("_MainTex", font_->atlas().texture());
    Rebuild();
}

void TextMesh::SetFontSize(int size) {
    fontSize_ = std::max(size, 1);
    Rebuild();
}

void TextMesh::SetFontStyle(FontStyle style) {
    fontStyle_ = style;
    Rebuild();
}

void TextMesh::SetCharacterSize(float size) {
    characterSize_ = size;
    Rebuild();
}

void TextMesh::SetAnchor(TextAnchor anchor) {
    anchor_ = anchor;
    Rebuild();
}

void TextMesh::SetLineSpacing(float spacing) {
    lineSpacing_ = spacing;
    Rebuild();
}

void TextMesh::SetRichText(bool richText) {
    richText_ = richText;
    Rebuild();
}

void TextMesh::SetColor(Color color) {
    color_ = color;
    Rebuild();
}

void TextMesh::Rebuild() {
    TextSettings settings;
    settings.font = font_.get();
    settings.fontSize = static_cast<float>(fontSize_);
    settings.fontStyle = fontStyle_;
    settings.alignment = anchor_;
    settings.horizontalOverflow = HorizontalWrapMode::Overflow;
    settings.verticalOverflow = VerticalWrapMode::Overflow;
    settings.lineSpacing = lineSpacing_;
    settings.richText = richText_;
    settings.color = color_;
    // An empty area at the origin: the alignment then anchors the block there.
    generator_.Generate(text_, settings, Rect());

    positions_.clear();
    uvs_.clear();
    colors_.clear();
    indices_.clear();
    // Taken before any baking, so that a reset during the loop shows up as a difference at the
    // end.
    uint64_t generation = font_->generation();
    // Character size scales only the finished geometry; the font size also decides the bake size.
    // At character size 1, 20 layout units become 2 local units.
    float unit = characterSize_ / 10;
    for (const PlacedGlyph& glyph : generator_.glyphs()) {
        int bakeSize = Font::BakeSizeFor(glyph.size);
        const Font::BakedGlyph* baked = font_->Bake(glyph.style, glyph.glyphIndex, bakeSize);
        if (!baked || !baked->visible) continue;
        float scale = glyph.size / bakeSize;
        float x0 = (glyph.pen.x + baked->box.xMin() * scale) * unit, x1 = (glyph.pen.x + baked->box.xMax() * scale) * unit;
        float y0 = (glyph.pen.y + baked->box.yMin() * scale) * unit, y1 = (glyph.pen.y + baked->box.yMax() * scale) * unit;
        int first = static_cast<int>(positions_.size());
        // Corners run bottom-left, top-left, top-right, bottom-right, and the coordinates below
        // must keep that order. The two triangles share the diagonal: the second quad uses 4, 5, 6
        // and 6, 7, 4.
        positions_.insert(positions_.end(), {{x0, y0, 0}, {x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}});
        const Rect& uv = baked->uv;
        uvs_.insert(uvs_.end(), {uv.min(), {uv.xMin(), uv.yMax()}, uv.max(), {uv.xMax(), uv.yMin()}});
        colors_.insert(colors_.end(), 4, glyph.color);
        indices_.insert(indices_.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
    }
    font_->atlas().Upload();
    mesh_.Clear();
    mesh_.SetVertices(positions_);
    mesh_.SetUVs(0, uvs_);
    mesh_.SetColors(colors_);
    mesh_.SetTriangles(indices_, 0);
    // Glyphs baked before an atlas reset during this build point at nothing: build again later.
    generation_ = font_->generation() == generation ? generation : 0;
}

const Mesh& TextMesh::mesh() {
    if (generation_ != font_->generation()) Rebuild();
    return mesh_;
}

// Being const, this reads the mesh as last built and does not check the atlas generation.
Bounds TextMesh::bounds() const { return mesh_.bounds().Transformed(transform().localToWorldMatrix()); }

bool TextMesh::PrepareGeometry(const Camera&, Geometry& out) {
    const Mesh& built = mesh();
    if (built.vertexCount() == 0) return false;
    // Points at this object's own mesh, which a later rebuild refills in place.
    out.mesh = &built;
    out.localToWorld = transform().localToWorldMatrix();
    return true;
}

} // namespace engine
