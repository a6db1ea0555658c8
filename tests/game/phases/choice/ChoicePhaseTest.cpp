/*
 * Plays the choice phase through pointer input and checks what the player would notice: the camera
 * move, the chance bubble, the accept button, the hand-over of the chosen egg, the interstitial
 * and the tutorial. Most tests lay the eggs out in a row, drop one into the zone and then press
 * accept or grip again. Timings are checked by stepping to just before and just after the expected
 * moment. The last group drives the bubble directly, with no set added.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/TextMesh.h"
#include "game/core/Eye.h"
#include "game/core/GameStash.h"
#include "game/core/PlayerData.h"
#include "game/core/Runtime.h"
#include "tests/game/phases/choice/ChoiceFixture.h"

namespace choicetest {
namespace {

using engine::LogLevel;
using engine::Vector3;

// Adds a known heap on top of the shared scene. Tests that need other flags, config or saved data
// set them before StartWithHeap, because the phase is already playing when it returns.
class ChoicePhaseTest : public ChoiceFixture {
protected:
    // A set of three toys, one collected, its eggs carrying two title letters: chances 11, 22.
    void Heap() {
        monsters = AddSet(Monsters, 3, 0, 1, [](EggRecipe& egg) { egg.letters = 2; });
        Collect(*monsters, 1);
    }
    // Made, with the heap laid out in a row under the zone so that each egg can be pressed alone.
    void StartWithHeap() {
        Heap();
        StartPhase();
        // Three eggs would stand at x = -1.2, 0 and 1.2. The spacing is wider than an egg's
        // diameter of 0.5, so they do not touch, and the row is 3.5 below the zone's centre.
        // Velocity is cleared so that the spawn motion does not carry them off.
        const std::vector<Egg*> eggs = EggsOf(Monsters);
        for (size_t i = 0; i < eggs.size(); ++i) {
            eggs[i]->transform().SetPosition({1.2f * static_cast<float>(i) - 1.2f, -1.5f, -0.5f});
            eggs[i]->transform().SetRotation(engine::Quaternion::identity());
            eggs[i]->RigidBody()->SetVelocity(Vector3::zero());
        }
    }
    // Looks the egg up anew on each call, so the index refers to the live eggs at that moment;
    // tests that follow an egg past the accept hold a reference to it.
    Egg& EggAt(size_t i) const { return *EggsOf(Monsters)[i]; }
    std::string Percent() const { return bubble().percentTMP->text(); }
    engine::Transform& Rig() const { return Eye::Instance()->MainCamera()->transform(); }
    // Steps `seconds` of frames and tells whether the overlay came up meanwhile.
    bool OverlayCameWithin(double seconds) {
        // Compares the number of shows and not the current state, so an overlay that was already
        // up does not count, and one that came and went does.
        const int before = overlay->shows;
        world.StepSeconds(seconds);
        return overlay->shows > before;
    }

    std::shared_ptr<ModelSet> monsters;
};

// The parameter is the value of Runtime::isFirstLaunch.
class ChoicePhaseCameraTest : public ChoicePhaseTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ChoicePhaseCameraTest, TheRunsFirstLevelSnapsTheCameraAndLaterOnesMoveItOver1s) {
    Runtime::isFirstLaunch = GetParam();
    // Set before StartPhase, since the phase's camera takes its pose when it is built.
    viewPosition = {1, 2, -8};
    viewRotation = engine::Quaternion::Euler(20, 0, 0);
    StartPhase();
    if (GetParam()) {
        EXPECT_TRUE(Vector3::Distance(Rig().position(), viewPosition) < 1e-5f);
        return;
    }
    EXPECT_TRUE(Vector3::Distance(Rig().position(), {0, 0, -10}) < 1e-5f);
    world.StepSeconds(0.5);
    // The full way from (0, 0, -10) to (1, 2, -8) is sqrt(1 + 4 + 4) = 3, so the camera must be
    // between 0.1 and 2.9 from its goal here. The bounds leave the easing curve open.
    const float halfway = Vector3::Distance(Rig().position(), viewPosition);
    EXPECT_GT(halfway, 0.1f);
    EXPECT_LT(halfway, Vector3::Distance({0, 0, -10}, viewPosition) - 0.1f);
    // Brings the total to 1.01 s, just past the end of the move.
    world.StepSeconds(0.51);
    EXPECT_TRUE(Vector3::Distance(Rig().position(), viewPosition) < 1e-4f);
    EXPECT_GT(engine::Quaternion::Dot(Rig().rotation(), viewRotation), 1 - 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Launches, ChoicePhaseCameraTest, ::testing::Bool());

TEST_F(ChoicePhaseTest, TheBubbleStartsHiddenAndAReleaseIntoTheZoneShowsItAndTheButton) {
    StartWithHeap();
    EXPECT_EQ(BubbleScale(), 0);
    Egg& egg = EggAt(1);
    Grip(egg);
    DragTo(kZone);
    // The steps of DropIntoZone are written out here, because the state between the release frame
    // and the next physics step has to be checked as well.
    Up(kZone - kGripOffset);
    world.Step();
    EXPECT_TRUE(phase->isButtonShowed);
    EXPECT_TRUE(ButtonShown());
    EXPECT_EQ(Percent(), "22%");
    const int steps = counter->steps;
    while (counter->steps == steps) world.Step();
    EXPECT_TRUE(world.HasLog(LogLevel::Info, "dropped select " + egg.gameObject().name()));
    // The bubble was already shown on the release frame; the drop reported by the physics step
    // shows it again from zero, so it must still be small here.
    EXPECT_LT(BubbleScale(), 0.5f) << "popped again from nothing";
    world.StepSeconds(0.35);
    EXPECT_NEAR(BubbleScale(), 1, 1e-4f);
    EXPECT_NEAR(ButtonScale(), 1, 1e-4f);
}

TEST_F(ChoicePhaseTest, AnEggThatRollsIntoTheZoneShowsTheBubbleAndTheButtonWithoutAPressEndingThere) {
    StartWithHeap();
    Egg& egg = EggAt(0);
    Grip(egg);
    // At x = 2.3 the egg is 2.3 from the zone's centre, well beyond the 1.05 at which the
    // colliders touch. The longer drag gives it time to arrive before the release.
    DragTo({2.3f, 2, -0.5f}, 1.5);
    Release({2.3f, 2, -0.5f});
    EXPECT_FALSE(phase->isButtonShowed);
    // Closing the gap of 2.3 - 1.05 = 1.25 at 3 units a second takes a little over 0.4 s, which
    // leaves room within the second for the bubble to finish its pop.
    egg.RigidBody()->SetVelocity({-3, 0, 0});
    world.StepSeconds(1);
    EXPECT_TRUE(phase->isButtonShowed);
    EXPECT_TRUE(ButtonShown());
    EXPECT_EQ(Percent(), "11%");
    EXPECT_NEAR(BubbleScale(), 1, 1e-4f);
    EXPECT_EQ(world.CountLog(LogLevel::Info, "dropped select "), 1);
}

// The second grip checks that the state stays hidden when a press comes while the button is
// already gone.
TEST_F(ChoicePhaseTest, AGripWhileTheButtonShowsHidesItAndShrinksTheBubble) {
    StartWithHeap();
    Egg& egg = EggAt(0);
    DropIntoZone(egg);
    world.StepSeconds(0.5);
    Grip(EggAt(1));
    EXPECT_FALSE(phase->isButtonShowed);
    EXPECT_FALSE(ButtonShown());
    world.StepSeconds(0.21);
    EXPECT_NEAR(BubbleScale(), 0, 1e-5f);
    Grip(EggAt(1));
    EXPECT_FALSE(phase->isButtonShowed);
}

TEST_F(ChoicePhaseTest, AnAcceptWithTheZoneEmptyIsIgnored) {
    StartWithHeap();
    // Invokes the click handler directly, past the button's interactable state, so the phase
    // itself has to refuse an accept without an egg.
    PressAccept();
    world.StepSeconds(0.5);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(phase->isCompleted);
    EXPECT_FALSE(chooser().IsCompleted);
    EXPECT_EQ(BubbleScale(), 0);
}

TEST_F(ChoicePhaseTest, TheZoneStoresTheEggAndItsSetBeforeTheLaunchHandlerRunsAndTheEggOutlivesThePhase) {
    StartWithHeap();
    Egg& egg = EggAt(0);
    // The Ref turns empty when the object is destroyed, so it can show later whether the egg is
    // still alive.
    engine::Ref<engine::GameObject> eggObject = &egg.gameObject();
    DropIntoZone(egg);
    engine::GameObject* seenEgg = nullptr;
    std::shared_ptr<ModelSet> seenSet;
    // What the level launch does: ends this phase, then initialises the next, which reads the stash.
    onComplete = [&] {
        // End() runs before the stash is read, so the test also proves that ending the phase does
        // not take the egg or the set away from the next one.
        phase->End();
        seenEgg = GameStash::eggFromChoice.get();
        seenSet = GameStash::set;
    };
    PressAccept();
    ASSERT_EQ(completions, 1);
    EXPECT_EQ(seenEgg, &egg.gameObject());
    EXPECT_EQ(seenSet, monsters);
    EXPECT_TRUE(phase->isCompleted);
    EXPECT_TRUE(chooser().IsCompleted);
    EXPECT_TRUE(egg.finishScaleDown);
    EXPECT_EQ(egg.transform().parent(), nullptr) << "taken out of the heap";
    PressAccept();
    EXPECT_EQ(completions, 1) << "once";

    // 0.68 s and then 0.72 s enclose the 0.7 s mark; the later 0.3 s brings the total to 1.02 s,
    // just past the hiding at 1 s.
    world.StepSeconds(0.68);
    EXPECT_EQ(VoicesOf(lettersClip), 0);
    world.StepSeconds(0.04);
    EXPECT_EQ(VoicesOf(lettersClip), 1) << "the letters fly 0.7 s after the accept";
    EXPECT_TRUE(phase->gameObject().activeSelf());
    world.StepSeconds(0.3);
    EXPECT_FALSE(phase->gameObject().activeSelf()) << "hidden 1 s after the end";
    EXPECT_TRUE(eggObject->activeInHierarchy());
    EXPECT_NEAR(egg.body->localScale().x, 1, 1e-4f);
    // Clearing destroys the phase, and the egg survives because the accept had already detached it
    // from the heap.
    phase->Clear();
    world.Step();
    EXPECT_FALSE(phase);
    EXPECT_TRUE(eggObject);
}

TEST_F(ChoicePhaseTest, ALaunchHandlerThatClearsThePhaseAtOnceLeavesTheChosenEggAlive) {
    StartWithHeap();
    Egg& egg = EggAt(0);
    engine::Ref<engine::GameObject> eggObject = &egg.gameObject();
    DropIntoZone(egg);
    onComplete = [&] {
        phase->End();
        phase->Clear();
    };
    PressAccept();
    // Runs past both the 0.7 s letters and the 1 s hiding, so that any delayed work still touching
    // the cleared phase would show up as a logged error.
    world.StepSeconds(1.5);
    EXPECT_FALSE(phase);
    ASSERT_TRUE(eggObject);
    EXPECT_EQ(GameStash::eggFromChoice.get(), eggObject.get());
    EXPECT_EQ(Errors(), "");
}

// One row of settings, with the number of interstitial log lines a single accept should produce.
struct InterstitialCase {
    int globalLevel;
    int interAfterChooseEgg;
    bool adsOff;
    int expected;
};

class ChoicePhaseInterstitialTest : public ChoicePhaseTest, public ::testing::WithParamInterface<InterstitialCase> {};

TEST_P(ChoicePhaseInterstitialTest, TheInterstitialComesFromTheConfiguredGlobalLevelWhileAdsAreOn) {
    const InterstitialCase& row = GetParam();
    // Config, level and ads flag are all set before the phase starts, so the row holds for the
    // whole run.
    Configure([&row](MoravelGameConfig& config) { config.interAfterChooseEgg = row.interAfterChooseEgg; });
    PlayerData::Instance()->globalLevel.SetValue(row.globalLevel);
    GameStash::isAdsOff = row.adsOff;
    StartWithHeap();
    DropIntoZone(EggAt(0));
    PressAccept();
    EXPECT_EQ(completions, 1) << "the ad is not waited for";
    EXPECT_EQ(Interstitials(), row.expected);
}

// With the setting at 1, level 2 gives no ad while 3 and 7 do, so it is a lower bound and not one
// exact level. At level 3 a setting of 2 is still too early and 0 gives none; the last row repeats
// the first with ads off.
INSTANTIATE_TEST_SUITE_P(Rows, ChoicePhaseInterstitialTest,
                         ::testing::Values(InterstitialCase{3, 1, false, 1}, InterstitialCase{2, 1, false, 0},
                                           InterstitialCase{7, 1, false, 1}, InterstitialCase{3, 0, false, 0},
                                           InterstitialCase{3, 2, false, 0}, InterstitialCase{3, 1, true, 0}));

TEST_F(ChoicePhaseTest, TheFirstChoiceEverShowsTheTutorialAtOnceAndSavesItsFlag) {
    // The fixture marks this tutorial as seen, so the flag is cleared to reach the first-time
    // path.
    PlayerData::Instance()->tutorials.EditValue().chooseEggShowed = false;
    StartWithHeap();
    // Taken after the start, so hides from setting up the scene do not count towards the one
    // expected below.
    const int hides = overlay->hides;
    EXPECT_EQ(overlay->shows, 1);
    EXPECT_TRUE(phase->isTutorialActive);
    EXPECT_TRUE(PlayerData::Instance()->tutorials.Value().chooseEggShowed);
    EXPECT_NE(Stored("tutorials").find("\"chooseEggShowed\":true"), std::string::npos) << Stored("tutorials");
    DropIntoZone(EggAt(0));
    EXPECT_FALSE(phase->isTutorialActive);
    EXPECT_EQ(overlay->hides, hides + 1);
}

class ChoicePhaseTutorialTest : public ChoicePhaseTest, public ::testing::WithParamInterface<double> {};

// Run at two frame times, because the wait ends on a frame boundary. The extra frame in the second
// window allows for that: at 1/30 s the overlay may come up to about 3.03 s after the start.
TEST_P(ChoicePhaseTutorialTest, LaterTheTutorialComes3sAfterPlayAndAgain3sAfterAGripWhileTheButtonShows) {
    world.SetFrameTime(GetParam());
    StartWithHeap();
    EXPECT_EQ(overlay->shows, 0);
    EXPECT_FALSE(OverlayCameWithin(2.95));
    EXPECT_TRUE(OverlayCameWithin(0.05 + GetParam()));
    EXPECT_EQ(overlay->shows, 1);

    DropIntoZone(EggAt(0));
    EXPECT_FALSE(phase->isTutorialActive) << "hidden once an egg is in the zone";
    EXPECT_FALSE(OverlayCameWithin(4)) << "no repeat while the button shows";
    // Gripping another egg hides the button and starts a new 3 s wait.
    Grip(EggAt(1));
    EXPECT_FALSE(OverlayCameWithin(2.95));
    EXPECT_TRUE(OverlayCameWithin(0.05 + GetParam()));
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, ChoicePhaseTutorialTest, ::testing::Values(1.0 / 60, 1.0 / 30));

// The drop comes 1 s into the wait; the 4 s after it run well past the 3 s at which the overlay
// would have come.
TEST_F(ChoicePhaseTest, AnEggReleasedIntoTheZoneWithinTheFirst3sStopsTheTutorial) {
    StartWithHeap();
    world.StepSeconds(1);
    DropIntoZone(EggAt(0));
    EXPECT_FALSE(OverlayCameWithin(4));
    EXPECT_EQ(overlay->shows, 0);
}

TEST_F(ChoicePhaseTest, TheTutorialNeverComesAfterTheAccept) {
    StartWithHeap();
    // Held in the zone, never released: the wait from Play still runs at the accept.
    Grip(EggAt(0));
    // The drag takes 0.5 s, so most of the 3 s wait is left at the accept. The zone already counts
    // a held egg as chosen, which lets the accept go through without a release.
    DragTo(kZone);
    ASSERT_NE(zone().ChoosedItem(), nullptr);
    PressAccept();
    ASSERT_EQ(completions, 1);
    EXPECT_FALSE(OverlayCameWithin(4));
    EXPECT_EQ(overlay->shows, 0);
}

TEST_F(ChoicePhaseTest, TheEndHidesAShownTutorialAndDropsTheWait) {
    PlayerData::Instance()->tutorials.EditValue().chooseEggShowed = false;
    StartWithHeap();
    ASSERT_TRUE(phase->isTutorialActive);
    DropIntoZone(EggAt(0));
    // Gripping while the button shows is what starts the wait again, so the coroutine is running
    // before the egg is dropped back and accepted.
    Grip(EggAt(0));
    ASSERT_TRUE(phase->tutorialCor.IsRunning());
    Release(kZone);
    DropIntoZone(EggAt(0));
    onComplete = [&] { phase->End(); };
    PressAccept();
    EXPECT_FALSE(phase->tutorialCor.IsRunning());
    EXPECT_FALSE(OverlayCameWithin(4));
}

class EpicBubbleTest : public ChoicePhaseTest {
protected:
    // Starts the phase without adding a set, so the bubble changes just through the calls each
    // test makes.
    EpicBubbleTest() { StartPhase(); }
};

// Rounds to the nearest whole number and does not cut off, so 12.6 gives 13%. The text is read
// with no frame in between, so Show must set it at once.
TEST_F(EpicBubbleTest, TheChanceShowsWithoutDecimals) {
    for (auto [chance, text] : {std::pair{12.4f, "12%"}, std::pair{12.6f, "13%"}, std::pair{0.0f, "0%"},
                                std::pair{99.5f, "100%"}}) {
        bubble().Show(chance);
        EXPECT_EQ(Percent(), text) << chance;
    }
}

TEST_F(EpicBubbleTest, AShowRightAfterAShrinkPopsFromNothingTo11AndSettlesAt1) {
    bubble().Show(10);
    world.StepSeconds(0.4);
    ASSERT_NEAR(BubbleScale(), 1, 1e-4f);
    // Hide(false) shrinks over time, while Hide(true) drops to zero at once; 0.05 s in, the bubble
    // is still partly visible.
    bubble().Hide(false);
    world.StepSeconds(0.05);
    ASSERT_GT(BubbleScale(), 0.3f);
    bubble().Show(20);
    EXPECT_EQ(BubbleScale(), 0) << "the shrink completes first";
    float peak = 0;
    // The highest value over the frames is kept, since the overshoot to 1.1 lasts too briefly to
    // be caught at a fixed time.
    for (int i = 0; i < 12; ++i) {
        world.Step();
        peak = std::max(peak, BubbleScale());
    }
    EXPECT_NEAR(peak, 1.1f, 0.01f);
    world.StepSeconds(0.15);
    EXPECT_NEAR(BubbleScale(), 1, 1e-4f);
}

TEST_F(EpicBubbleTest, ItPopsToTheScaleItsOwnTransformHadWhenMade) {
    engine::GameObject& object = engine::GameObject::Create("big bubble");
    engine::GameObject& body = engine::GameObject::Create("body");
    body.transform().SetParent(&object.transform(), false);
    // The scale is set before the component is added, because the bubble takes its target from its
    // own transform at that point. The body keeps scale 1 until then, so ending at 2 proves which
    // transform was read.
    object.transform().SetLocalScale({2, 2, 2});
    auto& big = object.AddComponent<EpicBubble>();
    big.scaleBody = &body.transform();
    big.Hide(true);
    EXPECT_EQ(body.transform().localScale().x, 0);
    big.Show(5);
    world.StepSeconds(0.4);
    EXPECT_NEAR(body.transform().localScale().x, 2, 1e-4f);
}

} // namespace
} // namespace choicetest
