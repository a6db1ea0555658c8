#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "tests/game/phases/assembly/LinkPhaseFixture.h"

namespace linktest {
namespace {

using engine::LogLevel;
using linktest::PrintTo;
using engine::Vector3;

class ModelPartsContainerTest : public LinkPhaseFixture {
protected:
    static Vector3 Scaled(float percent) { return kHolderScale * (0.6f + 0.5f * percent); }
    static void ExpectScale(const LinkModelPart& part, Vector3 expected) {
        const Vector3 scale = part.transform().localScale();
        EXPECT_NEAR(scale.x, expected.x, 1e-4f);
        EXPECT_NEAR(scale.y, expected.y, 1e-4f);
        EXPECT_NEAR(scale.z, expected.z, 1e-4f);
    }
};

// Whatever lay on a pad before: the first child goes, later ones stay.
TEST_F(ModelPartsContainerTest, TheLayOutDestroysTheFirstChildOfEachSpot) {
    spotChildren = {{"placeholder", "keep"}, {"old"}, {}};
    StashToy();
    StartPhase();
    world.Step();
    const engine::Transform& first = *container->spots[0];
    ASSERT_EQ(first.childCount(), 2);
    EXPECT_EQ(first.GetChild(0)->gameObject().name(), "keep");
    EXPECT_EQ(first.GetChild(1), &toy.part(0).transform());
    ASSERT_EQ(container->spots[1]->childCount(), 1);
    EXPECT_EQ(container->spots[1]->GetChild(0), &toy.part(1).transform());
    EXPECT_EQ(container->spots[2]->childCount(), 1);
}

class ModelPartsContainerFrameTest : public ModelPartsContainerTest, public ::testing::WithParamInterface<FrameCase> {
protected:
    ModelPartsContainerFrameTest() { world.SetFrameTime(GetParam().frame); }
};

// A part off its pad keeps its scale until the lay-out settled 1 s after it began; then it grows
// with its distance from the pad, full at 1.5.
TEST_P(ModelPartsContainerFrameTest, PartsScaleByDistanceOnlyOnceTheLayOutSettled) {
    StashToy();
    StartPhase();
    world.Step();
    // The lay-out's own tweens stopped, so only the container moves the scale.
    for (int i = 0; i < toytest::Toy::kParts; ++i) engine::Tweens::Kill(toy.part(i).transform());
    const Vector3 pad = container->spots[0]->position();
    toy.part(0).transform().SetPosition(pad + Vector3(0, 1.5f, 0));
    const Vector3 frozen = toy.part(0).transform().localScale();
    const double took = StepUntil([&] { return container->isInitialized; });
    EXPECT_NEAR(took + GetParam().frame, 1, GetParam().frame + 1e-4);
    ExpectScale(toy.part(0), frozen);
    world.Step();
    ExpectScale(toy.part(0), Scaled(1));
    toy.part(0).transform().SetPosition(pad + Vector3(0.75f, 0, 0));
    world.Step();
    ExpectScale(toy.part(0), Scaled(0.5f));
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, ModelPartsContainerFrameTest,
                         kFrameCases,
                         CaseName());

// A part in its slot, or gliding into it, keeps the slot's scale.
TEST_F(ModelPartsContainerTest, PartsInAimAreNotScaled) {
    StashToy();
    StartPhase();
    Settle();
    ASSERT_TRUE(Release(toy, 0));
    ASSERT_FALSE(Release(toy, 2)) << "waits for part 1";
    world.StepSeconds(0.5);
    const Vector3 connected = toy.part(0).transform().localScale();
    const Vector3 waiting = toy.part(2).transform().localScale();
    world.StepSeconds(0.5);
    ExpectScale(toy.part(0), connected);
    ExpectScale(toy.part(2), waiting);
}

// More parts than pads: an error naming the toy, the extra part left where it was.
TEST_F(ModelPartsContainerTest, ExtraPartsAreNotLaidOut) {
    StashToy();
    engine::Transform* holder = toy.part(2).transform().parent();
    StartPhase({.spots = 2});
    EXPECT_TRUE(world.HasLog(LogLevel::Error, "the toy 'toy' has 3 parts for 2 spots"));
    EXPECT_EQ(container->linkParts.size(), 2u);
    EXPECT_EQ(toy.part(2).transform().parent(), holder);
    Settle();
    world.Step();
    EXPECT_EQ(toy.part(1).transform().parent(), container->spots[1].get());
}

} // namespace
} // namespace linktest
