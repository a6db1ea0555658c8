#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/ui/TextGenerator.h"

namespace engine {

class Font;

// Text in the world: glyph quads in the object's XY plane, readable by a camera looking down
// +Z, drawn from the same font atlas as UI labels. One em is fontSize * characterSize / 10
// world units; glyphs are rasterized at fontSize pixels, so large sizes with a small
// characterSize look sharper up close. The anchor places the block around the object's
// origin, and lines align with its horizontal part. Rich-text tags work as in Text.
class TextMesh final : public Renderer {
public:
    TextMesh();

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    const std::shared_ptr<Font>& font() const { return font_; }
    // Null goes back to the default font.
    void SetFont(std::shared_ptr<Font> font);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle style);
    float characterSize() const { return characterSize_; }
    void SetCharacterSize(float size);
    TextAnchor anchor() const { return anchor_; }
    void SetAnchor(TextAnchor anchor);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);
    bool richText() const { return richText_; }
    void SetRichText(bool richText);
    Color color() const { return color_; }
    void SetColor(Color color);

    // The glyph quads in local space.
    const Mesh& mesh();
    int lineCount() const { return static_cast<int>(generator_.lines().size()); }

    Bounds bounds() const override;
    bool PrepareGeometry(const Camera& camera, Geometry& out) override;

private:
    void Rebuild();

    std::string text_;
    std::shared_ptr<Font> font_;
    int fontSize_ = 64;
    FontStyle fontStyle_ = FontStyle::Normal;
    float characterSize_ = 0.1f;
    TextAnchor anchor_ = TextAnchor::MiddleCenter;
    float lineSpacing_ = 1;
    bool richText_ = true;
    Color color_ = Color::white();

    TextGenerator generator_;
    Mesh mesh_{"Text"};
    uint64_t generation_ = 0;
    std::vector<Vector3> positions_;
    std::vector<Vector2> uvs_;
    std::vector<Color> colors_;
    std::vector<int> indices_;
};

} // namespace engine
