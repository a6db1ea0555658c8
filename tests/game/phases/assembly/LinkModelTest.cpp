/*
 * Tests toys built from a chain of three parts: part 0 is the root, part 1 hangs on it and part 2
 * on part 1. A released part either installs into its slot or, while its parent is not placed,
 * waits at the parent's socket and snaps in when the parent arrives. Each landing raises a static
 * event that enabled toys listen to, and a toy whose own parts are all connected reports
 * completion. Reports stamps both events with game time so tests can measure them. Timing tests
 * run at three frame rates; the others cover ranges, looks, broken templates and handlers that
 * remove the toy.
 */
#include "game/phases/assembly/LinkModel.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"
#include "game/qvtoon/QvToonMaterial.h"
#include "tests/game/phases/assembly/ToyFixture.h"

namespace toytest {
namespace {

using Dorvik::UltimateQvToon::QvToonMaterial;
using engine::LogLevel;
using engine::Vector3;

constexpr float kEps = 1e-4f;

bool Near(Vector3 a, Vector3 b, float eps = kEps) { return Vector3::Distance(a, b) <= eps; }
// Compares the colour channels only; alpha is left out.
bool Near(engine::Color a, engine::Color b, float eps = 0.01f) {
    return std::abs(a.r - b.r) <= eps && std::abs(a.g - b.g) <= eps && std::abs(a.b - b.b) <= eps;
}
bool Near(engine::Quaternion a, engine::Quaternion b) {
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped: (0,0,0,1) against (0,0,0,-1) gives -1, which counts as equal.
    return std::abs(std::abs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w) - 1) < 1e-4f;
}
int ChooseLayer() { return engine::Layers::NameToLayer("choose"); }

// Records when parts connect and when each toy reports, in game time.
class Reports {
public:
    // `counts` gets its size before a handler is added, because the handlers index into it by the
    // toy's place in `toys`.
    explicit Reports(const std::vector<const Toy*>& toys) : counts(toys.size()) {
        connectedToken = LinkModelPart::OnConnected.Add([this] { connected.push_back(engine::Time::timeAsDouble()); });
        for (size_t i = 0; i < toys.size(); ++i) {
            LinkModel* model = toys[i]->model;
            tokens.push_back(model->OnComplete.Add(
                [this, i] {
                    ++counts[i];
                    completed.push_back(engine::Time::timeAsDouble());
                },
                model));
        }
    }
    // OnConnected is static and outlives the test, so the handler that captured this object must
    // be taken off. The OnComplete handlers stay on their toys, which therefore must not be
    // stepped on to completion after this object is gone.
    ~Reports() { LinkModelPart::OnConnected.Remove(connectedToken); }
    // The handlers hold this object's address, so a copy would receive nothing and its destructor
    // would remove the same token again.
    Reports(const Reports&) = delete;
    Reports& operator=(const Reports&) = delete;

    std::vector<double> connected;
    std::vector<double> completed;
    std::vector<int> counts;

private:
    engine::EventToken connectedToken;
    std::vector<engine::EventToken> tokens;
};

// The installs and snaps, at every frame time the game may run at.
class ToyTimingTest : public ToyFixture, public ::testing::WithParamInterface<double> {
protected:
    // The frame time is set before a toy is built or a frame is stepped, so the whole test runs at
    // one rate.
    ToyTimingTest() { world.SetFrameTime(GetParam()); }
    double frame() const { return GetParam(); }
    // Within one frame after `expected`, as a tween finishes in the first frame past its end.
    void ExpectAfter(double elapsed, double expected, const char* what) const {
        // For 0.2 s at 0.1 s frames, results from 0.2 to just under 0.3 s pass. The 1e-5 takes up
        // rounding in the summed frame times.
        EXPECT_GE(elapsed, expected - 1e-5) << what;
        EXPECT_LT(elapsed, expected + frame() + 1e-5) << what;
    }
};

TEST_P(ToyTimingTest, APartReleasedAtTheMagnetsEdgeInstallsAndConnectsWhenTheInstallEnds) {
    Toy toy = BuildToy();
    world.Step();
    Reports reports({&toy});
    const int hapticsBefore = Haptics();
    const double releasedAt = engine::Time::timeAsDouble();
    const Vector3 releasedFrom = SlotCentre(toy, 0) + Vector3(0, 0.5f, 0);

    ASSERT_TRUE(Release(toy, 0, {0, 0.5f, 0})) << "exactly the magnet radius away counts as inside";

    // These checks run before a frame is stepped: the part already belongs to its slot and counts
    // as connected, while the slot stays visible until the part lands.
    EXPECT_TRUE(toy.part(0).IsInAim());
    EXPECT_TRUE(toy.part(0).IsConnected()) << "marked when the install starts";
    EXPECT_EQ(Haptics(), hapticsBefore + 1);
    ASSERT_EQ(connectFxMade, 1);
    // The effect has no parent, so it stays at the release point instead of travelling into the
    // slot with the part.
    EXPECT_EQ(lastConnectFx->transform().parent(), nullptr);
    EXPECT_TRUE(Near(lastConnectFx->transform().position(), releasedFrom));
    EXPECT_FALSE(toy.slot(0).IsHided());
    EXPECT_EQ(toy.part(0).transform().parent(), &toy.slot(0).transform());

    StepUntil([&] { return !reports.connected.empty(); });
    ASSERT_EQ(reports.connected.size(), 1u);
    ExpectAfter(reports.connected[0] - releasedAt, 0.2, "OnConnected at the end of the install");
    EXPECT_TRUE(toy.slot(0).IsHided());
    EXPECT_FALSE(toy.slot(0).Renderer()->enabled());
    EXPECT_TRUE(Near(toy.part(0).transform().localPosition(), Vector3::zero()));
    EXPECT_TRUE(Near(toy.part(0).transform().localScale(), Vector3::one()));
    EXPECT_TRUE(Near(toy.part(0).transform().localRotation(), engine::Quaternion::identity()));
    EXPECT_TRUE(Triggered(toy, "shake"));
    // One of three parts is connected, so the toy shakes but is not complete.
    EXPECT_FALSE(Triggered(toy, "complete"));
    EXPECT_EQ(Haptics(), hapticsBefore + 1) << "one haptic per install";
}

TEST_P(ToyTimingTest, ChildrenWaitAtTheirParentsSocketsAndSnapInWhenTheParentArrives) {
    Toy toy = BuildToy();
    world.Step();
    Reports reports({&toy});

    bool released = true;
    // Release returns whether the part connected. Part 2 has no placed parent, so it gets the
    // "place" sound and goes to wait.
    EXPECT_EQ(PlayedBy([&] { released = Release(toy, 2); }), "place");
    EXPECT_FALSE(released);
    EXPECT_TRUE(toy.part(2).IsInAim());
    EXPECT_FALSE(toy.part(2).IsConnected());

    const double waitedFor = StepUntil([&] { return toy.slot(2).IsHided(); });
    ExpectAfter(waitedFor, 0.2, "the waiting part reaches its socket");
    EXPECT_FALSE(toy.part(2).IsConnected());
    EXPECT_TRUE(reports.connected.empty());
    EXPECT_EQ(toy.part(2).transform().parent(), &toy.slot(2).transform());
    // The waiting part is a child of its own slot, yet its local pose is that of the socket's aim
    // and not zero; zero is reached only when it is installed.
    EXPECT_TRUE(Near(toy.part(2).transform().localPosition(), toy.aims[1]->localPosition()));
    EXPECT_TRUE(Near(toy.part(2).transform().localRotation(), toy.aims[1]->localRotation()));

    // Part 1 waits too; its arrival at part 0's socket places it, so part 2 snaps in.
    EXPECT_FALSE(Release(toy, 1));
    // Part 1 only reaches a waiting place here, and that is enough for part 2 to connect. Being
    // placed and being connected are separate states.
    const double parentArrived = StepUntil([&] { return toy.part(2).IsConnected(); });
    ExpectAfter(parentArrived, 0.2, "a parent arriving at its own socket counts as placed");
    EXPECT_FALSE(toy.part(1).IsConnected());
    const double snapStart = engine::Time::timeAsDouble();
    StepUntil([&] { return !reports.connected.empty(); });
    ExpectAfter(reports.connected.at(0) - snapStart, 0.075, "the snap takes 0.075 s");
    EXPECT_TRUE(reports.completed.empty());

    const double rootReleased = engine::Time::timeAsDouble();
    EXPECT_TRUE(Release(toy, 0));
    // Parts are marked connected when their move starts. When the root lands at 0.2 s, part 1 is
    // already marked and snapping, so the toy is complete and reports; part 1's own landing 0.075
    // s later reports again.
    StepUntil([&] { return reports.completed.size() >= 2; });
    ASSERT_EQ(reports.completed.size(), 2u) << "the last install and the child it snapped both report";
    ExpectAfter(reports.completed[0] - rootReleased, 0.2, "first report when the root's install ends");
    ExpectAfter(reports.completed[1] - reports.completed[0], 0.075, "second report when the snapped child lands");
    EXPECT_TRUE(toy.part(1).IsConnected());
    EXPECT_TRUE(Triggered(toy, "complete"));
    // Waits well past the last landing to show that no third report follows.
    world.StepSeconds(0.5);
    EXPECT_EQ(reports.completed.size(), 2u);
}

TEST_P(ToyTimingTest, AChildReleasedWhileItsParentWaitsConnectsAtOnce) {
    Toy toy = BuildToy();
    world.Step();
    EXPECT_FALSE(Release(toy, 1));
    // No frame is stepped between the two releases, so part 1 counts as placed from its release
    // on, even before it has reached the socket.
    EXPECT_TRUE(Release(toy, 2)) << "a waiting parent counts as placed";
    EXPECT_TRUE(toy.part(2).IsConnected());
    world.StepSeconds(0.2 + frame());
    EXPECT_TRUE(toy.slot(2).IsHided());
    EXPECT_FALSE(toy.part(1).IsConnected()) << "the parent still waits for its own parent";
}

TEST_P(ToyTimingTest, LayingOutTakesOneSecondInSineAndMakesThePartPickableAtItsEnd) {
    Toy toy = BuildToy();
    engine::GameObject& spot = engine::GameObject::Create("spot");
    spot.transform().SetPosition({5, -5, 0});
    world.Step();
    LinkModelPart& part = toy.part(0);
    const engine::Quaternion startRotation = part.transform().rotation();
    // Taken in the spot's space before the part is moved under it, because from then on the local
    // position shrinks towards zero and the starting distance is lost.
    const Vector3 startLocal = spot.transform().InverseTransformPoint(part.transform().position());

    const double start = engine::Time::timeAsDouble();
    part.SetupTransform(spot.transform(), false);
    EXPECT_EQ(part.transform().parent(), &spot.transform());
    world.StepSeconds(0.5);
    // InSine leaves cos(t * pi / 2) of the way still to go.
    const double elapsed = engine::Time::timeAsDouble() - start;
    // At half a second cos(pi / 4) leaves about 0.71 of the way. The measured time is used because
    // the step may not end at exactly 0.5 s.
    const float left = static_cast<float>(std::cos(elapsed * 3.14159265358979 / 2));
    EXPECT_NEAR(part.transform().localPosition().magnitude() / startLocal.magnitude(), left, 0.01f);
    EXPECT_NE(part.gameObject().layer(), ChooseLayer());
    world.StepSeconds(0.5 + frame());
    EXPECT_EQ(part.gameObject().layer(), ChooseLayer());
    EXPECT_TRUE(Near(part.transform().localPosition(), Vector3::zero()));
    EXPECT_TRUE(Near(part.transform().localScale(), kHolderScale * 0.6f));
    // The turn is multiplied on the right, so it is about the part's own x axis and not the
    // world's.
    EXPECT_TRUE(Near(part.transform().rotation(), startRotation * engine::Quaternion::Euler(-90, 0, 0)));
    // A start close to the spot would make the ratio above meaningless, so the distance is checked
    // too.
    EXPECT_GT(startLocal.magnitude(), 1.0f);
}

TEST_P(ToyTimingTest, AHeldPartFollowsTheFingerBySeventeenFramesWorthAndTurnsInHalfASecond) {
    Toy toy = BuildToy();
    world.Step();
    LinkModelPart& part = toy.part(0);
    const Vector3 from = part.transform().position();
    const Vector3 finger = from + Vector3(0, 0, 4);
    part.UpdateGripPosition(finger);
    // At 60 frames a second one update covers 17/60, about 0.28 of the way, or 1.13 of the 4
    // units. At 0.1 s frames 1.7 is cut to 1, so the part lands on the finger and does not
    // overshoot.
    const float share = std::min(1.0f, static_cast<float>(frame()) * 17);
    EXPECT_TRUE(Near(part.transform().position(), Vector3::Lerp(from, finger, share)));

    const engine::Quaternion turned = engine::Quaternion::Euler(0, 90, 0);
    part.UpdateRotation(turned);
    world.StepSeconds(0.25);
    EXPECT_FALSE(Near(part.transform().rotation(), turned));
    world.StepSeconds(0.25 + frame());
    EXPECT_TRUE(Near(part.transform().rotation(), turned));
}

TEST_P(ToyTimingTest, AnUnaimedPartGoesBackToItsSpotInAThirdOfASecond) {
    Toy toy = BuildToy();
    engine::GameObject& spot = engine::GameObject::Create("spot");
    spot.transform().SetPosition({5, -5, 0});
    world.Step();
    LinkModelPart& part = toy.part(0);
    const engine::Quaternion before = part.transform().rotation();
    const Vector3 scaleBefore = part.transform().lossyScale();
    part.SetupTransform(spot.transform(), true);
    const engine::Quaternion laid = part.transform().rotation();
    EXPECT_TRUE(Near(laid, before * engine::Quaternion::Euler(-90, 0, 0))) << "turned about its own axes";
    EXPECT_TRUE(Near(part.transform().lossyScale(), scaleBefore)) << "an immediate lay-out keeps the scale";
    EXPECT_EQ(part.gameObject().layer(), ChooseLayer()) << "laid at once, pickable at once";
    EXPECT_TRUE(Near(part.transform().localPosition(), Vector3::zero()));

    // A held part is moved to the layer that raycasts ignore and gets the "choose" layer back on
    // release.
    part.Grip();
    EXPECT_TRUE(part.IsInGrip());
    EXPECT_EQ(part.gameObject().layer(), engine::Layers::IgnoreRaycast);
    // Turns the part away from its laid rotation, so the return at the end has a rotation to undo
    // as well as a position.
    part.UpdateRotation(engine::Quaternion::Euler(0, 90, 0));
    part.InstallToAim(0.2f);
    world.StepSeconds(0.1);
    EXPECT_TRUE(part.IsInAim());
    // Cuts the 0.2 s move halfway. The 0.3 s that follow are longer than the 0.1 s left, so a move
    // still running would have hidden the slot by then.
    part.UnAim();
    EXPECT_FALSE(part.IsInAim());
    EXPECT_EQ(part.transform().parent(), &spot.transform());
    world.StepSeconds(0.3);
    EXPECT_FALSE(toy.slot(0).IsHided()) << "an aim cut short never hides the slot";

    part.UnGrip();
    EXPECT_FALSE(part.IsInGrip());
    EXPECT_EQ(part.gameObject().layer(), ChooseLayer());
    part.ReturnToLocalZeroPosition();
    // The return takes 0.3 s, with one frame more for the tween to finish. It must restore both
    // the zero position and the rotation recorded right after laying out.
    world.StepSeconds(0.3 + frame());
    EXPECT_TRUE(Near(part.transform().localPosition(), Vector3::zero()));
    EXPECT_TRUE(Near(part.transform().rotation(), laid));
}

// The 0.1 s frame is longer than the 0.075 s snap, so that run covers a tween that begins and ends
// within a single frame.
INSTANTIATE_TEST_SUITE_P(FrameTimes, ToyTimingTest, ::testing::Values(1.0 / 60.0, 1.0 / 30.0, 0.1),
                         [](const ::testing::TestParamInfo<double>& info) {
                             // Rounding keeps the name right when 1 / (1.0 / 60) falls just short
                             // of 60, which a plain cast would cut to 59. The names contain only
                             // letters and digits, as gtest requires.
                             return "Frame" + std::to_string(static_cast<int>(std::lround(1.0 / info.param))) + "Hz";
                         });

using ToyTest = ToyFixture;

TEST_F(ToyTest, AReleaseOutsideTheMagnetChangesNothing) {
    Toy toy = BuildToy();
    world.Step();
    Reports reports({&toy});
    const int hapticsBefore = Haptics();
    // The radius is 0.5. The first offset is just past it; the second is about 0.509 long though
    // each axis is below 0.5, which rules out a per-axis test; the third shows that depth counts.
    for (const Vector3 offset : {Vector3(0, 0.501f, 0), Vector3(-0.36f, 0, 0.36f), Vector3(0, 0, -3)}) {
        EXPECT_FALSE(Release(toy, 0, offset));
        EXPECT_FALSE(toy.part(0).IsInAim());
        EXPECT_FALSE(toy.part(0).IsConnected());
    }
    world.StepSeconds(0.5);
    EXPECT_EQ(Haptics(), hapticsBefore);
    EXPECT_EQ(connectFxMade, 0);
    EXPECT_TRUE(reports.connected.empty());
    EXPECT_NE(toy.part(0).transform().parent(), &toy.slot(0).transform());
}

// The slot's renderer sits one unit off its transform, so bounds centre and position differ.
TEST_F(ToyTest, MagnetTestsMeasureFromBoundsCentresOnlyForParts) {
    Toy toy = BuildToy();
    LinkModelPartProjection& slot = toy.slot(0);
    LinkModelPart& part = toy.part(0);
    // Works on a copy, because `cube` is shared and shifting its vertices would move the bounds of
    // whatever else draws it.
    auto shifted = std::make_shared<engine::Mesh>(*cube);
    std::vector<Vector3> vertices;
    // Spans x from 0.75 to 1.25 and y and z from -0.25 to 0.25, which puts the bounds centre at
    // (1, 0, 0) in the slot's own space.
    for (float x : {0.75f, 1.25f})
        for (float y : {-0.25f, 0.25f})
            for (float z : {-0.25f, 0.25f}) vertices.emplace_back(x, y, z);
    shifted->SetVertices(vertices);
    slot.GetComponent<engine::MeshFilter>()->SetSharedMesh(shifted);
    const Vector3 position = slot.transform().position();
    const Vector3 centre = slot.Renderer()->bounds().center;
    ASSERT_TRUE(Near(centre, position + Vector3(1, 0, 0)));

    struct Case {
        const char* name;
        bool rendererCenter;
        Vector3 partBoundsAt;
        Vector3 offset;
        bool inRange;
    };
    // Position and bounds centre are one unit apart and the radius is 0.5, so no point lies within
    // range of both. The 0.7 offset in the third row would be out of range if the offset were
    // ignored.
    const Case cases[] = {
        {"bounds: part on the slot's bounds centre", true, centre, {}, true},
        {"bounds: part on the slot's position", true, position, {}, false},
        {"bounds: offset moves the centre", true, centre + Vector3(0, 0.7f, 0), {0, 0.7f, 0}, true},
        {"position: part on the slot's position", false, position, {}, true},
        {"position: part on the bounds centre", false, centre, {}, false},
        {"position: boundary counts", false, position + Vector3(0, 0, 0.5f), {}, true},
    };
    for (const Case& c : cases) {
        slot.rendererCenter = c.rendererCenter;
        slot.magniteOffset = c.offset;
        part.transform().SetPosition(c.partBoundsAt);
        EXPECT_EQ(slot.IsPartInMagniteRange(part), c.inRange) << c.name;
        // The turn sphere has its own offset field but must follow the same rule, so every row is
        // run through both.
        slot.rotateCenterOffset = c.offset;
        EXPECT_EQ(slot.IsPartInRotateRange(part), c.inRange) << c.name << " (turn sphere)";
    }
    for (bool rendererCenter : {true, false}) {
        slot.rendererCenter = rendererCenter;
        slot.magniteOffset = {};
        EXPECT_TRUE(slot.IsPointInMagniteRange(position + Vector3(0.5f, 0, 0))) << "the point test uses the position";
        EXPECT_FALSE(slot.IsPointInMagniteRange(centre)) << "never the bounds centre";
    }
}

TEST_F(ToyTest, EveryEnabledToyShakesOnAnyConnectionAndOnlyACompleteToyReports) {
    Toy first = BuildToy("first");
    Toy second = BuildToy("second", {0, 10, 0});
    Toy switchedOff = BuildToy("switched off", {0, -10, 0});
    // A disabled toy must not hear the static connection event, although its parts remain in the
    // scene.
    switchedOff.model->SetEnabled(false);
    world.Step();
    Reports reports({&first, &second, &switchedOff});

    for (int i = 0; i < Toy::kParts; ++i) {
        // Triggers stay set until they are reset, so without this a shake left from an earlier
        // part would pass for a new one.
        for (const Toy* toy : {&first, &second, &switchedOff}) toy->animator->ResetTrigger("shake");
        // Parts go in from the root down, so each finds its parent connected and installs at once.
        ASSERT_TRUE(Release(first, i)) << "part " << i;
        world.StepSeconds(0.25);
        EXPECT_TRUE(Triggered(first, "shake")) << "part " << i;
        EXPECT_TRUE(Triggered(second, "shake")) << "part " << i;
        EXPECT_FALSE(Triggered(switchedOff, "shake")) << "part " << i;
    }
    // The event is common to all toys, which is why the second one shakes, but a toy counts only
    // its own parts before it reports.
    EXPECT_EQ(reports.counts, (std::vector<int>{1, 0, 0}));
    EXPECT_TRUE(Triggered(first, "complete"));
    EXPECT_FALSE(Triggered(second, "complete"));

    // Switched back on, it listens again.
    switchedOff.model->SetEnabled(true);
    ASSERT_TRUE(Release(second, 0));
    world.StepSeconds(0.25);
    EXPECT_TRUE(Triggered(switchedOff, "shake"));
}

TEST_F(ToyTest, GroupingAsCompletedPutsEveryPartInItsHiddenSlotYetConnectsNothing) {
    Toy toy = BuildToy();
    world.Step();
    Reports reports({&toy});
    // Sets poses and hides slots directly, without going through a release; the parts are neither
    // aimed nor connected, so no completion may follow.
    toy.model->GroupAsCompleted();
    for (int i = 0; i < Toy::kParts; ++i) {
        EXPECT_EQ(toy.part(i).transform().parent(), &toy.slot(i).transform()) << i;
        EXPECT_TRUE(Near(toy.part(i).transform().localPosition(), Vector3::zero())) << i;
        EXPECT_TRUE(Near(toy.part(i).transform().localRotation(), engine::Quaternion::identity())) << i;
        EXPECT_TRUE(toy.slot(i).IsHided()) << i;
        EXPECT_FALSE(toy.part(i).IsInAim()) << i;
        EXPECT_FALSE(toy.part(i).IsConnected()) << i;
    }
    world.StepSeconds(0.5);
    EXPECT_TRUE(reports.completed.empty());
}

TEST_F(ToyTest, ScaleByDistanceClampsAndKeepsTheParentsScalePerAxis) {
    Toy toy = BuildToy();
    struct Case {
        float percent;
        float factor;
    };
    // The factor is 0.6 + 0.5 * percent with percent held between 0 and 1: 0.5 gives 0.85, while
    // -1 and 2 stop at 0.6 and 1.1.
    for (const Case c : {Case{-1, 0.6f}, Case{0, 0.6f}, Case{0.5f, 0.85f}, Case{1, 1.1f}, Case{2, 1.1f}}) {
        toy.part(1).UpdateScale(c.percent);
        EXPECT_TRUE(Near(toy.part(1).transform().localScale(), kHolderScale * c.factor)) << c.percent;
    }
    toy.part(1).ToDropScale();
    // The drop scale is a uniform 0.3 and does not take up the holder's scale, unlike the scale by
    // distance.
    EXPECT_TRUE(Near(toy.part(1).transform().localScale(), Vector3::one() * 0.3f));
}

TEST_F(ToyTest, EachSlotDrawsItsOwnCloneOfTheNormalLookInEveryMaterialSlot) {
    Toy toy = BuildToy();
    const auto& normal = toy.model->projectionQvMaterial->SourceMaterial();
    const auto& first = toy.slot(0).Renderer()->sharedMaterials();
    const auto& second = toy.slot(1).Renderer()->sharedMaterials();
    ASSERT_EQ(first.size(), 2u);
    // Both material slots of one renderer share a clone, but no two toy slots do; otherwise
    // highlighting one slot would recolour the other.
    EXPECT_EQ(first[0], first[1]);
    EXPECT_NE(first[0], normal);
    EXPECT_NE(first[0], second[0]);
    EXPECT_TRUE(Near(QvToonMaterial(first[0]).Color(), toy.model->projectionQvMaterial->Color()));
}

TEST_F(ToyTest, AHighlightedSlotPulsesEveryHalfSecondAndReturnsInATenth) {
    Toy toy = BuildToy();
    world.Step();
    LinkModelPartProjection& slot = toy.slot(0);
    // Wraps the material the slot is drawn with, so later reads show the colour as the pulse
    // changes it.
    const QvToonMaterial drawn(slot.Renderer()->sharedMaterial());
    const QvToonMaterial& normal = *toy.model->projectionQvMaterial;
    const QvToonMaterial& highlight = *toy.model->highlightProjectionQvMaterial;
    const engine::Color normalColor = normal.Color();
    const engine::Color normalShadow = normal.ShadowColor();
    const auto blendAt = [&](double elapsed) {
        const float t = static_cast<float>(elapsed / 0.5);
        // InOutCubic by hand: 0.1 s gives t = 0.2 and 0.032 of the blend, 0.25 s gives one half,
        // and 0.4 s gives 0.968.
        const float eased = t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
        return normalColor * (1 - eased) + highlight.Color() * eased;
    };

    const double start = engine::Time::timeAsDouble();
    slot.Highlight(true);
    // Steps to the first frame at or past each time and compares with the blend at the time really
    // reached, so the check does not need a frame to fall on that time.
    for (double at : {0.1, 0.25, 0.4}) {
        while (engine::Time::timeAsDouble() - start < at - 1e-9) world.Step();
        EXPECT_TRUE(Near(drawn.Color(), blendAt(engine::Time::timeAsDouble() - start), 0.005f)) << "InOutCubic at " << at << ": " << drawn.Color().r << " vs " << blendAt(engine::Time::timeAsDouble() - start).r << " t " << engine::Time::timeAsDouble() - start;
    }
    world.StepSeconds(0.1);
    EXPECT_TRUE(Near(drawn.Color(), highlight.Color()));
    EXPECT_TRUE(Near(drawn.ShadowColor(), highlight.ShadowColor()));
    // Called at the peak. The running pulse is back at the normal colour half a second later,
    // while a restarted one would be heading for the highlight again.
    slot.Highlight(true);
    world.StepSeconds(0.5);
    EXPECT_TRUE(Near(drawn.Color(), normalColor)) << "a second highlight does not restart the pulse";
    world.StepSeconds(0.5);
    EXPECT_TRUE(Near(drawn.Color(), highlight.Color())) << "the pulse goes on";
    EXPECT_TRUE(Near(normal.Color(), normalColor)) << "the toy's own look is never written";

    // The flag drops at once, but the colour takes 0.1 s to return, so both moments are checked.
    slot.UnHightlight();
    EXPECT_FALSE(slot.IsHighlighting());
    world.StepSeconds(0.05);
    EXPECT_FALSE(Near(drawn.Color(), normalColor)) << "not back before 0.1 s";
    world.StepSeconds(0.05 + 1.0 / 60);
    EXPECT_TRUE(Near(drawn.Color(), normalColor));
    EXPECT_TRUE(Near(drawn.ShadowColor(), normalShadow));
    world.StepSeconds(0.5);
    EXPECT_TRUE(Near(drawn.Color(), normalColor)) << "the return does not loop";

    slot.Highlight(true);
    world.StepSeconds(0.25);
    slot.Hide();
    // Hiding in mid-pulse leaves the colour where it stood. The later UnHightlight finds no pulse
    // running and so must not move it back.
    const engine::Color frozen = drawn.Color();
    world.StepSeconds(0.25);
    EXPECT_TRUE(Near(drawn.Color(), frozen)) << "hiding stops the pulse";
    EXPECT_FALSE(slot.IsHighlighting());
    slot.UnHightlight();
    world.StepSeconds(0.2);
    EXPECT_TRUE(Near(drawn.Color(), frozen)) << "nothing to return from once stopped";
    slot.Show();
    EXPECT_FALSE(slot.IsHided());
    EXPECT_TRUE(slot.Renderer()->enabled());
}

TEST_F(ToyTest, StoppingTheAnimationEasesItsSpeedOverAFifthOfASecond) {
    Toy toy = BuildToy();
    world.Step();
    toy.model->StopAnimation();
    world.StepSeconds(0.1);
    // Wide bounds, since the point here is only that the speed is on its way and did not jump to
    // zero at the call.
    EXPECT_GT(toy.animator->speed(), 0.05f);
    EXPECT_LT(toy.animator->speed(), 0.95f);
    world.StepSeconds(0.1 + 1.0 / 60);
    EXPECT_FLOAT_EQ(toy.animator->speed(), 0);
    toy.model->UnStopAnimation();
    world.StepSeconds(0.2 + 1.0 / 60);
    EXPECT_FLOAT_EQ(toy.animator->speed(), 1);
    toy.model->JumpDown();
    EXPECT_TRUE(Triggered(toy, "jumpDown"));
    // The animated body is the object the slots hang under.
    EXPECT_EQ(toy.model->AnimatorBody(), toy.slot(0).transform().parent());
}

TEST_F(ToyTest, ShadowsGoOffOnEveryPart) {
    Toy toy = BuildToy();
    toy.model->DisableShadows();
    for (int i = 0; i < Toy::kParts; ++i)
        EXPECT_EQ(toy.part(i).Renderer()->shadowCastingMode(), engine::ShadowCastingMode::Off) << i;
}

// Broken templates: told once at creation, naming the toy and the part; nothing reads past a list.
TEST_F(ToyTest, ABrokenToyIsReportedAtCreationAndItsSoundPartsStillWork) {
    struct Case {
        const char* name;
        ToyEdit edit;
        const char* part;
        const char* problem;
        // The part that must still install despite the damage. In the last row it is part 1: with
        // part 0's socket lacking its aim, part 1 does not wait for part 0 and connects at once.
        int workingPart;
    };
    const std::vector<Case> cases{
        {"fewer slots than parts", [](Toy& t) { t.model->useablePartProjections.pop_back(); }, "part 2", "no slot", 0},
        {"a part without a pair", [](Toy& t) { t.model->correctPairs.pop_back(); }, "part 2", "no pair", 0},
        {"a socket without a child", [](Toy& t) { t.part(1).sockets[0].modelPart = nullptr; }, "part 1",
         "socket without a child", 0},
        {"a missing part", [](Toy& t) { t.model->useableParts[1] = nullptr; }, "part 1", "missing", 0},
        {"a socket without an aim", [](Toy& t) { t.part(0).sockets[0].socketAim = nullptr; }, "part 0",
         "socket without an aim", 1},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        world.ClearLog();
        const std::string name = "broken toy " + std::to_string(i);
        // Toys from earlier rows stay in the scene, so each gets its own name for the log count
        // and a place 20 units from the last, far outside the magnets of the others.
        Toy toy = BuildToy(name, {0, 20.0f * static_cast<float>(i + 1), 0}, c.edit);
        world.Step();
        // Exactly one entry, although the toy has also been stepped a frame: the problem is not
        // logged again.
        EXPECT_EQ(world.CountLog(LogLevel::Error, name), 1) << c.name;
        EXPECT_TRUE(world.HasLog(LogLevel::Error, c.part)) << c.name;
        EXPECT_TRUE(world.HasLog(LogLevel::Error, c.problem)) << c.name;
        EXPECT_TRUE(Release(toy, c.workingPart)) << c.name;
        world.StepSeconds(0.3);
        EXPECT_TRUE(toy.slot(c.workingPart).IsHided()) << c.name;
    }
    world.ClearLog();
    // The counterpart to the rows above: an intact toy must not log an error.
    BuildToy("sound toy", {0, -20, 0});
    EXPECT_FALSE(world.HasLog(LogLevel::Error, "sound toy"));
}

TEST_F(ToyTest, ASlotHiddenBeforeItsToyIsMadeFindsItsRendererItself) {
    engine::GameObject& object = engine::GameObject::Create("loose slot");
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    auto& slot = object.AddComponent<LinkModelPartProjection>();
    // There is no toy here to hand the slot its renderer, so Hide has to look it up on the same
    // object. The highlight calls must get by without a toy's looks as well.
    slot.Hide();
    EXPECT_TRUE(slot.IsHided());
    EXPECT_FALSE(renderer.enabled());
    slot.Highlight(true);
    slot.UnHightlight();
    world.Step();
    EXPECT_FALSE(slot.IsHighlighting());
}

TEST_F(ToyTest, APartWithoutAPairIsNeverInstalled) {
    Toy toy = BuildToy("pairless", {}, [](Toy& t) { t.model->correctPairs.pop_back(); });
    world.Step();
    EXPECT_FALSE(Release(toy, 2));
    world.StepSeconds(0.3);
    // Without a pair the part does not even go to wait, and no connect effect is made.
    EXPECT_FALSE(toy.part(2).IsInAim());
    EXPECT_EQ(connectFxMade, 0);
}

// Handlers that switch off or destroy the toy in the middle of its reports.
TEST_F(ToyTest, HandlersMayDisableOrDestroyTheirToyWhileItReports) {
    struct Case {
        const char* name;
        bool onConnected;  // else on the toy's OnComplete
        bool destroy;      // else disable
        int expectedReports;
    };
    const Case cases[] = {
        {"complete handler disables the toy", false, false, 1},
        {"complete handler destroys the toy", false, true, 1},
        {"connect handler disables the toy first", true, false, 0},
        {"connect handler destroys the toy first", true, true, 0},
    };
    for (const Case& c : cases) {
        // Becomes false once the toy is destroyed, which both the handlers and the release loop
        // rely on.
        engine::Ref<LinkModel> toyRef;
        int reports = 0;
        // Subscribed before the toy exists, so it runs ahead of the toy's own handler.
        const engine::EventToken first = LinkModelPart::OnConnected.Add([&] {
            // Runs for every connection, so it can come after the toy has already been destroyed;
            // the empty reference ends it there.
            if (!c.onConnected || !toyRef) return;
            // The first connection comes when part 1 reaches its waiting place and snaps part 2
            // in. The toy is gone or deaf from then on, so even a full chain brings no report.
            if (c.destroy) engine::Destroy(toyRef->gameObject());
            else toyRef->SetEnabled(false);
        });
        Toy toy = BuildToy(c.name);
        toyRef = toy.model;
        toy.model->OnComplete.Add([&] {
            // Without the removal there would be two reports, one for the root's landing and one
            // for the child it snaps in. A count of 1 shows that the second no longer arrives.
            ++reports;
            if (c.onConnected) return;
            if (c.destroy) engine::Destroy(toyRef->gameObject());
            else toyRef->SetEnabled(false);
        });
        world.Step();
        // The chain from the bottom: 2 waits, 1 waits and snaps 2, 0 installs and snaps 1.
        for (int i : {2, 1, 0}) {
            // The parts are destroyed together with their toy, so there is nothing left to
            // release.
            if (!toyRef) break;
            Release(toy, i);
            // Covers a 0.2 s install followed by a 0.075 s snap.
            world.StepSeconds(0.4);
        }
        // Reads the toy's animator, so it is left out for the rows that destroy the toy.
        if (c.onConnected && !c.destroy) {
            EXPECT_FALSE(Triggered(toy, "shake")) << c.name << ": switched off before its own handler ran";
        }
        world.StepSeconds(0.5);
        EXPECT_EQ(reports, c.expectedReports) << c.name;
        EXPECT_EQ(static_cast<bool>(toyRef), !c.destroy) << c.name;
        // The handler captures this round's variables by reference, so it must be off the static
        // event before they go out of scope.
        LinkModelPart::OnConnected.Remove(first);
    }
}

} // namespace
} // namespace toytest
