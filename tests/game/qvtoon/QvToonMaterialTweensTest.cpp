/*
 * Plays the toon material blends in a simulated world and reads the blended values back through
 * the material. Blends() describes each blend by its function, a reader and a writer, so that one
 * loop can check them alike; the tests on easing, killing, ownership and callbacks call a single
 * blend directly. The fixture's `from` and `to` are handles on shared materials, so a blend that
 * is given copies still writes what the test reads through `from`. Blends advance as a test steps
 * the world, and the loops that reuse the two materials set their values again for each turn.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/qvtoon/QvToonMaterialTweens.h"
#include "tests/support/World.h"

using Dorvik::UltimateQvToon::QvLightRamp;
using Dorvik::UltimateQvToon::QvToonMaterial;
using Dorvik::UltimateQvToon::QvToonMaterialTweens;
using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::Tween;

namespace {

using Values = std::vector<float>;

void Append(Values& values, Color c) { values.insert(values.end(), {c.r, c.g, c.b, c.a}); }
Values Channels(Color c) { return {c.r, c.g, c.b, c.a}; }
// Gives the four channels different values, so a blend that swaps or drops one cannot match: a
// seed of 0.1 gives 0.1, 0.2, 0.3 and 0.4. Larger seeds go beyond 1, as 0.9 does with an alpha of
// 1.2.
Color Shade(float s) { return Color(s, s + 0.1f, s + 0.2f, s + 0.3f); }

// One blend, with how to read and fill the group of values it moves.
struct BlendCase {
    const char* name;
    // Both materials go in by value, yet the tests see the writes through their own `from`: a
    // QvToonMaterial wraps a shared Material, and its copies point at the same one. The last
    // argument is the duration in seconds.
    Tween (*blend)(const engine::Object&, QvToonMaterial, QvToonMaterial, float);
    // Flattens the group into a list of fixed order, so two materials, or one material at two
    // moments, compare value by value.
    Values (*read)(const QvToonMaterial&);
    void (*fill)(QvToonMaterial&, float seed);
    // True when the blend goes on reading `to` while it runs, false when it keeps the target it
    // took at creation. With `to` refilled from 0.6 to 0.9 midway, the first kind ends on the 0.9
    // values and the second on the 0.6 ones.
    bool followsTo;
};

const std::vector<BlendCase>& Blends() {
    // Built once, on first use. The lambdas capture nothing, which is what lets them convert to
    // the plain function pointers of BlendCase.
    static const std::vector<BlendCase> cases{
        {"SS", &QvToonMaterialTweens::DOBlendSS,
         [](const QvToonMaterial& m) {
             Values v;
             Append(v, m.SubsurfaceColor());
             v.push_back(m.SubsurfaceRadius());
             return v;
         },
         [](QvToonMaterial& m, float s) {
             m.SetSubsurfaceColor(Shade(s));
             // Falls between the steps of Shade: for a seed of 0.1 the radius is 0.15 while the
             // channels are 0.1 to 0.4, so the two cannot be confused.
             m.SetSubsurfaceRadius(s + 0.05f);
         },
         true},
        {"Fade", &QvToonMaterialTweens::DOBlendFade,
         [](const QvToonMaterial& m) {
             Values v;
             Append(v, m.FadeColor());
             return v;
         },
         [](QvToonMaterial& m, float s) { m.SetFadeColor(Shade(s)); }, true},
        {"Gradient", &QvToonMaterialTweens::DOBlendGradient,
         [](const QvToonMaterial& m) {
             Values v;
             Append(v, m.HighGradientColor());
             v.insert(v.end(), {m.HighGradientStart(), m.HighGradientEnd(), m.HighGradientOpacity(),
                                m.HighGradientScale()});
             return v;
         },
         [](QvToonMaterial& m, float s) {
             m.SetHighGradientColor(Shade(s));
             // The small offsets keep the four scalars apart from each other and from the colour:
             // 0.11, 0.12, 0.13 and 0.14 for a seed of 0.1.
             m.SetHighGradientStart(s + 0.01f);
             m.SetHighGradientEnd(s + 0.02f);
             m.SetHighGradientOpacity(s + 0.03f);
             m.SetHighGradientScale(s + 0.04f);
         },
         true},
        {"Fresnel", &QvToonMaterialTweens::DOBlendFresnel,
         [](const QvToonMaterial& m) {
             Values v;
             Append(v, m.FresnelColor());
             v.insert(v.end(), {m.FresnelOpacity(), m.FresnelRange(), m.FresnelHardness()});
             return v;
         },
         [](QvToonMaterial& m, float s) {
             m.SetFresnelColor(Shade(s));
             m.SetFresnelOpacity(s + 0.01f);
             m.SetFresnelRange(s + 0.02f);
             m.SetFresnelHardness(s + 0.03f);
         },
         true},
        {"Color", &QvToonMaterialTweens::DOBlendColor,
         [](const QvToonMaterial& m) {
             Values v;
             Append(v, m.Color());
             return v;
         },
         [](QvToonMaterial& m, float s) { m.SetColor(Shade(s)); }, true},
        {"LightRamp", &QvToonMaterialTweens::DOBlendLightRamp,
         [](const QvToonMaterial& m) {
             // The ramp is read and written as one struct. It flattens to 20 values: four colours
             // of four channels, then the four points.
             QvLightRamp r = m.LightRamp();
             Values v;
             for (Color c : {r.rampColor1, r.rampColor2, r.rampColor3, r.rampColor4}) Append(v, c);
             v.insert(v.end(), {r.pointValue1, r.pointValue2, r.pointValue3, r.pointValue4});
             return v;
         },
         [](QvToonMaterial& m, float s) {
             // A seed of 0.1 gives colours that start at 0.1, 0.11, 0.12 and 0.13, and points that
             // rise from 0.1 to 0.4.
             m.SetLightRamp({Shade(s), Shade(s + 0.01f), Shade(s + 0.02f), Shade(s + 0.03f), s, s + 0.1f, s + 0.2f,
                             s + 0.3f});
         },
         false},
    };
    return cases;
}

void ExpectNear(const Values& actual, const Values& expected, const std::string& what) {
    // An ASSERT leaves only this helper, not the test that called it. It keeps the loop below from
    // indexing past the end of a shorter `expected`.
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-5f) << what << " value " << i;
}

class QvToonMaterialTweensTest : public ::testing::Test {
protected:
    // Runs after the member initialisers below, so both materials exist by now. The two seeds lie
    // far apart compared with the 1e-5 tolerance of ExpectNear.
    QvToonMaterialTweensTest() {
        for (const BlendCase& c : Blends()) {
            c.fill(from, 0.1f);
            c.fill(to, 0.6f);
        }
    }

    static QvToonMaterial NewToon() { return QvToonMaterial(std::make_shared<Material>(engine::Shader::Find("Toon"))); }

    // Declared first because members are built in this order: the world has to exist before
    // `owner` is created, and it outlasts the two materials.
    engine::testing::World world;
    GameObject& owner = GameObject::Create("slot highlight");
    QvToonMaterial from = NewToon();
    QvToonMaterial to = NewToon();
};

TEST_F(QvToonMaterialTweensTest, EachBlendWritesItsCreationSnapshotAtZeroAndTheTargetAtOne) {
    for (const BlendCase& c : Blends()) {
        const Values snapshot = c.read(from);
        Tween tween = c.blend(owner, from, to, 0.5f);
        c.fill(from, 0.35f); // written by someone else after the blend was made
        // Has to bring back the values of seed 0.1 that were read before the overwrite. Finding
        // those of 0.35 would mean that the blend reads its start late instead of at creation.
        tween.Goto(0);
        ExpectNear(c.read(from), snapshot, std::string(c.name) + " at 0");
        world.StepSeconds(0.5);
        EXPECT_FALSE(tween.IsActive()) << c.name;
        ExpectNear(c.read(from), c.read(to), std::string(c.name) + " at 1");
        c.fill(from, 0.1f);
    }
}

TEST_F(QvToonMaterialTweensTest, EveryBlendButTheLightRampFollowsAChangeOfItsTargetMidway) {
    for (const BlendCase& c : Blends()) {
        const Values originalTarget = c.read(to);
        // Dropping the returned Tween does not stop the blend; it goes on as the world steps.
        c.blend(owner, from, to, 0.5f);
        world.StepSeconds(0.25);
        c.fill(to, 0.9f);
        // 0.25 s and 0.3 s together pass the 0.5 s duration, so the comparison is with the end
        // value and not with a point on the ease curve.
        world.StepSeconds(0.3);
        ExpectNear(c.read(from), c.followsTo ? c.read(to) : originalTarget, c.name);
        c.fill(from, 0.1f);
        c.fill(to, 0.6f);
    }
}

TEST_F(QvToonMaterialTweensTest, ChannelsBlendApartAlphaIncludedOnAnyFrameTime) {
    // The longer frames do not divide the one second evenly: at 0.3 the blend ends in the fourth
    // frame, at 1.2 s, and at 0.45 in the third, at 1.35 s.
    for (double frame : {1.0 / 60, 1.0 / 7, 0.3, 0.45}) {
        world.SetFrameTime(frame);
        // Red falls while green and alpha rise, and blue covers a shorter range, so one shared
        // value for all channels would fail. At t = 0.3 the colour is 0.7, 0.3, 0.32, 0.3.
        from.SetColor(Color(1, 0, 0.2f, 0));
        to.SetColor(Color(0, 1, 0.6f, 1));
        const double start = engine::Time::timeAsDouble();
        Tween tween = QvToonMaterialTweens::DOBlendColor(owner, from, to, 1.0f).SetEase(engine::Ease::Linear);
        // The cap ends the loop if the blend never finishes; the shortest frame needs about 60
        // turns.
        for (int frames = 0; tween.IsActive() && frames < 100; ++frames) {
            world.Step();
            // The last frame usually lands beyond the duration, where the blend must hold its
            // target, hence the clamp to 1.
            const float t = std::min(1.0, (engine::Time::timeAsDouble() - start) / 1.0);
            const Color c = from.Color();
            EXPECT_NEAR(c.r, 1 - t, 1e-4f) << "frame " << frame;
            EXPECT_NEAR(c.g, t, 1e-4f);
            EXPECT_NEAR(c.b, 0.2f + 0.4f * t, 1e-4f);
            EXPECT_NEAR(c.a, t, 1e-4f);
        }
        EXPECT_GE(engine::Time::timeAsDouble() - start, 1.0 - 1e-5) << "not done before its time, frame " << frame;
        EXPECT_LT(engine::Time::timeAsDouble() - start, 1.0 + frame) << "done in the first frame past it";
        EXPECT_EQ(from.Color(), to.Color()) << "frame " << frame;
    }
}

TEST_F(QvToonMaterialTweensTest, AnOvershootingEaseNeverCarriesTheValuesPastEitherEnd) {
    from.SetSubsurfaceRadius(0.2f);
    to.SetSubsurfaceRadius(0.8f);
    // Each starts on the far side of the 0.2 to 0.8 range, so the first update replaces both.
    float lowest = 1, highest = 0;
    QvToonMaterialTweens::DOBlendSS(owner, from, to, 1.0f)
        .SetEase(engine::Ease::InOutBack)
        .OnUpdate([&] {
            lowest = std::min(lowest, from.SubsurfaceRadius());
            highest = std::max(highest, from.SubsurfaceRadius());
        });
    world.StepSeconds(1.1);
    // InOutBack swings below 0 near its start and above 1 near its end. Exact equality shows that
    // the radius was held at the two ends and also reached them.
    EXPECT_FLOAT_EQ(lowest, 0.2f);
    EXPECT_FLOAT_EQ(highest, 0.8f);
}

TEST_F(QvToonMaterialTweensTest, TheLaterOfTwoBlendsOnOneMaterialStartsFromWhatTheEarlierWrote) {
    Tween earlier = QvToonMaterialTweens::DOBlendColor(owner, from, to, 1.0f);
    world.StepSeconds(0.4);
    const Color written = from.Color();
    // Without this, a first blend that never wrote would let the checks below pass for the wrong
    // reason.
    ASSERT_NE(written, Shade(0.1f));
    QvToonMaterial green = NewToon();
    green.SetColor(Color::green());
    Tween later = QvToonMaterialTweens::DOBlendColor(owner, from, green, 1.0f);
    world.Step();
    // The earlier blend has written once more in the frame just stepped. Rewinding must still give
    // `written`, the colour at the moment the later blend was made.
    later.Goto(0);
    EXPECT_EQ(from.Color(), written);
    // The rewind gave the later blend its full second again, which 1.05 s covers; the earlier one
    // had under 0.6 s left.
    world.StepSeconds(1.05);
    EXPECT_FALSE(earlier.IsActive());
    EXPECT_FALSE(later.IsActive());
    EXPECT_EQ(from.Color(), Color::green()) << "the later one ends on its own target";
}

// As the toy's slot highlight does: every blend joined into one sequence that goes there and back.
TEST_F(QvToonMaterialTweensTest, AllBlendsJoinedInAYoyoReturnTheMaterialToItsSnapshot) {
    // Read before each Join, while `from` still holds its start values, and indexed in the order
    // of Blends().
    std::vector<Values> snapshots, targets;
    engine::TweenSequence highlight = engine::Tweens::Sequence(owner);
    for (const BlendCase& c : Blends()) {
        snapshots.push_back(c.read(from));
        targets.push_back(c.read(to));
        highlight.Join(c.blend(owner, from, to, 0.4f));
    }
    // The callback writes to this local by reference, so it must live until the sequence has
    // ended.
    Color shadow;
    highlight.Join(QvToonMaterialTweens::DOBlendSingleParameter(owner, from, Color::white(), Color::black(), 0.4f,
                                                                [&](Color c) { shadow = c; }));
    // Two loops of 0.4 s make one trip there and one back. InOutSine is flat at both ends, so a
    // small rounding error in time hardly moves the values at the turn.
    highlight.SetLoops(2, engine::LoopType::Yoyo).SetEase(engine::Ease::InOutSine);
    world.StepSeconds(0.4);
    for (size_t i = 0; i < Blends().size(); ++i)
        ExpectNear(Blends()[i].read(from), targets[i], std::string(Blends()[i].name) + " at the turn");
    ExpectNear(Channels(shadow), Channels(Color::black()), "the shadow at the turn");
    world.StepSeconds(0.45);
    EXPECT_FALSE(highlight.IsActive());
    for (size_t i = 0; i < Blends().size(); ++i)
        ExpectNear(Blends()[i].read(from), snapshots[i], std::string(Blends()[i].name) + " back");
    ExpectNear(Channels(shadow), Channels(Color::white()), "the shadow back");
}

TEST_F(QvToonMaterialTweensTest, AKilledBlendWritesNoMoreAndACompletedOneEndsOnTheTarget) {
    Tween killed = QvToonMaterialTweens::DOBlendFresnel(owner, from, to, 1.0f);
    world.StepSeconds(0.2);
    killed.Kill();
    const float partWay = from.FresnelRange();
    world.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(from.FresnelRange(), partWay);

    // Kill(true) jumps to the target within the call, so no frame is stepped before the check.
    // This blend starts from the part-way values the killed one left.
    QvToonMaterialTweens::DOBlendFresnel(owner, from, to, 1.0f).Kill(true);
    EXPECT_FLOAT_EQ(from.FresnelRange(), to.FresnelRange());
}

TEST_F(QvToonMaterialTweensTest, ABlendKeepsBothMaterialsWhileItRunsAndLetsThemGoAfter) {
    // Weak pointers watch the materials without keeping them alive. Once the block below closes,
    // the running blend is what still holds them.
    std::weak_ptr<Material> fromMaterial, toMaterial;
    {
        QvToonMaterial a = NewToon(), b = NewToon();
        b.SetFadeColor(Color::red());
        fromMaterial = a.SourceMaterial();
        toMaterial = b.SourceMaterial();
        QvToonMaterialTweens::DOBlendFade(owner, a, b, 0.3f);
    }
    world.StepSeconds(0.15);
    ASSERT_FALSE(fromMaterial.expired());
    ASSERT_FALSE(toMaterial.expired());
    EXPECT_GT(fromMaterial.lock()->GetColor("_FadeColor").r, 0);
    world.StepSeconds(0.3);
    EXPECT_TRUE(fromMaterial.expired() && toMaterial.expired()) << "a finished blend holds nothing";
}

TEST_F(QvToonMaterialTweensTest, ABlendWhoseCallbackDestroysItsOwnerStopsWithIt) {
    // The counter is compared for equality at the end, so a single write to the material during
    // the blend would show.
    const uint64_t before = from.SourceMaterial()->values().valueVersion();
    std::vector<Color> handed;
    Tween tween = QvToonMaterialTweens::DOBlendSingleParameter(owner, from, Color::black(), Color::white(), 1.0f,
                                                               [&](Color c) {
                                                                   handed.push_back(c);
                                                                   // Destroys the owner from inside the tween's own
                                                                   // update. The world is stepped on for the rest of
                                                                   // the second, and a fourth colour would mean that
                                                                   // the tween outlived its owner.
                                                                   if (handed.size() == 3) engine::Destroy(owner);
                                                               });
    world.StepSeconds(1.0);
    ASSERT_EQ(handed.size(), 3u) << "nothing after its owner went";
    EXPECT_FALSE(tween.IsActive());
    EXPECT_GT(handed[2].r, handed[0].r);
    EXPECT_EQ(from.SourceMaterial()->values().valueVersion(), before) << "the material passed in is not used";
}

TEST_F(QvToonMaterialTweensTest, ABlendThatKillsItselfFromItsCallbackEndsThere) {
    // Declared before it is assigned so that the callback can capture it by reference and reach
    // the tween that calls it.
    Tween tween;
    int calls = 0;
    tween = QvToonMaterialTweens::DOBlendSingleParameter(owner, from, Color::black(), Color::white(), 1.0f,
                                                         [&](Color) {
                                                             if (++calls == 2) tween.Kill();
                                                         });
    world.StepSeconds(1.0);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(tween.IsActive());
}

} // namespace
