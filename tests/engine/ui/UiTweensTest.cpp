/*
 * Runs tweens on canvas groups and images by stepping the scene's time, checking values midway and
 * at the end, and that a tween ends with its target.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace engine;
using engine::uitest::UiTestScene;

namespace {

TEST(UiTweensTest, AScreenFadesItsGroupInOverAThirdOfASecond) {
    UiTestScene ui;
    CanvasGroup& group = ui.Element("Screen", {}, {100, 100}).AddComponent<CanvasGroup>();
    group.SetAlpha(0);
    bool done = false;
    UiTweens::Fade(group, 1, 0.3f).SetEase(Ease::Linear).OnComplete([&] { done = true; });
    // Half of 0.3 seconds gives half the alpha with a linear ease. The tolerance of 0.06 allows
    // for 0.018 seconds of stepping.
    ui.world.StepSeconds(0.15);
    EXPECT_NEAR(group.alpha(), 0.5f, 0.06f);
    EXPECT_FALSE(done);
    ui.world.StepSeconds(0.15);
    EXPECT_FLOAT_EQ(group.alpha(), 1);
    EXPECT_TRUE(done);
}

TEST(UiTweensTest, GraphicColourAlphaAndFillTween) {
    UiTestScene ui;
    Image& image = ui.ImageElement("Ring", {}, {100, 100});
    image.SetType(Image::Type::Filled);
    image.SetFillAmount(0);
    // Longer than the colour tween, so after 0.5 seconds it must still be under way.
    UiTweens::FillAmount(image, 1, 1.1f);
    UiTweens::Color(image, Color(0, 0, 1, 1), 0.5f);
    ui.world.StepSeconds(0.5);
    EXPECT_EQ(image.color(), Color(0, 0, 1, 1));
    EXPECT_GT(image.fillAmount(), 0);
    EXPECT_LT(image.fillAmount(), 1);
    UiTweens::FadeGraphic(image, 0.25f, 0.2f);
    ui.world.StepSeconds(1);
    // Only the alpha has moved; the blue of the earlier tween stays.
    EXPECT_EQ(image.color(), Color(0, 0, 1, 0.25f));
    EXPECT_FLOAT_EQ(image.fillAmount(), 1);
}

TEST(UiTweensTest, ATweenDiesQuietlyWithItsTarget) {
    UiTestScene ui;
    GameObject& screen = ui.Element("Screen", {}, {100, 100});
    CanvasGroup& group = screen.AddComponent<CanvasGroup>();
    Tween fade = UiTweens::Fade(group, 0, 1);
    ui.world.Step(2);
    Destroy(screen);
    ui.world.Step(2);
    // The handle outlives the target and can still be asked.
    EXPECT_FALSE(fade.IsActive());
}

} // namespace
