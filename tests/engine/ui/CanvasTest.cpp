#include <gtest/gtest.h>

#include "engine/ui/CanvasScaler.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace engine;
using engine::uitest::UiTestScene;

namespace {

struct ScalerCase {
    Vector2 screen;
    float match;
    float expected;
};

TEST(CanvasScalerTest, ScaleWithScreenSizeBlendsWidthAndHeightInLogSpace) {
    engine::testing::World world;
    auto& scaler = GameObject::Create("Canvas").AddComponent<CanvasScaler>();
    scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1080, 1920});
    const ScalerCase cases[] = {
        {{540, 960}, 0.0f, 0.5f},
        {{540, 960}, 1.0f, 0.5f},
        {{1080, 960}, 0.0f, 1.0f},
        {{1080, 960}, 1.0f, 0.5f},
        // Twice the reference width and half its height meet in the middle at 1.
        {{2160, 960}, 0.5f, 1.0f},
        {{1080, 1920}, 0.3f, 1.0f},
    };
    for (const ScalerCase& c : cases) {
        scaler.SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(scaler.ScaleFactorFor(c.screen), c.expected, 1e-5f) << c.screen << " match " << c.match;
    }
    scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    scaler.SetScaleFactor(2);
    EXPECT_FLOAT_EQ(scaler.ScaleFactorFor({540, 960}), 2);
}

TEST(CanvasTest, MapsA540x960ScreenToTheReferenceResolution) {
    UiTestScene ui;
    ui.world.Step();
    RectTransform& root = ui.canvas().rectTransform();
    EXPECT_FLOAT_EQ(ui.canvas().scaleFactor(), 0.5f);
    EXPECT_EQ(root.rect().size(), Vector2(1080, 1920));
    // The canvas's corners are the screen's: UI world space is screen pixels.
    auto corners = root.worldCorners();
    EXPECT_EQ(Vector2(corners[0]), Vector2(0, 0));
    EXPECT_EQ(Vector2(corners[2]), Vector2(540, 960));

    // A full-size element's corners follow a resize of the screen at the next layout.
    GameObject& panel = ui.Element("Panel", {}, {});
    panel.GetComponent<RectTransform>()->FillParent();
    Screen::SetSize(1080, 1920);
    ui.world.Step();
    EXPECT_FLOAT_EQ(ui.canvas().scaleFactor(), 1.0f);
    EXPECT_EQ(Vector2(panel.GetComponent<RectTransform>()->worldCorners()[2]), Vector2(1080, 1920));
}

} // namespace
