/*
 * Drives the standard variant with touches and checks the peel from the first drag to the
 * completion notice. A touch-down grips the current pair, drags raise its wrappers' target times,
 * and the release either swipes the pack open or lets go. The front pack's completion flips the
 * holder, and the back pack's completes the variant, which tells its subscribers a second later.
 * Further tests cover the chocolate egg, the foil material and missing pairs. Loops End, Clear and
 * step once after each case, because the world is shared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/time/Time.h"
#include "game/core/GameStash.h"
#include "game/interface/VibrationInitiator.h"
#include "tests/game/phases/foil/FoilVariantFixture.h"

namespace {

using engine::LogLevel;
using engine::Quaternion;
using engine::Vector3;
using foiltest::VariantShape;
using Pallete = VibrationInitiator::VibrationPalleteType;

// The peel of the standard variant on a screen 1000 high, so that drag fractions are exact.
class StandartFoilPhaseTest : public foiltest::FoilVariantFixture {
protected:
    StandartFoilPhaseTest() { engine::Screen::SetSize(540, 1000); }
    // Screen size and tuning constants are static state that later tests read, so they are put
    // back here, even after a failed assertion.
    ~StandartFoilPhaseTest() override {
        engine::Screen::SetSize(540, 960);
        StandartFoilPhase::deltaLimit = 0.0032f;
        StandartFoilPhase::deltaSmooth = 300;
    }

    static std::vector<float> Targets(const StandartFoilPhase& variant, int pack) {
        std::vector<float> targets;
        for (Foil* foil : Pack(variant, pack)) targets.push_back(foil->TargetAnimationTime());
        return targets;
    }
    // True for an empty pack as well, so use it on packs that have wrappers.
    static bool AllComplete(const StandartFoilPhase& variant, int pack) {
        for (Foil* foil : Pack(variant, pack))
            if (!foil->IsComplete()) return false;
        return true;
    }
    // Degrees between the holder's local rotation and the given pose: near 0 once it has arrived,
    // up to 180 when it faces the other way.
    static float Turn(const StandartFoilPhase& variant, Vector3 euler) {
        return Quaternion::Angle(variant.eggSpot->localRotation(), Quaternion::Euler(euler));
    }
    // Looks at the continuous vibration, not at the quick palette behind the drag taps. No current
    // palette means that no loop is running.
    static bool LoopRunning() {
        const auto* running = VibrationInitiator::Instance()->CurrentVibrationPallete();
        return running && running->vibrationPalleteType == Pallete::StandartFoil;
    }
};

TEST_F(StandartFoilPhaseTest, OneDragEventAddsTheClampedFractionTimesFrameTimeTimesTheGain) {
    struct Case {
        double frame;
        std::vector<float> deltas; // pixels of a 1000 high screen, one event each
        float target;
    };
    // With the default limit 0.0032 and gain 300, a drag of -500 is half the screen, clamped to
    // 0.0032, and 0.0032 / 60 * 300 = 0.016. The clamp works upwards too: the 200 in the fifth
    // case takes back exactly one 0.016 of the two gained.
    const Case cases[] = {
        {1.0 / 60, {-500}, 0.016f},              // half the screen down: clamped to 0.0032
        {1.0 / 30, {-500}, 0.032f},              // the same event in a longer frame
        {0.1, {-500}, 0.096f},
        {1.0 / 60, {-2}, 0.002f / 60 * 300},     // below the clamp: as moved
        {1.0 / 60, {-500, -500, 200}, 0.016f},   // up un-peels
        {1.0 / 60, {-500, 500, 500}, 0.0f},      // never below 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frame << " " << c.deltas.size());
        world.SetFrameTime(c.frame);
        StandartFoilPhase& variant = StartVariant();
        world.Step(); // the frame time the events see
        Down();
        for (float delta : c.deltas) Drag(delta);
        // lastDelta keeps the signed fraction before the clamp, so -500 gives -0.5. The release
        // needs the true speed to recognise a swipe.
        EXPECT_FLOAT_EQ(variant.lastDelta, c.deltas.back() / 1000);
        for (float target : Targets(variant, 0)) EXPECT_NEAR(target, c.target, 1e-6f);
        for (float target : Targets(variant, 1)) EXPECT_EQ(target, 0) << "the back pack is not gripped";
        Up();
        variant.End();
        variant.Clear();
        world.Step();
    }
}

TEST_F(StandartFoilPhaseTest, TheTunedConstantsServeTheNextDrag) {
    StandartFoilPhase::deltaLimit = 0.01f;
    StandartFoilPhase::deltaSmooth = 60;
    StandartFoilPhase& variant = StartVariant();
    world.Step();
    Down();
    Drag(-500);
    // The drag is clamped to the new limit, and 0.01 / 60 * 60 = 0.01; the default constants would
    // have given 0.016.
    EXPECT_NEAR(Targets(variant, 0)[0], 0.01f / 60 * 60, 1e-6f);
}

TEST_F(StandartFoilPhaseTest, ARelease3PercentDownOrMoreIsABigSwipeAnythingElseLetsGoWithInertia) {
    struct Case {
        const char* name;
        std::vector<float> drags;
        bool bigSwipe;
    };
    // Only the last drag event before the release counts. -30 on a 1000 high screen is 3 percent
    // and -29.9 just misses it. The third case moves 605 pixels in all, yet ends with -5, which is
    // 0.5 percent.
    const Case cases[] = {
        {"a flick of exactly 3 percent", {-5, -5, -30}, true},
        {"just short of it", {-5, -5, -29.9f}, false},
        {"a fast drag ending slowly", {-300, -300, -5}, false},
        {"a tap", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StandartFoilPhase& variant = StartVariant();
        world.Step();
        Down();
        for (float delta : c.drags) Drag(delta);
        Up();
        EXPECT_EQ(variant.currentFoilPair, nullptr);
        // No step lies between the release and this check: a big swipe marks the wrappers complete
        // at once, while the flip waits until their animation has run.
        EXPECT_EQ(AllComplete(variant, 0), c.bigSwipe);
        EXPECT_EQ(LoopRunning(), c.bigSwipe);
        EXPECT_FALSE(AllComplete(variant, 1));
        world.StepSeconds(StandartFoilPhase::bigSwipeDuration + 0.05);
        EXPECT_EQ(variant.secondFoil, c.bigSwipe) << "a swiped front pack flips the holder";
        variant.End();
        variant.Clear();
        world.Step();
    }
}

TEST_F(StandartFoilPhaseTest, TheBigSwipeVibratesForSevenTenthsAndASecondFlickDoesNotRestartIt) {
    for (double frame : {1.0 / 60, 0.05}) {
        SCOPED_TRACE(frame);
        world.SetFrameTime(frame);
        StandartFoilPhase& variant = StartVariant();
        world.Step();
        Swipe(); // steps 0.9 s: the loop has stopped at 0.7 s
        EXPECT_FALSE(LoopRunning());
        EXPECT_FALSE(variant.bigSwipeVibroCor.IsRunning());
        // The first swipe has flipped the holder, so both flicks below act on the back pack. The
        // vibration is timed from the first of them.
        const double second = engine::Time::timeAsDouble();
        Down();
        Drag(-40);
        Up();
        ASSERT_TRUE(LoopRunning());
        // Puts the second flick 0.4 s into the loop. Had it restarted the vibration, the loop
        // would run until 1.1 s and still be on at the check at 0.7.
        world.StepSeconds(0.4);
        Down();
        Drag(-40);
        Up(); // while the first runs
        while (engine::Time::timeAsDouble() < second + 0.7 - 1e-5) world.Step();
        EXPECT_FALSE(LoopRunning()) << "stopped 0.7 s after the flick that started it";
        variant.End();
        variant.Clear();
        world.Step();
    }
    world.SetFrameTime(1.0 / 60);
}

TEST_F(StandartFoilPhaseTest, EveryDragEventCountsDownToAHapticTapOfThePalette) {
    struct Case {
        Pallete type;
        int events;
        int taps;
    };
    // The fixture's StandartFoil palette waits 3 events; a type without a palette takes the
    // default one, 4.
    const Case cases[] = {{Pallete::StandartFoil, 1, 1}, {Pallete::StandartFoil, 7, 3}, {Pallete::StandartFoil, 6, 2},
                          {Pallete::Hoover, 5, 2}, {Pallete::Hoover, 4, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " " << c.events);
        StandartFoilPhase& variant = CreateVariant();
        // The type has to be set before Initialize, so this test cannot use StartVariant, which
        // goes straight on to Play.
        variant.vibrationPalleteType = c.type;
        variant.Initialize(record);
        variant.Play();
        world.Step();
        haptics.Clear();
        const long long before = haptics.playCount();
        Down();
        for (int i = 0; i < c.events; ++i) Drag(-1);
        EXPECT_EQ(haptics.playCount() - before, c.taps);
        Up();
        variant.End();
        variant.Clear();
        world.Step();
    }
}

TEST_F(StandartFoilPhaseTest, TheFrontPeeledFlipsTheHolderTheBackPeeledCompletesASecondLater) {
    for (double frame : {1.0 / 60, 0.05, 0.1}) {
        SCOPED_TRACE(frame);
        world.SetFrameTime(frame);
        // The counter belongs to the fixture and would carry over from the previous frame length.
        completions = 0;
        StandartFoilPhase& variant = StartVariant();
        world.StepSeconds(1);
        Down();
        Drag(-40);
        Up();
        // The wrappers' events flip, in the frame they come.
        for (int frames = 0; !variant.secondFoil && frames < 200; ++frames) world.Step();
        EXPECT_EQ(VoicesOf(flipClip), 1);
        // More than 90 degrees from the flipped pose means that the turn has only just begun, in
        // the same frame as the flip sound.
        EXPECT_GT(Turn(variant, {0, 180, 0}), 90);
        world.StepSeconds(StandartFoilPhase::flipDuration / 2);
        EXPECT_GT(Turn(variant, {0, 180, 0}), 1) << "still turning";
        // One extra frame covers flip durations that are not a whole number of frames.
        world.StepSeconds(StandartFoilPhase::flipDuration / 2 + frame);
        EXPECT_LT(Turn(variant, {0, 180, 0}), 0.5f);

        Down();
        Drag(-500);
        EXPECT_GT(Targets(variant, 1)[0], 0) << "the back pack is gripped now";
        // The last drag was half the screen, so this release is a big swipe that finishes the back
        // pack. Completion still waits for the wrappers' own events, as the next line checks.
        Up();
        EXPECT_FALSE(variant.isCompelted);
        // The frame limit turns a completion that never comes into a failed check below instead of
        // an endless loop.
        for (int frames = 0; !variant.isCompelted && frames < 200; ++frames) world.Step();
        const double completed = engine::Time::timeAsDouble();
        EXPECT_EQ(VoicesOf(completeClip), 1);
        EXPECT_TRUE(variant.completeFxes[0]->isPlaying());
        EXPECT_FALSE(playback->holdSource->clip()) << "the drag source is cleared";
        // The variant is complete, but its subscribers hear of it a second later; the steps below
        // stop on the last frame before that moment.
        EXPECT_EQ(completions, 0);
        while (engine::Time::timeAsDouble() + world.frameTime() < completed + 1 - 1e-4) world.Step();
        EXPECT_LT(Turn(variant, {0, 0, 0}), 0.5f) << "back in 0.4 s";
        EXPECT_EQ(completions, 0);
        world.Step();
        EXPECT_EQ(completions, 1);

        // Touches still grip the back pair; its wrappers are done and ignore them.
        Down();
        Drag(-500);
        Up();
        world.StepSeconds(2);
        EXPECT_EQ(completions, 1);
        variant.End();
        variant.Clear();
        world.Step();
    }
    world.SetFrameTime(1.0 / 60);
}

TEST_F(StandartFoilPhaseTest, AnEmptyBackPackCompletesInTheCallThatFlips) {
    VariantShape shape = Standard();
    shape.backFoils = 0;
    StandartFoilPhase& variant = StartVariant(shape);
    world.Step();
    // Heard right after the variant's own handler, in the raise that flips.
    bool sawFlip = false;
    bool completeAtFlip = false;
    // The variant subscribed in Initialize, so these handlers run after its own. They return until
    // the flip has happened and then record one time whether completion came with it: with no back
    // wrappers there is no later event that could bring it.
    for (const auto& foil : variant.firstFoils)
        foil->OnComplete.Add([&](Foil&) {
            if (!variant.secondFoil || sawFlip) return;
            sawFlip = true;
            completeAtFlip = variant.isCompelted;
        });
    Swipe();
    ASSERT_TRUE(sawFlip);
    EXPECT_TRUE(completeAtFlip);
    EXPECT_EQ(VoicesOf(completeClip), 1);
    // Even this immediate completion keeps the one-second delay before the notice.
    EXPECT_EQ(completions, 0);
    world.StepSeconds(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(StandartFoilPhaseTest, EndingAndClearingFromInsideTheCompletionLeavesNothingBehind) {
    StandartFoilPhase& variant = StartVariant();
    engine::Ref<StandartFoilPhase> alive = &variant;
    // Added after the fixture's counting handler. Ending and clearing here happens while the
    // variant is still raising its event, so it has to survive until the raise returns.
    variant.OnComplete().Add([&] {
        variant.End();
        variant.Clear();
    });
    world.Step();
    Swipe();
    Swipe();
    world.StepSeconds(1.1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(alive) << "destroyed at the frame's end";
    world.ClearLog();
    // Touches after the destruction must reach no handler of the dead variant and log no error.
    Down();
    Drag(-500);
    Up();
    world.StepSeconds(2);
    EXPECT_EQ(world.CountLog(LogLevel::Error, ""), 0);
    EXPECT_EQ(VibrationInitiator::Instance()->CurrentQuickVibratePallete()->vibrationPalleteType, Pallete::Default);
}

TEST_F(StandartFoilPhaseTest, TheChocolateEggIsTheChosenSetsRowElseMonstersAtItsPlaceUnitScaled) {
    struct Case {
        const char* name;
        bool chooseSet;
        ModelSetType chosen;
        std::vector<ChocolateEggSet> rows;
        std::string egg;
        std::string error;
    };
    // The first row of the chosen set wins. Without a chosen set the Monsters row is taken
    // silently; when a chosen set has no row it is taken with an error. If Monsters is missing
    // too, no egg is made and a different error is logged.
    const std::vector<Case> cases = {
        {"no set", false, Monsters, {EggRow(Beach, "Beach"), EggRow(Monsters, "Monsters")}, "Monsters", ""},
        {"own row, the first of two", true, Beach,
         {EggRow(Monsters, "Monsters"), EggRow(Beach, "Beach 1"), EggRow(Beach, "Beach 2")}, "Beach 1", ""},
        {"no row for the set", true, Halloween, {EggRow(Beach, "Beach"), EggRow(Monsters, "Monsters")}, "Monsters",
         "StandartFoilPhase: no shell row for set type Halloween; the Monsters row serves instead"},
        {"neither", true, Halloween, {EggRow(Beach, "Beach")}, "(no egg)",
         "StandartFoilPhase: no usable shell row for set type Halloween nor Monsters; no chocolate egg is made"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameStash::set = nullptr;
        if (c.chooseSet) ChooseSet(c.chosen);
        world.ClearLog();
        VariantShape shape = Standard();
        shape.eggRows = c.rows;
        StandartFoilPhase& variant = CreateVariant(shape);
        // The place gets its pose before Initialize, which creates the egg there. Its scale of 2
        // shows that the egg's own local scale stays one, so the egg appears at the place's scale.
        variant.chocolateEggPlace->SetPosition({1, 2, 3});
        variant.chocolateEggPlace->SetRotation(Quaternion::AngleAxis(30, Vector3::up()));
        variant.chocolateEggPlace->SetLocalScale({2, 2, 2});
        variant.Initialize(record);
        EXPECT_EQ(EggName(variant), c.egg);
        if (variant.chocolateEgg) {
            const engine::Transform& egg = variant.chocolateEgg->transform();
            EXPECT_EQ(egg.parent(), variant.chocolateEggPlace.get());
            EXPECT_LT(Vector3::Distance(egg.position(), {1, 2, 3}), 1e-5f);
            EXPECT_LT(Quaternion::Angle(egg.rotation(), variant.chocolateEggPlace->rotation()), 1e-3f);
            EXPECT_EQ(egg.localScale(), Vector3::one());
        }
        EXPECT_EQ(world.CountLog(LogLevel::Error, "StandartFoilPhase"), c.error.empty() ? 0 : 1);
        if (!c.error.empty()) {
            EXPECT_TRUE(world.HasLog(LogLevel::Error, c.error));
        }
        variant.End();
        variant.Clear();
        world.Step();
    }
}

TEST_F(StandartFoilPhaseTest, TheSetsFirstFoilMaterialDressesEveryWrapperAndTheArrivingEgg) {
    const std::string red = FoilMaterial("foil red");
    const std::string blue = FoilMaterial("foil blue");
    struct Case {
        const char* name;
        bool chooseSet;
        std::vector<std::string> materials;
        std::string worn;
        std::string error;
    };
    // Only material 0 of the set is used, so red is worn and blue ignored. When the list is empty
    // or its first entry does not load, the authored material stays, and the number in the error
    // tells the two apart: it has 0, or it has 1.
    const std::vector<Case> cases = {
        {"no set", false, {}, "authored", ""},
        {"a set", true, {red, blue}, "foil red", ""},
        {"a set without foil materials", true, {}, "authored", "set Beach has no foil material 0 (it has 0)"},
        {"a material that does not load", true, {"00000000000000000000000000000abc"}, "authored",
         "set Beach has no foil material 0 (it has 1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameStash::set = nullptr;
        if (c.chooseSet) ChooseSet(Beach, c.materials);
        VariantShape shape = Standard();
        // Gives the chosen Beach set a chocolate egg row of its own, so that only the material
        // differs between the cases.
        shape.eggRows.push_back(EggRow(Beach, "Beach"));
        // Stashed anew for each case, because the previous egg was destroyed with its variant.
        engine::GameObject& egg = StashEgg();
        world.ClearLog();
        StandartFoilPhase& variant = StartVariant(shape);
        for (int pack : {0, 1})
            for (Foil* foil : Pack(variant, pack)) EXPECT_EQ(foil->OutsideRenderer()->sharedMaterial()->name(), c.worn);
        EXPECT_EQ(egg.GetComponentInChildren<engine::MeshRenderer>()->sharedMaterial()->name(), c.worn);
        EXPECT_EQ(world.CountLog(LogLevel::Error, "FoilMaterials"), c.error.empty() ? 0 : 1) << "once, not per wrapper";
        if (!c.error.empty()) {
            EXPECT_TRUE(world.HasLog(LogLevel::Error, c.error));
        }
        variant.End();
        variant.Clear();
        world.Step();
    }
}

TEST_F(StandartFoilPhaseTest, FewerThanTwoPairsIsAnErrorAndAMissingPairDrivesNothing) {
    for (int pairs : {0, 1}) {
        SCOPED_TRACE(pairs);
        VariantShape shape = Standard();
        shape.pairs = pairs;
        world.ClearLog();
        StandartFoilPhase& variant = StartVariant(shape);
        EXPECT_TRUE(world.HasLog(LogLevel::Error,
                                 std::to_string(pairs) + " foil pairs, two are needed (front, back); a missing pair drives nothing"));
        world.Step();
        Down();
        Drag(-40);
        Up();
        world.StepSeconds(1);
        // With one pair the flick peels the front pack and the holder flips, but no pair is left
        // to grip the back one. With none, not even the front pack moves.
        EXPECT_EQ(variant.secondFoil, pairs == 1) << "pair 0 drives the front pack";
        Down();
        EXPECT_EQ(variant.currentFoilPair, nullptr);
        Drag(-500);
        Up();
        for (float target : Targets(variant, 1)) EXPECT_EQ(target, 0);
        world.StepSeconds(2);
        // Two seconds exceed the swipe and the notice delay, so completion is out of reach, not
        // merely late.
        EXPECT_FALSE(variant.isCompelted);
        variant.End();
        variant.Clear();
        world.Step();
    }
}

TEST_F(StandartFoilPhaseTest, ADragOrUpWithoutADownOnThisVariantIsIgnored) {
    StandartFoilPhase& variant = StartVariant();
    world.Step();
    // After a touch-down this drag would add 0.016 and the release would count as a big swipe.
    // Without one, both must leave the targets at 0 and start no vibration.
    Drag(-500);
    Up();
    for (float target : Targets(variant, 0)) EXPECT_EQ(target, 0);
    EXPECT_FALSE(LoopRunning());
    EXPECT_FALSE(variant.tutorialCor.IsRunning()) << "no wait before the camera arrives";
}

} // namespace
