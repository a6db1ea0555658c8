/*
 * Checks the geometry, colours, batching and clipping that a canvas puts into its draw list. A
 * test places elements under the scene's canvas, steps the world and reads back vertices, indices
 * and commands, partly through helpers that reduce a command to its bounds or its area. Sizes are
 * set in canvas units but come out in screen pixels at half scale around the centre (270, 480), so
 * an element 200 units wide covers 100 pixels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace engine;
using engine::uitest::UiTestScene;

namespace {

// The screen-space bounds of the vertices of one command.
Rect CommandBounds(const UiDrawList& list, const UiDrawCommand& command) {
    // The bounds start inverted so that the first vertex replaces all four values. A command
    // without indices would return them still inverted.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (uint32_t i = command.firstIndex; i < command.firstIndex + command.indexCount; ++i) {
        // Indices refer to the vertex array of the whole list, not to a range owned by the
        // command, so no base offset is added.
        Vector2 p = list.vertices()[list.indices()[i]].position;
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

// The area the triangles of a command cover, in square pixels.
float CommandArea(const UiDrawList& list, const UiDrawCommand& command) {
    float area = 0;
    // Testing i + 2 keeps the last read inside the command even if its index count were not a
    // multiple of three.
    for (uint32_t i = command.firstIndex; i + 2 < command.firstIndex + command.indexCount; i += 3) {
        Vector2 a = list.vertices()[list.indices()[i]].position, b = list.vertices()[list.indices()[i + 1]].position,
                c = list.vertices()[list.indices()[i + 2]].position;
        // Half the absolute cross product of two edges, so winding does not matter: (0,0),
        // (100,0), (0,50) gives 2500 either way round. Overlapping triangles count twice, which
        // makes doubled geometry show up as too large an area.
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
    }
    return area;
}

class DrawListTest : public ::testing::Test {
protected:
    // Runs a frame first, so changes made since the last call are in the result. The reference is
    // to the canvas's own list and not a copy, so read what you need before the next step.
    const UiDrawList& Built() {
        ui.world.Step();
        return ui.canvas().drawList();
    }

    UiTestScene ui;
};

TEST_F(DrawListTest, CanvasGroupAlphaMultipliesDownTheTree) {
    GameObject& outer = ui.Element("Outer", {}, {400, 400});
    outer.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    GameObject& inner = ui.Element("Inner", {}, {200, 200}, &outer);
    inner.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    Image& image = ui.ImageElement("Image", {}, {100, 100}, &inner);
    image.SetColor({1, 0, 0, 1});

    const UiDrawList& list = Built();
    // Outer and Inner have no graphic, so the four vertices are the image's quad alone.
    ASSERT_EQ(list.vertices().size(), 4u);
    for (const UiVertex& v : list.vertices()) EXPECT_FLOAT_EQ(v.color.a, 0.25f);
    // The group alpha leaves red at 1: colours are not premultiplied in the list.
    EXPECT_FLOAT_EQ(list.vertices()[0].color.r, 1);

    // A group that ignores its parents starts again from its own alpha.
    inner.GetComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(Built().vertices()[0].color.a, 0.5f);
    // A disabled group counts for nothing.
    inner.GetComponent<CanvasGroup>()->SetEnabled(false);
    EXPECT_FLOAT_EQ(Built().vertices()[0].color.a, 0.5f);
    // Zero from the outer group can reach the image only because the disabled inner group no
    // longer cuts off its parents. A fully transparent graphic is left out of the list instead of
    // being drawn with alpha 0.
    outer.GetComponent<CanvasGroup>()->SetAlpha(0);
    EXPECT_TRUE(Built().empty());
}

TEST_F(DrawListTest, VerticesAreScreenPixelsOfTheElementRectangle) {
    ui.ImageElement("Image", {100, -200}, {200, 100});
    const UiDrawList& list = Built();
    ASSERT_EQ(list.commands().size(), 1u);
    // Half scale turns the offset (100, -200) into (50, -100) pixels and the size into 100 by 50,
    // so the lower left corner is (270, 355).
    EXPECT_EQ(CommandBounds(list, list.commands()[0]), Rect(270 + 50 - 50, 480 - 100 - 25, 100, 50));
    EXPECT_EQ(list.commands()[0].texture.get(), Texture2D::white().get());
}

struct FillCase {
    Image::FillMethod method;
    // The meaning depends on the method: 0 is left, bottom and bottom for horizontal, vertical and
    // radial fills, while 1 is right or top, and 2 is the top for a radial fill.
    int origin;
    float amount;
    Rect expectedBounds;
    float expectedArea;
};

TEST_F(DrawListTest, FilledImagesDrawTheirFraction) {
    // 400x200 units: 200x100 pixels from (170, 430) to (370, 530).
    Image& image = ui.ImageElement("Bar", {}, {400, 200});
    image.SetType(Image::Type::Filled);
    const FillCase cases[] = {
        {Image::FillMethod::Horizontal, 0, 0.5f, {170, 430, 100, 100}, 10000},
        {Image::FillMethod::Horizontal, 1, 0.25f, {320, 430, 50, 100}, 5000},
        {Image::FillMethod::Vertical, 0, 0.5f, {170, 430, 200, 50}, 10000},
        {Image::FillMethod::Vertical, 1, 0.1f, {170, 520, 200, 10}, 2000},
        // From the bottom, clockwise: half a turn covers the left half.
        {Image::FillMethod::Radial360, 0, 0.5f, {170, 430, 100, 100}, 10000},
        // From the top, clockwise, a quarter turn: the top-right corner region.
        {Image::FillMethod::Radial360, 2, 0.25f, {270, 480, 100, 50}, 5000},
        {Image::FillMethod::Radial360, 0, 1.0f, {170, 430, 200, 100}, 20000},
    };
    for (const FillCase& c : cases) {
        image.SetFillMethod(c.method);
        image.SetFillOrigin(c.origin);
        image.SetFillAmount(c.amount);
        const UiDrawList& list = Built();
        ASSERT_EQ(list.commands().size(), 1u);
        // Bounds and area are both needed, since a wedge can touch every side of the expected
        // rectangle and still cover less of it. For the vertical fill of 0.1 from the top, 10 of
        // 100 pixel rows remain, from 520 to 530, with an area of 200 * 10 = 2000.
        EXPECT_EQ(CommandBounds(list, list.commands()[0]), c.expectedBounds)
            << static_cast<int>(c.method) << " origin " << c.origin << " amount " << c.amount;
        EXPECT_NEAR(CommandArea(list, list.commands()[0]), c.expectedArea, 1);
    }
    image.SetFillAmount(0);
    EXPECT_TRUE(Built().empty());
}

TEST_F(DrawListTest, HalfHorizontalFillMapsHalfTheSprite) {
    auto texture = std::make_shared<Texture2D>(64, 32, "strip");
    Image& image = ui.ImageElement("Bar", {}, {400, 200});
    // The sprite spans u from 0 to 32/64 = 0.5, so a half fill has to stop at 0.25. A fill that
    // shrank the quad but kept the sprite's full range would reach 0.5.
    image.SetSprite(Sprite::Create(texture, Rect(0, 0, 32, 32)));
    image.SetType(Image::Type::Filled);
    image.SetFillMethod(Image::FillMethod::Horizontal);
    image.SetFillAmount(0.5f);
    const UiDrawList& list = Built();
    float maxU = 0;
    for (const UiVertex& v : list.vertices()) maxU = std::max(maxU, v.uv.x);
    // Half of the left half of the texture.
    EXPECT_FLOAT_EQ(maxU, 0.25f);
    EXPECT_EQ(list.commands()[0].texture.get(), texture.get());
}

TEST_F(DrawListTest, PreserveAspectFitsTheSpriteAroundThePivot) {
    auto texture = std::make_shared<Texture2D>(100, 50, "wide");
    // 400x400 units: 200x200 pixels from (170, 380).
    Image& image = ui.ImageElement("Picture", {}, {400, 400});
    image.SetSprite(Sprite::Create(texture));
    image.SetPreserveAspect(true);
    // The 2:1 sprite fits the 200 pixel square as 200 by 100. The 100 spare rows are split by the
    // pivot, 50 of them below, which moves the bottom from 380 to 430.
    EXPECT_EQ(CommandBounds(Built(), Built().commands()[0]), Rect(170, 430, 200, 100));
    image.rectTransform().SetPivot({0.5f, 0});
    // Moving the pivot to the bottom edge would shift the element, so the position drops by half
    // its height, 200 units, to keep the same square. All the spare height now lies above the
    // sprite.
    image.rectTransform().SetAnchoredPosition({0, -200});
    EXPECT_EQ(CommandBounds(Built(), Built().commands()[0]), Rect(170, 380, 200, 100));
    image.SetNativeSize();
    EXPECT_EQ(image.rectTransform().sizeDelta(), Vector2(100, 50));
}

TEST_F(DrawListTest, ConsecutiveGraphicsWithTheSameStateShareACommand) {
    for (int i = 0; i < 3; ++i) ui.ImageElement("Plain", {0, i * 50.0f}, {10, 10});
    auto texture = std::make_shared<Texture2D>(4, 4, "other");
    ui.ImageElement("Textured", {}, {10, 10}).SetSprite(Sprite::Create(texture));
    ui.ImageElement("PlainAgain", {}, {10, 10});
    const UiDrawList& list = Built();
    ASSERT_EQ(list.commands().size(), 3u);
    // Three quads of six indices each. The textured quad takes the next six, so the last command
    // starts at 24. It cannot join the first one, although their state matches, because that would
    // draw it before the textured quad.
    EXPECT_EQ(list.commands()[0].indexCount, 18u);
    EXPECT_EQ(list.commands()[1].texture.get(), texture.get());
    EXPECT_EQ(list.commands()[2].firstIndex, 24u);
}

TEST_F(DrawListTest, SiblingOrderIsDrawOrderAndInactiveObjectsAreSkipped) {
    Image& back = ui.ImageElement("Back", {}, {10, 10});
    back.SetColor(Color::red());
    Image& front = ui.ImageElement("Front", {}, {10, 10});
    front.SetColor(Color::blue());
    EXPECT_EQ(Built().vertices().front().color, Color::red());
    back.transform().SetAsLastSibling();
    EXPECT_EQ(Built().vertices().front().color, Color::blue());
    front.gameObject().SetActive(false);
    // Only the quad of the other image is left.
    EXPECT_EQ(Built().vertices().size(), 4u);
    back.SetEnabled(false);
    EXPECT_TRUE(Built().empty());
}

TEST_F(DrawListTest, MasksClipTheirSubtreeAndNestedMasksOverlap) {
    GameObject& outer = ui.Element("Outer", {}, {400, 400});
    outer.AddComponent<RectMask2D>();
    GameObject& inner = ui.Element("Inner", {200, 0}, {400, 400}, &outer);
    inner.AddComponent<RectMask2D>();
    ui.ImageElement("Content", {}, {1000, 1000}, &inner);
    ui.ImageElement("Outside", {}, {10, 10});
    const UiDrawList& list = Built();
    ASSERT_EQ(list.commands().size(), 2u);
    ASSERT_TRUE(list.commands()[0].clipped);
    // Outer covers x 170..370, inner 270..470: the overlap.
    EXPECT_EQ(list.commands()[0].clipRect, Rect(270, 380, 100, 200));
    // Outside sits next to the masked subtree, not in it, and shares Content's plain texture, so
    // the clip state alone splits the two commands.
    EXPECT_FALSE(list.commands()[1].clipped);
}

TEST_F(DrawListTest, NothingIsRebuiltWhileNothingUnderTheCanvasChanges) {
    Image& image = ui.ImageElement("Image", {}, {10, 10});
    GameObject& prop = GameObject::Create("Prop in the world");
    ui.world.Step();
    // The count is taken after the first frame has built the canvas, and later checks are relative
    // to it.
    uint64_t builds = ui.ui().batchCount();
    for (int i = 0; i < 5; ++i) {
        prop.transform().SetLocalPosition({static_cast<float>(i), 0, 0});
        ui.world.Step();
    }
    EXPECT_EQ(ui.ui().batchCount(), builds);

    image.SetColor(Color::green());
    ui.world.Step();
    EXPECT_EQ(ui.ui().batchCount(), builds + 1);
    // A Transform moved behind the UI's back (a tween) counts too.
    image.transform().SetLocalScale({2, 2, 1});
    ui.world.Step();
    EXPECT_EQ(ui.ui().batchCount(), builds + 2);
    // Ten units are 5 pixels, doubled by the local scale to 10 around the centre.
    EXPECT_EQ(CommandBounds(ui.canvas().drawList(), ui.canvas().drawList().commands()[0]), Rect(265, 475, 10, 10));
    // So does a plain container switched off.
    GameObject& holder = ui.Element("Holder", {}, {10, 10});
    image.transform().SetParent(&holder.transform(), false);
    // This frame absorbs the change of parent, so that switching off the holder, which has no
    // graphic of its own, is the only change the last frame can react to.
    ui.world.Step();
    holder.SetActive(false);
    ui.world.Step();
    EXPECT_TRUE(ui.canvas().drawList().empty());
}

} // namespace
