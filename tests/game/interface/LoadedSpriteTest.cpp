/*
 * Checks how a sprite that loads asynchronously ends up on an image, using a fake asset loader
 * that moves only when the test steps it. A test calls Show with a reference, runs frames through
 * Step or StepUntil, and reads the image's sprite back by name. The held asset stays unfinished
 * until Finish names it, which leaves room to put a newer request or a destroyed object between a
 * request and its end.
 */
#include "game/interface/LoadedSprite.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "tests/game/support/FakeAssets.h"
#include "tests/game/support/GameTest.h"

namespace {

using Mode = gametest::FakeAssets::Mode;
using Kind = gametest::FakeAssets::Kind;

// "open" and "closed" load as soon as the loader gets to them; "slow" waits for the test;
// "broken" fails.
class LoadedSpriteTest : public gametest::GameTest {
protected:
    LoadedSpriteTest() {
        fakes.Add("open", Mode::Finishes, Kind::Sprite);
        fakes.Add("closed", Mode::Finishes, Kind::Sprite);
        fakes.Add("slow", Mode::Held, Kind::Sprite);
        fakes.Add("broken", Mode::Fails, Kind::Sprite);
        image = &engine::GameObject::Create("Picture").AddComponent<engine::Image>();
    }

    engine::AssetReferenceT<engine::Sprite> Sprite(const std::string& name) const {
        return engine::AssetReferenceT<engine::Sprite>(fakes.Guid(name));
    }
    // "none" stands for an image without a sprite, so no fake asset may carry that name.
    std::string Shown() const { return image->sprite() ? image->sprite()->name() : "none"; }

    // Members are destroyed in reverse order, so loaded goes away before the fake loader its
    // requests run on.
    gametest::FakeAssets fakes{world};
    engine::Image* image = nullptr;
    LoadedSprite loaded;
};

TEST_F(LoadedSpriteTest, TheImageChangesOnlyOnceTheSpriteHasLoaded) {
    loaded.Show(*image, Sprite("slow"));
    EXPECT_EQ(Shown(), "none");
    fakes.Step(3);
    EXPECT_EQ(Shown(), "none");
    fakes.Finish("slow");
    fakes.Step();
    EXPECT_EQ(Shown(), "slow");

    // Shown again, the same sprite comes from the cache rather than the loader.
    loaded.Show(*image, Sprite("slow"));
    fakes.Step();
    EXPECT_EQ(Shown(), "slow");
    EXPECT_EQ(fakes.Loads("slow"), 1);
}

TEST_F(LoadedSpriteTest, ANewerRequestWinsOverOneStillOnItsWay) {
    // "open" cached, so that it completes while "slow" is still on its way.
    const auto open = Sprite("open").LoadAssetAsync();
    ASSERT_TRUE(fakes.StepUntil([&] { return open.IsDone(); }));
    loaded.Show(*image, Sprite("slow"));
    loaded.Show(*image, Sprite("open"));
    fakes.Step();
    EXPECT_EQ(Shown(), "open");
    // The overtaken load ends only now; the two frames give its completion time to arrive, and it
    // must not replace "open".
    fakes.Finish("slow");
    fakes.Step(2);
    EXPECT_EQ(Shown(), "open");
}

TEST_F(LoadedSpriteTest, AnUnsetReferenceClearsAtOnceAndAFailureWhenItFails) {
    loaded.Show(*image, Sprite("closed"));
    ASSERT_TRUE(fakes.StepUntil([&] { return Shown() == "closed"; }));
    // An empty reference has nothing to wait for, so the check follows without a frame in between.
    loaded.Show(*image, {});
    EXPECT_EQ(Shown(), "none");

    loaded.Show(*image, Sprite("closed"));
    ASSERT_TRUE(fakes.StepUntil([&] { return Shown() == "closed"; }));
    loaded.Show(*image, Sprite("broken"));
    // The old sprite stays up while the broken one is loading; the image is cleared by the
    // failure, not by the request.
    EXPECT_EQ(Shown(), "closed");
    EXPECT_TRUE(fakes.StepUntil([&] { return Shown() == "none"; }));
    EXPECT_NE(Errors(), "");
}

TEST_F(LoadedSpriteTest, AnImageDestroyedBeforeTheLoadIsLeftAlone) {
    loaded.Show(*image, Sprite("slow"));
    engine::Destroy(image->gameObject());
    // This frame runs before Finish, so the load ends well after the destroy request and finds its
    // target gone.
    fakes.Step();
    fakes.Finish("slow");
    fakes.Step(2);
    EXPECT_EQ(engine::FindObjectOfType<engine::Image>(), nullptr);
}

} // namespace
