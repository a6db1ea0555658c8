#pragma once

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextGenerator.h"

namespace engine {

class Font;

// A label: UTF-8 text in a font at a size, aligned in the element's rectangle, with rich-text
// tags (see RichText) when supportRichText is on. Laid out again only when the text, a setting
// or the rectangle changes. With best fit, the largest size between the minimum and the
// maximum at which the text fits is used instead of fontSize.
class Text : public Graphic {
public:
    Text();

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    // Null goes back to the default font.
    const std::shared_ptr<Font>& font() const { return font_; }
    void SetFont(std::shared_ptr<Font> font);
    int fontSize() const { return fontSize_; }
    // At least 1.
    void SetFontSize(int size);
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle style);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment);
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode mode);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);
    bool supportRichText() const { return richText_; }
    void SetSupportRichText(bool richText);
    bool resizeTextForBestFit() const { return bestFit_; }
    void SetResizeTextForBestFit(bool bestFit);
    int resizeTextMinSize() const { return bestFitMin_; }
    int resizeTextMaxSize() const { return bestFitMax_; }
    void SetResizeTextMinSize(int size);
    void SetResizeTextMaxSize(int size);

    // The layout for the current rectangle.
    const TextGenerator& layout();
    int lineCount() { return static_cast<int>(layout().lines().size()); }
    // The size used: fontSize, or the best fit's choice.
    float appliedFontSize();

    void Populate(UiMesh& mesh, float pixelsPerUnit) override;
    std::shared_ptr<Texture> mainTexture() const override;
    // The text's width on one line and its height wrapped at the current width.
    Vector2 preferredSize() const override;

private:
    void Changed();
    TextSettings Settings(float size) const;
    void Relayout(const Rect& area);

    std::string text_;
    std::shared_ptr<Font> font_;
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    float lineSpacing_ = 1;
    bool richText_ = true;
    bool bestFit_ = false;
    int bestFitMin_ = 10;
    int bestFitMax_ = 40;

    TextGenerator generator_;
    bool layoutValid_ = false;
    Rect layoutArea_;
    Color layoutColor_;
    float appliedSize_ = 14;

    // Layouts ask for the preferred size often; the text is measured again only when it or the
    // wrapping width changed.
    mutable TextGenerator measure_;
    mutable bool preferredValid_ = false;
    mutable float preferredForWidth_ = 0;
    mutable Vector2 preferred_;

    UiMesh mesh_;
    bool meshValid_ = false;
    float meshPixelsPerUnit_ = 0;
    uint64_t meshGeneration_ = 0;
};

} // namespace engine
