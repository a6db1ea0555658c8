#include <gtest/gtest.h>

#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/GameStash.h"
#include "tests/game/phases/assembly/LinkPhaseFixture.h"

namespace linktest {
namespace {

using engine::LogLevel;
using linktest::PrintTo;
using engine::Vector3;

class PartLinkerTest : public LinkPhaseFixture {
protected:
    PartLinkerTest() {
        StashToy();
        StartPhase();
        Settle();
        linker->OnGrip.Add([this] { ++grips; });
        linker->OnUngrip.Add([this] { ++ungrips; });
        world.ClearLog();
    }

    // Pressed on the part's centre; true when the linker holds it.
    bool Grip(int i) {
        Down(PartCentre(i));
        world.Step();
        return linker->partInGrip.get() == &toy.part(i);
    }
    // The finger to where the drag target is `target`, for `seconds`.
    void DragTo(Vector3 target, double seconds) {
        Move(OnWall(target));
        world.StepSeconds(seconds);
    }
    static int Layer(const LinkModelPart& part) { return part.gameObject().layer(); }
    static int Choose() { return engine::Layers::NameToLayer("choose"); }

    int grips = 0;
    int ungrips = 0;
};

// The ray finds nothing on the grip mask, or finds something with no part within 0.3 of the hit.
TEST_F(PartLinkerTest, APressThatFindsNoPartGripsNothingAndItsReleaseOnlyResetsTheLayers) {
    engine::GameObject& decoy = engine::GameObject::Create("decoy");
    decoy.transform().SetPosition({0, 2.5f, 0});
    decoy.AddComponent<engine::BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
    decoy.SetLayer(Choose());
    struct Case {
        const char* name;
        Vector3 at;
    };
    for (const Case& c : {Case{"sky", {1, 3.5f, 0}}, Case{"decoy", {0, 2.5f, 0}}}) {
        SCOPED_TRACE(c.name);
        toy.part(1).IgnoreRaycast();
        const Vector3 before = toy.part(1).transform().position();
        const int picks = VoicesOf(pickClip);
        Down(c.at);
        world.Step();
        EXPECT_EQ(linker->partInGrip.get(), nullptr);
        EXPECT_EQ(grips, 0);
        EXPECT_EQ(VoicesOf(pickClip), picks);
        for (int i = 0; i < toytest::Toy::kParts; ++i) EXPECT_FALSE(toy.slot(i).IsHighlighting());
        Up(c.at);
        world.Step();
        EXPECT_EQ(ungrips, 0);
        EXPECT_EQ(VoicesOf(releaseClip), 0);
        EXPECT_EQ(Layer(toy.part(1)), Choose());
        EXPECT_EQ(toy.part(1).transform().position(), before);
    }
    EXPECT_NEAR(linker->lastTouch.z, -0.25f, 1e-3f) << "the decoy's hit is remembered";
}

// The level moves on from inside the linker's own events: ended on a grip, the phase hears no
// release; cleared on a release, it goes at the frame's end, the toy staying.
TEST_F(PartLinkerTest, AListenerMayEndOrClearThePhaseFromInsideTheLinkersEvents) {
    linker->OnGrip.Add([this] { phase->End(); });
    ASSERT_TRUE(Grip(0));
    EXPECT_FALSE(linker->gameObject().activeInHierarchy());
    Up(PartCentre(0));
    world.Step();
    EXPECT_EQ(ungrips, 0);
    EXPECT_EQ(VoicesOf(releaseClip), 0);
}

TEST_F(PartLinkerTest, AReleaseListenerMayClearThePhase) {
    linker->OnUngrip.Add([this] { phase->Clear(); });
    ASSERT_TRUE(Grip(0));
    DragTo({0, -0.5f, 0}, 0.2);
    Up(OnWall({0, -0.5f, 0}));
    world.Step();
    EXPECT_EQ(ungrips, 1);
    // The loose parts lay on the phase's pads and went with it.
    EXPECT_EQ(phase.get(), nullptr);
    world.StepSeconds(0.4);
    EXPECT_TRUE(GameStash::linkModel);
}

enum class Hold { Loose, Connected, Waiting };
struct InAimCase {
    const char* name;
    Hold state;
    int pressed;
    int beside;
};

class PartLinkerInAimTest : public PartLinkerTest, public ::testing::WithParamInterface<InAimCase> {};

// A part in its slot, or waiting at its socket, keeps a loose part beside it from being taken;
// the loose case shows the same press takes the nearest part otherwise.
TEST_P(PartLinkerInAimTest, ANearestPartInAimBlocksTheGripEvenWithALoosePartInTheSphere) {
    const InAimCase& c = GetParam();
    if (c.state == Hold::Connected) {
        ASSERT_TRUE(Release(toy, c.pressed));
    }
    if (c.state == Hold::Waiting) {
        ASSERT_FALSE(Release(toy, c.pressed));
    }
    world.StepSeconds(0.3);
    const Vector3 centre = PartCentre(c.pressed);
    toy.part(c.beside).transform().SetPosition(centre + Vector3(0.35f, 0, 0));
    EXPECT_EQ(Grip(c.pressed), c.state == Hold::Loose);
    if (c.state != Hold::Loose) {
        EXPECT_EQ(linker->partInGrip.get(), nullptr);
        EXPECT_EQ(grips, 0);
        EXPECT_FALSE(toy.slot(c.beside).IsHighlighting());
    }
}

INSTANTIATE_TEST_SUITE_P(States, PartLinkerInAimTest,
                         ::testing::Values(InAimCase{"loose", Hold::Loose, 0, 1},
                                           InAimCase{"connected", Hold::Connected, 0, 1},
                                           InAimCase{"waiting", Hold::Waiting, 1, 2}),
                         CaseName());

// A grip shows and pulses the slot, turns the part and lets the drag ray through every loose part.
TEST_F(PartLinkerTest, AGripShowsTheSlotAndPutsTheLoosePartsOutOfTheRays) {
    toy.slot(0).Hide();
    ASSERT_TRUE(Grip(0));
    EXPECT_EQ(grips, 1);
    EXPECT_FALSE(toy.slot(0).IsHided());
    EXPECT_TRUE(toy.slot(0).IsHighlighting());
    EXPECT_EQ(linker->partInGripProjection.get(), &toy.slot(0));
    EXPECT_EQ(linker->activeLinkPair.linkPart.get(), &toy.part(0));
    for (int i = 0; i < toytest::Toy::kParts; ++i)
        EXPECT_EQ(Layer(toy.part(i)), engine::Layers::IgnoreRaycast) << "part " << i;
    world.StepSeconds(0.5);
    EXPECT_LT(engine::Quaternion::Angle(toy.part(0).transform().rotation(), toy.slot(0).transform().rotation()), 0.5f);
}

class PartLinkerFrameTest : public PartLinkerTest, public ::testing::WithParamInterface<FrameCase> {
protected:
    PartLinkerFrameTest() { world.SetFrameTime(GetParam().frame); }
};

// The part itself lies in the magnet sphere; the finger, 0.7 from the slot, does not.
TEST_P(PartLinkerFrameTest, AFingerOutsideTheMagnetSphereNeverAims) {
    ASSERT_TRUE(Grip(0));
    toy.part(0).transform().SetPosition(SlotAt(0));
    Move(OnWall(SlotAt(0) + Vector3(0.7f, 0, 0)));
    for (double t = 0; t < 1; t += GetParam().frame) {
        world.Step();
        ASSERT_FALSE(toy.part(0).IsInAim()) << "at " << t;
        ASSERT_FALSE(toy.slot(0).IsHided());
    }
    EXPECT_NEAR(Vector3::Distance(PartCentre(0), SlotAt(0) + Vector3(0.7f, 0, 0)), 0, 0.05f) << "it followed the finger";
}

// The finger onto the slot: the part follows until it is close, glides in and the slot hides;
// the finger away: "unAim", the slot back and pulsing, and the part following again.
TEST_P(PartLinkerFrameTest, LeavingTheAimShowsTheSlotAgainAndTheFingerLeadsAgain) {
    ASSERT_TRUE(Grip(0));
    Move(OnWall(SlotAt(0)));
    ASSERT_GE(StepUntil([&] { return toy.part(0).IsInAim(); }), 0);
    ASSERT_TRUE(toy.part(0).IsInAim());
    world.StepSeconds(0.25);
    EXPECT_TRUE(toy.slot(0).IsHided()) << "hidden once the part glided in";
    EXPECT_EQ(world.CountLog(LogLevel::Info, "unAim"), 0);

    const Vector3 away = SlotAt(0) + Vector3(0, -1.5f, 0);
    Move(OnWall(away));
    world.Step();
    EXPECT_EQ(world.CountLog(LogLevel::Info, "unAim"), 1);
    EXPECT_FALSE(toy.part(0).IsInAim());
    EXPECT_FALSE(toy.slot(0).IsHided());
    EXPECT_TRUE(toy.slot(0).IsHighlighting());
    EXPECT_EQ(linker->partInGrip.get(), &toy.part(0));
    world.StepSeconds(1);
    EXPECT_NEAR(Vector3::Distance(PartCentre(0), away), 0, 0.05f);
    EXPECT_EQ(world.CountLog(LogLevel::Info, "unAim"), 1) << "logged once, as it left";
}

// Released in its slot: connected, counted as installed, left in place, the slot calm.
TEST_P(PartLinkerFrameTest, AReleaseInTheSlotInstallsThePart) {
    ASSERT_TRUE(Grip(0));
    Move(OnWall(SlotAt(0)));
    StepUntil([&] { return toy.part(0).IsInAim(); });
    Up(OnWall(SlotAt(0)));
    world.Step();
    EXPECT_TRUE(toy.part(0).IsConnected());
    ASSERT_EQ(toy.model->installedParts.size(), 1u);
    EXPECT_EQ(toy.model->installedParts[0].get(), &toy.part(0));
    EXPECT_EQ(ungrips, 1);
    EXPECT_FALSE(toy.slot(0).IsHighlighting());
    EXPECT_EQ(linker->partInGrip.get(), nullptr);
    EXPECT_EQ(Layer(toy.part(1)), Choose()) << "loose parts back on the grip layer";
    world.StepSeconds(0.5);
    EXPECT_NEAR(Vector3::Distance(PartCentre(0), SlotAt(0)), 0, 1e-3f);
}

// Released away from every slot: back on its spot in 0.3 s, whatever the frame time.
TEST_P(PartLinkerFrameTest, AReleaseOutOfRangeReturnsThePartToItsSpotIn03Seconds) {
    ASSERT_TRUE(Grip(0));
    DragTo({0, -0.5f, 0}, 0.5);
    Up(OnWall({0, -0.5f, 0}));
    world.Step();
    EXPECT_FALSE(toy.part(0).IsConnected());
    EXPECT_TRUE(toy.model->installedParts.empty());
    EXPECT_EQ(toy.part(0).transform().parent(), container->spots[0].get());
    const double took = StepUntil([&] { return toy.part(0).transform().localPosition().magnitude() < 1e-4f; });
    EXPECT_NEAR(took, 0.3 - GetParam().frame, GetParam().frame + 1e-4);
    EXPECT_EQ(ungrips, 1);
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, PartLinkerFrameTest,
                         kFrameCases,
                         CaseName());

} // namespace
} // namespace linktest
