/*
 * Drives one Foil wrapper at a time through frames of a chosen length and checks its peel, its
 * completion, its fall to the table, the inertia after a release and the drag sound. Input goes in
 * through UpdateTargetAnimationTime, OnBigSwipe and UnGrip, and takes visible effect as the world
 * steps. The tests then read the target and shown times, the object's position and active state,
 * and the fixture's completion counter. Several cases share one world, so each destroys its
 * wrapper and steps a frame before the next begins. Frame counts are worked out from durations,
 * which lets the same expectations hold at different frame times.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "game/phases/foil/Foil.h"
#include "tests/game/interface/SoundFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr double kFrame = 1.0 / 60.0;

// Frames of `frameTime` until a wait of `seconds` started in a frame has run out.
int FramesFor(double seconds, double frameTime) {
    // The small subtraction stops a quotient that rounding has pushed just above a whole number
    // from costing an extra frame. At 1/60 s, 0.3 s gives 18 frames, while 0.08 s gives 4.8 and so
    // 5.
    return static_cast<int>(std::ceil(seconds / frameTime - 1e-4));
}

// A wrapper on an animator that has the "time" parameter, above the table (y 0) unless placed
// elsewhere, with the foil loop on the drag source as the variant sets it up.
class FoilTest : public soundtest::SoundFixture {
protected:
    FoilTest() {
        BuildSound(4, [this](Sound& service) { service.eggSounds.foilSingle = Group("foil", {Clip("foil", 1)}); });
        sound->SetStandardFoil();
        world.Step();
    }

    // The duration is static, so the value set by the inertia test would carry over into later
    // tests, including the one that expects a release to move nothing.
    ~FoilTest() override { Foil::InerciaDuration = 0; }

    Foil& MakeFoil(float height = 1) {
        auto controller = std::make_shared<engine::AnimatorController>("peel");
        controller->AddFloat("time");
        GameObject& object = GameObject::Create("wrapper");
        object.transform().SetPosition(Vector3(0, height, 0));
        object.AddComponent<engine::Animator>().SetController(controller);
        Foil& foil = object.AddComponent<Foil>();
        // Wrappers made by one test all add to the same counter, which is why the tests compare it
        // with a value taken beforehand or reset it.
        foil.OnComplete.Add([this](Foil&) { ++completions; });
        return foil;
    }

    // Peels the wrapper to exactly `time` in one long frame (the follow jumps to the target),
    // then goes back to 1/60 s frames.
    void PeelTo(Foil& foil, float time) {
        // At 0.1 s the follow share is 0.1 * 17 = 1.7, capped at 1, so the shown time lands on the
        // target in one step. The argument is added to the target, so it equals the time reached
        // only on a fresh wrapper. A time above 0.85 also completes the wrapper and raises the
        // event here.
        world.SetFrameTime(0.1);
        foil.UpdateTargetAnimationTime(time);
        world.Step();
        world.SetFrameTime(kFrame);
        ASSERT_FLOAT_EQ(foil.CurrentAnimationTime(), time);
    }

    float HoldVolume() const { return playback->holdSource->volume(); }

    int completions = 0;
};

TEST_F(FoilTest, TheTargetStaysInsideZeroToOneAndCompletesOnlyStrictlyPastTheThreshold) {
    struct Case {
        std::vector<float> adds;
        float target;
        bool complete;
    };
    // Completion needs more than 0.85, so 0.85 itself is not enough. Sums are clamped: 0.3 - 0.5
    // ends at 0 and 0.5 + 0.7 at 1. In the last case the target passes the threshold at 0.9 but is
    // back at 0.7 before a frame runs, and since completion is judged in the frame, nothing is
    // raised.
    const Case cases[] = {
        {{0.85f}, 0.85f, false},
        {{0.8501f}, 0.8501f, true},
        {{0.3f, -0.5f}, 0.0f, false},
        {{0.5f, 0.7f}, 1.0f, true},
        {{0.9f, -0.2f}, 0.7f, false},
    };
    for (const Case& c : cases) {
        Foil& foil = MakeFoil();
        for (float add : c.adds) foil.UpdateTargetAnimationTime(add);
        EXPECT_NEAR(foil.TargetAnimationTime(), c.target, 1e-6f) << "after " << c.adds.size() << " adds";
        const int before = completions;
        world.Step();
        EXPECT_EQ(foil.IsComplete(), c.complete) << "target " << c.target;
        EXPECT_EQ(completions - before, c.complete ? 1 : 0) << "target " << c.target;
        engine::Destroy(foil.gameObject());
        world.Step();
    }
}

TEST_F(FoilTest, TheShownTimeFollowsTheTargetBySeventeenTimesTheFrameTime) {
    for (double frameTime : {kFrame, 1.0 / 30.0, 0.1}) {
        world.SetFrameTime(frameTime);
        Foil& foil = MakeFoil();
        foil.UpdateTargetAnimationTime(0.5f);
        // At 1/60 s the share is about 0.283, so the shown time goes from 0 to about 0.142 and
        // then 0.243 on its way to 0.5. At 0.1 s the cap makes the first frame arrive. The target
        // of 0.5 stays below the threshold, so no finish interferes.
        const float share = std::min(1.0f, static_cast<float>(frameTime) * 17.0f);
        float expected = 0;
        for (int frame = 0; frame < 3; ++frame) {
            world.Step();
            expected += (0.5f - expected) * share;
            EXPECT_NEAR(foil.CurrentAnimationTime(), expected, 1e-5f)
                << "frame time " << frameTime << ", frame " << frame;
            EXPECT_FLOAT_EQ(foil.animator->GetFloat("time"), foil.CurrentAnimationTime()) << "frame time " << frameTime;
        }
        engine::Destroy(foil.gameObject());
        world.Step();
    }
}

// The event comes at the start of the 0.3 s finish and the object goes off at its end, whatever
// the frame time and whatever the listener does to the wrapper from inside the event.
TEST_F(FoilTest, AThresholdFinishRaisesAtItsStartAndSwitchesTheWrapperOffAtItsEnd) {
    enum class Listener { Nothing, Deactivates, Destroys };
    struct Case {
        double frameTime;
        Listener listener;
    };
    const Case cases[] = {
        {kFrame, Listener::Nothing},     {1.0 / 30.0, Listener::Nothing}, {0.1, Listener::Nothing},
        {kFrame, Listener::Deactivates}, {kFrame, Listener::Destroys},
    };
    for (const Case& c : cases) {
        const auto label = ::testing::Message()
                           << "frame time " << c.frameTime << ", listener " << static_cast<int>(c.listener);
        world.SetFrameTime(c.frameTime);
        Foil& foil = MakeFoil();
        // Tells whether the component still exists. After the destroying listener has run, the
        // plain references `foil` and `object` must not be used, and the `continue` below skips
        // the checks that use them.
        engine::Ref<Foil> wrapper(&foil);
        GameObject& object = foil.gameObject();
        foil.OnComplete.Add([&c](Foil& done) {
            if (c.listener == Listener::Deactivates) done.gameObject().SetActive(false);
            if (c.listener == Listener::Destroys) engine::Destroy(done.gameObject());
        });
        // Each case makes its own wrapper, so counting starts again from zero.
        completions = 0;
        foil.UpdateTargetAnimationTime(0.9f);
        world.Step();
        EXPECT_EQ(completions, 1) << label;
        if (c.listener == Listener::Destroys) {
            EXPECT_FALSE(wrapper) << label;
            // Half a second outlasts the 0.3 s finish, so a second raise from a finish still
            // running would show up.
            world.Step(FramesFor(0.5, c.frameTime));
            EXPECT_EQ(completions, 1) << label;
            continue;
        }
        ASSERT_TRUE(wrapper) << label;
        EXPECT_EQ(object.activeSelf(), c.listener == Listener::Nothing) << label;
        // Read after the completing frame, because the finish moves the target on towards 1 and
        // the 0.9 set above may no longer be its value.
        const float target = foil.TargetAnimationTime();
        foil.UpdateTargetAnimationTime(-0.5f);
        EXPECT_FLOAT_EQ(foil.TargetAnimationTime(), target) << label << ": additions are ignored once complete";
        const int frames = FramesFor(Foil::kFinishDuration, c.frameTime);
        // Stops one frame short of the end: 17 of 18 frames at 1/60 s, or 2 of 3 at 0.1 s. The
        // single step after it must then switch the object off.
        world.Step(frames - 1);
        EXPECT_EQ(object.activeSelf(), c.listener == Listener::Nothing) << label << ": still finishing";
        world.Step();
        EXPECT_FALSE(object.activeSelf()) << label;
        // For the deactivating listener the object is already off, so the target reaching 1 is
        // what shows that the finish kept running.
        EXPECT_FLOAT_EQ(foil.TargetAnimationTime(), 1.0f) << label << ": the finish runs on while inactive";
        EXPECT_EQ(completions, 1) << label;
        engine::Destroy(object);
        world.Step();
    }
}

// From 0.9 the wrapper has already completed by threshold: the swipe is not gated and raises a
// second time when it ends.
TEST_F(FoilTest, ABigSwipeFinishesInWhatIsLeftOfItsDurationAndRaisesAtTheEnd) {
    struct Case {
        float from;
        double seconds;
    };
    // The time left is the swipe's 0.8 s times the unpeeled part: 0.8 * 0.5 = 0.4 s, or 24 frames,
    // and 0.8 * 0.1 = 0.08 s, or 5 frames.
    for (const Case& c : {Case{0.5f, 0.4}, Case{0.9f, 0.08}}) {
        Foil& foil = MakeFoil();
        PeelTo(foil, c.from);
        // Taken after PeelTo, since peeling to 0.9 has already raised the event once.
        const int before = completions;
        foil.OnBigSwipe(0.8f);
        // The swipe marks the wrapper complete at once, before any frame has run, while the event
        // waits for the end.
        EXPECT_TRUE(foil.IsComplete()) << "from " << c.from;
        foil.UpdateTargetAnimationTime(-0.4f);
        EXPECT_FLOAT_EQ(foil.TargetAnimationTime(), c.from) << "from " << c.from << ": a swipe gates additions off";
        world.Step(FramesFor(c.seconds, kFrame) - 1);
        EXPECT_EQ(completions, before) << "from " << c.from;
        EXPECT_LT(foil.CurrentAnimationTime(), 1.0f) << "from " << c.from;
        world.Step();
        EXPECT_EQ(completions, before + 1) << "from " << c.from;
        EXPECT_TRUE(foil.gameObject().activeSelf()) << "from " << c.from << ": a swiped wrapper stays to fall";
        engine::Destroy(foil.gameObject());
        world.Step();
    }
}

TEST_F(FoilTest, APeeledWrapperFallsAtSixUnitsASecondUntilItIsAtTableHeight) {
    struct Case {
        float height;
        double frameTime;
    };
    // The third wrapper starts below table height and must stay where it is.
    for (const Case& c : {Case{1, kFrame}, Case{1, 0.1}, Case{-0.5f, kFrame}}) {
        world.SetFrameTime(c.frameTime);
        Foil& foil = MakeFoil(c.height);
        // A swipe of zero duration is over after one frame, and the fall starts in the frame after
        // that.
        foil.OnBigSwipe(0);
        world.Step();
        ASSERT_FLOAT_EQ(foil.CurrentAnimationTime(), 1.0f);
        // 0.1 units at 1/60 s and 0.6 at 0.1 s, so the first falling frame takes a wrapper from 1
        // to 0.9 or 0.4.
        const float step = 6.0f * static_cast<float>(c.frameTime);
        const auto label = ::testing::Message() << "from " << c.height << " at " << c.frameTime;
        world.Step();
        const float y = foil.transform().position().y;
        EXPECT_NEAR(y, c.height > 0 ? c.height - step : c.height, 1e-5f) << label;
        world.Step(FramesFor(2, c.frameTime));
        const float rest = foil.transform().position().y;
        EXPECT_LE(rest, 0.0f) << label;
        // The last step may carry the wrapper below 0, but by less than one step: with 0.6 steps
        // it goes 1, 0.4, -0.2 and rests there.
        EXPECT_GT(rest, c.height > 0 ? -step - 1e-4f : c.height - 1e-5f) << label;
        world.Step(5);
        EXPECT_FLOAT_EQ(foil.transform().position().y, rest) << label;
        engine::Destroy(foil.gameObject());
        world.Step();
    }
}

TEST_F(FoilTest, WithNoInertiaAReleaseMovesNothing) {
    Foil& foil = MakeFoil();
    foil.UpdateTargetAnimationTime(0.1f);
    foil.UnGrip();
    world.Step(5);
    EXPECT_FLOAT_EQ(foil.TargetAnimationTime(), 0.1f);
}

TEST_F(FoilTest, AnInertiaCarriesTheTargetOnByAShrinkingAmountAndThenStops) {
    Foil::InerciaDuration = 0.1f;
    Foil& foil = MakeFoil();
    foil.UpdateTargetAnimationTime(0.02f);
    foil.UnGrip();
    std::vector<float> targets;
    // Twelve frames, twice the inertia's length, so the later half shows whether the target has
    // stopped.
    for (int frame = 0; frame < FramesFor(0.2, kFrame); ++frame) {
        world.Step();
        targets.push_back(foil.TargetAnimationTime());
    }
    ASSERT_GE(targets.size(), 3u);
    EXPECT_GT(targets[0], 0.02f);
    EXPECT_GT(targets[1] - targets[0], 0.0f);
    EXPECT_LT(targets[2] - targets[1], targets[1] - targets[0]) << "each update adds less";
    // 0.1 s is 6 frames at 1/60 s, so the last one that may add anything has index 5.
    const size_t lastInertiaFrame = static_cast<size_t>(FramesFor(0.1, kFrame) - 1);
    EXPECT_FLOAT_EQ(targets.back(), targets[lastInertiaFrame]) << "the inertia has ended";

    // It ended on 0, so a tap with no drag carries nothing.
    foil.UnGrip();
    world.Step(5);
    EXPECT_FLOAT_EQ(foil.TargetAnimationTime(), targets.back());
}

TEST_F(FoilTest, TheDragSoundFadesInWhileTheWrapperMovesAndOutWhenItRests) {
    Foil& foil = MakeFoil();
    world.Step(3);
    EXPECT_FLOAT_EQ(HoldVolume(), 0.0f) << "a resting wrapper keeps the loop silent";

    foil.UpdateTargetAnimationTime(0.6f);
    world.Step(4);
    const float moving = HoldVolume();
    EXPECT_GT(moving, 0.0f);

    // Each 1/60 s frame closes about 28% of the gap, so after 30 more the movement is too small to
    // matter.
    world.Step(30);
    EXPECT_LT(HoldVolume(), moving) << "the wrapper has come to rest at its target";
}

TEST_F(FoilTest, ACompletedWrapperNoLongerScrubsTheDragSound) {
    Foil& foil = MakeFoil();
    // 0.84 lies just below the threshold, so the wrapper moves and sounds without completing. The
    // further 0.1 takes it past.
    foil.UpdateTargetAnimationTime(0.84f);
    world.Step(4);
    ASSERT_GT(HoldVolume(), 0.0f);
    foil.UpdateTargetAnimationTime(0.1f);
    world.Step();
    ASSERT_TRUE(foil.IsComplete());
    // A scrub would set the play position to the peel's fraction of the one second clip.
    const int position = playback->holdSource->timeSamples();
    world.Step(3);
    // Three frames of 1/60 s advance the clip by exactly its own playing speed, which shows that
    // nothing has moved the position.
    EXPECT_EQ(playback->holdSource->timeSamples(), position + 3 * kFrequency / 60);
}

} // namespace
