/*
 * Checks text from tag parsing through layout to the drawn quads. RichText::Parse turns a string
 * into styled characters, a label's layout turns those into lines and glyph positions, and a step
 * of the scene writes them to the canvas draw list with texture coordinates into the font's atlas.
 * The layout tests read the label directly, while tests of drawn output step the world first. The
 * helpers at the top compare parsed characters and look for ink in the atlas under each quad.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Texture2D.h"
#include "engine/ui/Font.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace engine;
using engine::uitest::UiTestScene;

namespace {

// Keeps just the characters of the parse, so colour, size and style have to be checked on the
// StyledChar list itself.
std::vector<uint32_t> Codepoints(std::string_view text, bool rich = true) {
    std::vector<StyledChar> chars;
    RichText::Parse(text, rich, Color::white(), FontStyle::Normal, 20, chars);
    std::vector<uint32_t> out;
    for (const StyledChar& c : chars) out.push_back(c.codepoint);
    return out;
}

// Widens byte by byte, which equals the code points only for bytes below 0x80; other expected
// characters are written out as numbers.
std::vector<uint32_t> Ascii(std::string_view text) { return {text.begin(), text.end()}; }

// Whether the atlas holds any coverage under a glyph quad's texture rectangle.
bool Inked(const Texture2D& atlas, Vector2 uvMin, Vector2 uvMax) {
    // The texture coordinates are cut down to whole pixels and the upper edge is left out, so a
    // rectangle without area counts as not inked.
    for (int y = static_cast<int>(uvMin.y * atlas.height()); y < static_cast<int>(uvMax.y * atlas.height()); ++y)
        for (int x = static_cast<int>(uvMin.x * atlas.width()); x < static_cast<int>(uvMax.x * atlas.width()); ++x)
            if (atlas.GetPixel(x, y).a > 0) return true;
    return false;
}

// Whether every glyph quad of the list finds its picture in the atlas.
bool AllInked(const UiDrawList& list, const Texture2D& atlas) {
    // Takes vertices in fours, with the lowest texture corner at q and the highest at q + 2. The
    // list may hold nothing but glyph quads. An empty list gives true, so callers also check the
    // vertex count.
    for (size_t q = 0; q + 3 < list.vertices().size(); q += 4)
        if (!Inked(atlas, list.vertices()[q].uv, list.vertices()[q + 2].uv)) return false;
    return true;
}

struct ParseCase {
    const char* text;
    std::vector<uint32_t> expected;
};

TEST(RichTextTest, TagsAreReadAndAnythingElseIsShownAsWritten) {
    // A tag that is unknown or has a bad value stays in the text whole, while a known closer with
    // nothing to close vanishes. In "<<br>" the first bracket is plain text and reading goes on at
    // the second. Broken UTF-8 gives 0xFFFD: a lead byte followed by a space loses only itself,
    // the overlong E0 80 AF becomes one mark, and F8, which can't start a sequence, gives one for
    // each of the five bytes.
    const ParseCase cases[] = {
        {"a<br>b", Ascii("a\nb")},
        {"<b>bold</b>", Ascii("bold")},
        {"<color=#FF0000>red</color>", Ascii("red")},
        {"<color=red>x</color>", Ascii("x")},
        {"<size=30>big</size>", Ascii("big")},
        {"</b>stray closer", Ascii("stray closer")},
        {"<blink>x</blink>", Ascii("<blink>x</blink>")},
        {"<color=#GG0000>x", Ascii("<color=#GG0000>x")},
        {"<size=-3>x", Ascii("<size=-3>x")},
        {"a < b > c", Ascii("a < b > c")},
        {"<<br>", Ascii("<\n")},
        {"unclosed <b", Ascii("unclosed <b")},
        {"\xC3\xA9t\xC3\xA9", {0xE9, 't', 0xE9}},
        {"bad \xC3 byte", {'b', 'a', 'd', ' ', 0xFFFD, ' ', 'b', 'y', 't', 'e'}},
        {"\xE0\x80\xAF", {0xFFFD}},
        {"\xF8\x88\x80\x80\x80", {0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}},
    };
    for (const ParseCase& c : cases) EXPECT_EQ(Codepoints(c.text), c.expected) << c.text;
    // With rich text off even a valid tag is shown as written.
    EXPECT_EQ(Codepoints("a<br>b", false), Ascii("a<br>b"));
}

TEST(RichTextTest, ColourSizeAndBoldTagsNest) {
    std::vector<StyledChar> chars;
    // Each closer brings back the value around its own tag and leaves the others alone: after the
    // inner colour closes, "d" is green again but still bold.
    RichText::Parse("a<color=#00FF00>b<b><color=#0000FF80>c</color>d</b></color>e<size=40>f</size>", true,
                    Color::white(), FontStyle::Normal, 20, chars);
    ASSERT_EQ(chars.size(), 6u);
    EXPECT_EQ(chars[0].color, Color::white());
    EXPECT_EQ(chars[1].color, Color::green());
    EXPECT_EQ(chars[2].color, Color::FromBytes(0, 0, 255, 128));
    EXPECT_EQ(chars[2].style, FontStyle::Bold);
    EXPECT_EQ(chars[3].color, Color::green());
    EXPECT_EQ(chars[3].style, FontStyle::Bold);
    EXPECT_EQ(chars[4].style, FontStyle::Normal);
    EXPECT_EQ(chars[4].color, Color::white());
    EXPECT_EQ(chars[5].size, 40);
}

class TextTest : public ::testing::Test {
protected:
    // Sits at the canvas centre with a font size of 40, the number the expected heights below are
    // multiplied by.
    Text& Label(const std::string& content, Vector2 size) {
        Text& text = ui.Element("Label", {}, size).AddComponent<Text>();
        text.SetText(content);
        text.SetFontSize(40);
        return text;
    }

    UiTestScene ui;
};

TEST_F(TextTest, TheDefaultFontLoads) { EXPECT_TRUE(Font::Default()->loaded()); }

TEST_F(TextTest, ABreakTagStartsASecondLine) {
    Text& text = Label("Hello<br>world", {800, 400});
    ASSERT_EQ(text.lineCount(), 2);
    const auto& lines = text.layout().lines();
    // y points up, so a later line has the lower baseline.
    EXPECT_LT(lines[1].baseline, lines[0].baseline);
    EXPECT_EQ(lines[0].glyphCount, 5);
    EXPECT_EQ(lines[1].glyphCount, 5);
    // Font metrics are per unit of font size, hence the factor 40.
    EXPECT_NEAR(lines[0].baseline - lines[1].baseline, Font::Default()->lineHeight() * 40, 0.01f);
}

TEST_F(TextTest, WrappingBreaksBetweenWordsInsideTheWidth) {
    Text& text = Label("one two three four five six seven", {300, 1000});
    const TextGenerator& layout = text.layout();
    ASSERT_GT(layout.lines().size(), 1u);
    size_t glyphs = 0;
    for (const TextLine& line : layout.lines()) {
        EXPECT_LE(line.width, 300.01f);
        glyphs += line.glyphCount;
    }
    // Every letter is kept; the spaces at the breaks are not drawn.
    EXPECT_EQ(glyphs, std::string("onetwothreefourfivesixseven").size());

    // Without wrapping the same words form one line that runs past the 300 units.
    text.SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    EXPECT_EQ(text.lineCount(), 1);
    EXPECT_GT(text.layout().lines()[0].width, 300);
}

TEST_F(TextTest, AWordWiderThanTheAreaIsBrokenWhereItCrosses) {
    Text& text = Label("Supercalifragilistic", {150, 1000});
    // There is no space to break at, so the word itself is cut, into three lines or more.
    EXPECT_GT(text.lineCount(), 2);
    for (const TextLine& line : text.layout().lines()) EXPECT_LE(line.width, 150.01f);
}

// The two numbers say what share of the free space lies to the left of the line and above it.
struct AlignCase {
    TextAnchor anchor;
    float horizontal;  // 0 left, 0.5 centre, 1 right
    float vertical;    // 0 top, 0.5 middle, 1 bottom
};

TEST_F(TextTest, AlignmentPlacesTheBlockInTheRectangle) {
    Text& text = Label("Hi", {1000, 600});
    // The rectangle runs from (-500, -300) to (500, 300) around the pivot.
    const AlignCase cases[] = {
        {TextAnchor::UpperLeft, 0, 0},    {TextAnchor::UpperCenter, 0.5f, 0}, {TextAnchor::UpperRight, 1, 0},
        {TextAnchor::MiddleLeft, 0, 0.5f}, {TextAnchor::MiddleCenter, 0.5f, 0.5f}, {TextAnchor::MiddleRight, 1, 0.5f},
        {TextAnchor::LowerLeft, 0, 1},    {TextAnchor::LowerCenter, 0.5f, 1}, {TextAnchor::LowerRight, 1, 1},
    };
    float lineHeight = Font::Default()->lineHeight() * 40;
    for (const AlignCase& c : cases) {
        text.SetAlignment(c.anchor);
        const TextGenerator& layout = text.layout();
        // Guards the reads of the first line and glyph below.
        ASSERT_EQ(layout.lines().size(), 1u);
        const TextLine& line = layout.lines()[0];
        float left = layout.glyphs()[0].pen.x;
        EXPECT_NEAR(left, -500 + (1000 - line.width) * c.horizontal, 0.5f) << static_cast<int>(c.anchor);
        float top = line.baseline + Font::Default()->ascent() * 40;
        // For LowerRight the line is pushed down by all the free height: with a line of about 47
        // units, 300 - (600 - 47) puts its top near -253 and its bottom at -300.
        EXPECT_NEAR(top, 300 - (600 - lineHeight) * c.vertical, 0.5f) << static_cast<int>(c.anchor);
    }
}

TEST_F(TextTest, TruncationDropsLinesBelowTheBottomButKeepsTheFirst) {
    // A line of 40-unit text is about 47 units high.
    Text& text = Label("a<br>b<br>c<br>d", {400, 80});
    // Two lines would need about 94 units, more than the 80 there are.
    EXPECT_EQ(text.lineCount(), 1);
    text.SetVerticalOverflow(VerticalWrapMode::Overflow);
    EXPECT_EQ(text.lineCount(), 4);
    text.SetVerticalOverflow(VerticalWrapMode::Truncate);
    // Even a height of 10, less than one line, leaves the first line in place.
    text.rectTransform().SetSizeDelta({400, 10});
    EXPECT_EQ(text.lineCount(), 1);
}

TEST_F(TextTest, BestFitPicksTheLargestSizeThatFits) {
    Text& text = Label("A fairly long sentence that needs room", {400, 120});
    text.SetResizeTextForBestFit(true);
    text.SetResizeTextMinSize(10);
    text.SetResizeTextMaxSize(80);
    float size = text.appliedFontSize();
    EXPECT_GE(size, 10);
    // Staying below the maximum shows that the area set the size and not the upper limit.
    EXPECT_LT(size, 80);
    EXPECT_TRUE(text.layout().fits());
    // One size bigger no longer fits.
    TextGenerator bigger;
    // Only font and size are filled in, and the rest keeps the defaults of the struct. The
    // comparison therefore holds as long as the label's own layout settings match those.
    TextSettings settings;
    settings.font = Font::Default().get();
    settings.fontSize = size + 1;
    bigger.Generate(text.text(), settings, text.rectTransform().rect());
    EXPECT_FALSE(bigger.fits());
}

TEST_F(TextTest, LabelsDrawFromTheGlyphAtlasInTheirTagColours) {
    // 400x100 units are 200x50 pixels around (270, 480), which gives the corner (170, 455) used
    // below.
    Text& text = Label("<color=#FF0000>A</color>B", {400, 100});
    text.SetColor(Color::black());
    ui.world.Step();
    const UiDrawList& list = ui.canvas().drawList();
    // Both letters use the same atlas texture, so they share one command.
    ASSERT_EQ(list.commands().size(), 1u);
    EXPECT_EQ(list.commands()[0].texture.get(), Font::Default()->atlas().texture().get());
    ASSERT_EQ(list.vertices().size(), 8u);
    // Vertex 0 begins the quad of "A" and vertex 4 that of "B". The tag replaces the label's
    // colour; multiplied with black, the red would be lost.
    EXPECT_EQ(list.vertices()[0].color, Color::red());
    EXPECT_EQ(list.vertices()[4].color, Color::black());
    // The glyphs sit inside the label's rectangle on the screen (200x50 pixels at the centre).
    for (const UiVertex& v : list.vertices()) EXPECT_TRUE(Rect(170, 455, 200, 50).Contains(v.position)) << v.position;
    EXPECT_TRUE(AllInked(list, *Font::Default()->atlas().texture()));
}

TEST_F(TextTest, BoldGlyphsComeFromTheBoldFace) {
    Text& text = Label("<b>W</b>W", {800, 100});
    const auto& glyphs = text.layout().glyphs();
    ASSERT_EQ(glyphs.size(), 2u);
    EXPECT_EQ(glyphs[0].style, FontStyle::Bold);
    // The distance between the pens is the advance of the first, bold letter, which must be wider
    // than the regular one.
    EXPECT_GT(glyphs[1].pen.x - glyphs[0].pen.x, Font::Default()->face(FontStyle::Normal).GlyphFor('W').advance * 40);
}

TEST_F(TextTest, AMissingFontFileLogsAnErrorAndDrawsNothing) {
    auto missing = std::make_shared<Font>("Missing", "/nonexistent/NoSuchFont.ttf", "");
    EXPECT_FALSE(missing->loaded());
    // The error is logged before any label uses the font.
    EXPECT_TRUE(ui.world.HasLog(LogLevel::Error, "NoSuchFont.ttf"));
    Text& text = Label("still safe", {400, 100});
    text.SetFont(missing);
    ui.world.Step();
    EXPECT_EQ(text.lineCount(), 0);
    EXPECT_TRUE(ui.canvas().drawList().empty());
}

TEST_F(TextTest, BytesThatAreNotAFontAreRefused) {
    FontFace face;
    EXPECT_FALSE(face.LoadFromMemory({'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'n', 't', '!', '!', '!'}, "junk"));
    EXPECT_FALSE(face.LoadFromMemory({}, "empty"));
    EXPECT_TRUE(ui.world.HasLog(LogLevel::Error, "junk"));
    EXPECT_FALSE(face.loaded());
    // A face that failed to load still answers, with a glyph of zero advance.
    EXPECT_EQ(face.GlyphFor('A').advance, 0);
}

TEST_F(TextTest, AFullAtlasStartsOverAndTheCanvasIsRedrawnWhole) {
    // Room for about a dozen glyphs of 40 pixels.
    auto font = std::make_shared<Font>("Small atlas", Font::kDefaultRegular, "", 128);
    Text& first = Label("AB", {4000, 200});
    first.SetFont(font);
    // 80 canvas units are 40 screen pixels here.
    first.SetFontSize(80);
    Text& second = Label("CDEFGH", {4000, 200});
    second.SetFont(font);
    second.SetFontSize(80);
    ui.world.Step();
    // The first eight letters must fit without a reset, or the second frame would not be the one
    // that overflows.
    ASSERT_EQ(font->generation(), 1u);
    // New glyphs overflow the atlas halfway through the frame: the first label's quads, built
    // before the reset, must not point into the cleared atlas.
    second.SetText("IJKLMN");
    ui.world.Step();
    EXPECT_GT(font->generation(), 1u);
    // Two letters of the first label and six of the second, four vertices each.
    EXPECT_EQ(ui.canvas().drawList().vertices().size(), 8u * 4);
    EXPECT_TRUE(AllInked(ui.canvas().drawList(), *font->atlas().texture()));
}

TEST_F(TextTest, PreferredSizeIsOneLineWideAndWrappedTall) {
    Text& text = Label("one two three", {100, 100});
    // Read while the label still wraps: the width is that of the unwrapped text, but the height is
    // that of the text wrapped at 100 units, more than two lines.
    Vector2 preferred = text.preferredSize();
    text.SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    EXPECT_NEAR(preferred.x, text.layout().lines()[0].width, 0.01f);
    EXPECT_GT(preferred.y, Font::Default()->lineHeight() * 40 * 2);
}

} // namespace
