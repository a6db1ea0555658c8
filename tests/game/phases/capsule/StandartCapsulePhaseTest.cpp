/*
 * Plays the capsule phase with simulated presses and stepped time, and checks how the opening
 * value, effects, haptics, reports and the toy's hand-over follow from them. Down and Up press and
 * release, and SecondsUntil steps the world until a condition holds, so measured times are exact
 * to about a frame. An offer is reached in a fixed order: choose an epic set, start the variant,
 * open it fully, wait for the offer's log line, then answer. The counters completions, discards
 * and opened, the log and the static GameStash outlive a single variant, so bodies that loop over
 * cases call Drop between them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "game/core/CapsulePhaseLinksData.h"
#include "game/core/GameStash.h"
#include "game/core/PlayerData.h"
#include "game/core/Runtime.h"
#include "game/interface/UIScreens.h"
#include "game/phases/capsule/CapsulePhase.h"
#include "tests/game/phases/capsule/CapsuleVariantFixture.h"
#include "tests/game/support/SpineScene.h"
#include "tests/game/support/TestPhase.h"

namespace {

using Result = AdsMediator::ResultMediator;
using engine::LogLevel;

// Adds helpers only; the world, the counters, the mediator and the way to start a variant come
// from the fixture.
class StandartCapsulePhaseTest : public capsuletest::CapsuleVariantFixture {
protected:
    // Held until the capsule is fully open, then released.
    void OpenFully(const StandartCapsulePhase& variant) {
        Down();
        // A fatal assertion leaves just this helper, not the test that called it. If the capsule
        // never opens, Up is skipped and the test goes on with the finger still down.
        ASSERT_GT(SecondsUntil([&] { return variant.isCapsuleFullOpen; }), 0);
        Up();
    }
    void WaitForOffer() {
        // The offer is recognised by its log line alone. A line left from an earlier case would
        // satisfy this before the new offer comes, which is why Drop clears the log.
        ASSERT_GT(SecondsUntil([&] { return world.HasLog(LogLevel::Info, "Show offer: ad_rewarded_epic_toy"); }), 0);
    }
    // Gone with its toy, so the next case starts clean.
    void Drop(StandartCapsulePhase& variant) {
        // Some cases end with the finger still down, so it is lifted while the variant can still
        // hear it.
        Up();
        variant.Clear();
        // A toy that was handed out has no parent any more, so clearing the variant does not take
        // it along. It has to be destroyed by hand, and the static reference reset, or the next
        // case would find a toy it never won.
        if (GameStash::linkModel) engine::Destroy(GameStash::linkModel->gameObject());
        GameStash::linkModel = nullptr;
        // Destroyed objects go at the end of a frame, so one frame must pass before the next
        // variant starts. The log is cleared after it, to take along whatever that frame wrote.
        world.Step();
        world.ClearLog();
        completions = discards = opened = 0;
    }
    // The capsule's animation time is the opening itself: 0.9 is the threshold and 1 is fully
    // open.
    float Time(const StandartCapsulePhase& variant) const { return variant.capsule->CurrentAnimationTime(); }
    // Gives the index of the first line that contains the fragment, or -1 when there is none.
    // Since -1 is less than a real index, an order check needs a separate check that both lines
    // exist.
    int LogIndex(const std::string& fragment) const {
        const auto& lines = world.log();
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].text.find(fragment) != std::string::npos) return static_cast<int>(i);
        return -1;
    }
};

// Seconds per frame. Running the same hold at three rates shows that the opening depends on time
// and not on the number of frames.
const double kFrameTimes[] = {1.0 / 60, 1.0 / 30, 1.0 / 144};

// The opening rises by 3 per second: 0.9 takes 0.3 s, and the remaining 0.1 takes 0.1 / 3, about
// 0.033 s. At 60 frames a second that is 18 frames to the threshold and two more to the end.
TEST_F(StandartCapsulePhaseTest, ASteadyHoldReachesTheThresholdAtThreeTenthsAndOpensFullyAThirtiethLater) {
    for (double frame : kFrameTimes) {
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        world.SetFrameTime(frame);
        StandartCapsulePhase& variant = StartStandard();
        Down();
        const double threshold = SecondsUntil([&] { return variant.isCapsuleOpenDetected; });
        // A crossing is noticed only at the end of a frame, so the measured time may be off by one
        // frame; the extra 1e-4 covers rounding.
        EXPECT_NEAR(threshold, 0.3, frame + 1e-4);
        EXPECT_TRUE(variant.openFx->isPlaying()) << "the open effect plays at 0.9, finger still down";
        // Reaching the threshold is not yet an opening: the callback counted here comes with the
        // full opening, checked below.
        EXPECT_EQ(opened, 0);
        const double full = SecondsUntil([&] { return variant.isCapsuleFullOpen; });
        // Counted from the threshold, since SecondsUntil starts afresh at each call.
        EXPECT_NEAR(full, 0.1 / 3, frame + 1e-4);
        EXPECT_FLOAT_EQ(Time(variant), 1);
        EXPECT_EQ(opened, 1);
        EXPECT_FALSE(variant.capsule->hideObjects[0]->activeSelf()) << "the shell hides at the full opening";
        Drop(variant);
    }
}

TEST_F(StandartCapsulePhaseTest, OnlyAPressOfAtMostATenthIsATapThatRisesForAFifthOfASecondThenFalls) {
    struct Case {
        double frame;
        int pressFrames;
        bool tap;
    };
    // The presses last 0.017, 0.05 and 0.067 s, which are taps, and twice 0.15 s, which is too
    // long. The last case has as few frames as the second but is no tap, so the limit must be
    // measured in seconds.
    const Case cases[] = {{1.0 / 60, 1, true}, {1.0 / 60, 3, true}, {1.0 / 30, 2, true},
                          {1.0 / 60, 9, false}, {1.0 / 20, 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frame << ", press of " << c.pressFrames << " frames");
        world.SetFrameTime(c.frame);
        StandartCapsulePhase& variant = StartStandard();
        Down();
        world.Step(c.pressFrames);
        Up();
        // Taken after the release, so what the press itself added while held is left out of the
        // rise measured below.
        const float released = Time(variant);
        const int hapticsAtRelease = Haptics();
        // The number of frames in a fifth of a second: 12 at 1/60, 6 at 1/30, 4 at 1/20. Adding
        // 0.5 makes the cast round, because a quotient such as 11.999 would otherwise lose a
        // frame.
        const int tweenFrames = static_cast<int>(0.2 / c.frame + 0.5);
        float previous = released;
        bool fell = false;
        for (int i = 0; i < tweenFrames; ++i) {
            world.Step();
            // Compared frame by frame, because a dip in the middle of the tween would not show in
            // the end value. The small margin ignores rounding.
            fell = fell || Time(variant) < previous - 1e-6f;
            previous = Time(variant);
        }
        if (c.tap) {
            EXPECT_FALSE(fell) << "no fall while the tap's tween runs";
            EXPECT_NEAR(Time(variant) - released, 0.75f, 0.1f);
            EXPECT_GE(Haptics() - hapticsAtRelease, tweenFrames - 1) << "a light haptic on every update";
            // Two more frames take the tween past its end on any rounding, so that the fall below
            // is measured without a remaining rise in it.
            world.Step(2);
            const float settled = Time(variant);
            world.Step(static_cast<int>(0.1 / c.frame + 0.5));
            // A tenth of a second at 3 per second is 0.3.
            EXPECT_NEAR(settled - Time(variant), 0.3f, 0.02f) << "then it falls at 3 per second";
        } else {
            // In 0.2 s the opening falls by 0.6 at most, but it stops at zero. A press of 0.15 s
            // has raised it by about 0.45, so there the expected fall is the 0.45 and not the 0.6.
            EXPECT_NEAR(released - Time(variant), std::min(released, 0.6f), 0.02f) << "it falls at once, at 3 per second";
            EXPECT_EQ(Haptics(), hapticsAtRelease);
        }
        EXPECT_FALSE(variant.isCapsuleOpenDetected);
        Drop(variant);
    }
}

TEST_F(StandartCapsulePhaseTest, OverlappingTapsBothAddTheirRise) {
    // The highest opening after one tap, or after two taps a tenth of a second apart.
    auto peakAfter = [&](int taps) {
        StandartCapsulePhase& variant = StartStandard();
        variant.tapAnimationSpeedRise = 2; // each tap adds about 0.3; kept under the threshold
        float peak = 0;
        for (int tap = 0; tap < taps; ++tap) {
            // No frame passes between Down and Up, so holding adds nothing and the rise is the
            // tap's own.
            Down();
            Up();
            // Six frames at 1/60 are the tenth of a second between the taps, half of one tap's
            // tween.
            for (int i = 0; i < 6; ++i) {
                world.Step();
                peak = std::max(peak, Time(variant));
            }
        }
        // Another half second, because the peak comes after the last tap's own six frames.
        for (int i = 0; i < 30; ++i) {
            world.Step();
            peak = std::max(peak, Time(variant));
        }
        Drop(variant);
        return peak;
    };
    const float one = peakAfter(1);
    EXPECT_GT(one, 0.25f);
    // The second tap starts while the first is still rising, so nothing falls in between and the
    // peak is the plain sum of both.
    EXPECT_NEAR(peakAfter(2), 2 * one, 0.01f) << "a second tap that cut the first short would add about a sixth less";
}

TEST_F(StandartCapsulePhaseTest, APressAfterTheOpenEffectStartsNeitherTheHoldEffectNorTheVibration) {
    StandartCapsulePhase& variant = StartStandard();
    Down();
    // Waits for the effect at the threshold and not for the full opening, so the finger is still
    // down when the states below are read.
    ASSERT_GT(SecondsUntil([&] { return variant.openFxExecuted; }), 0);
    EXPECT_TRUE(variant.isHolding);
    EXPECT_FALSE(variant.isHoldFxActive) << "the hold effect stops at the open effect";
    EXPECT_EQ(VoicesOf(popClip), 1);
    EXPECT_GT(Haptics(), 1) << "the hold vibrated, the pop gave one more";
    Up();
    world.Step();
    // The baseline is read one frame after the release, so that the first press can add nothing to
    // it later.
    const int haptics = Haptics();
    Down();
    EXPECT_FALSE(variant.isHoldFxActive);
    world.StepSeconds(0.5);
    EXPECT_EQ(Haptics(), haptics) << "no vibration loop for a late press";
    Up();
    // The capsule opened once over both presses; the late one did not open it again.
    EXPECT_EQ(opened, 1);
}

TEST_F(StandartCapsulePhaseTest, TheOfferComesASecondAndAHalfAfterTheFullOpening) {
    for (double frame : {1.0 / 60, 1.0 / 20}) {
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        world.SetFrameTime(frame);
        ChooseSet(true);
        StandartCapsulePhase& variant = StartStandard();
        // Compared as a difference below, so reports from the previous frame time do not matter.
        const int offers = Analytics("trackRewardedOffer");
        OpenFully(variant);
        // The epic screen is already up at the full opening, well before the offer.
        EXPECT_EQ(UI::UIScreens::Instance()->CurrentScreen(), TypeScreen::EPIC_SCREEN);
        // OpenFully returns in the frame of the full opening, so the wait is counted from there.
        const double wait = SecondsUntil([&] { return world.HasLog(LogLevel::Info, "Show offer: ad_rewarded_epic_toy"); });
        EXPECT_NEAR(wait, 1.5, frame + 1e-4);
        EXPECT_EQ(Analytics("trackRewardedOffer"), offers + 1);
        EXPECT_EQ(completions, 0) << "nothing is handed out before the answer";
        Drop(variant);
        // The offer was left unanswered. Its remaining wait has to run out here, or it could end
        // inside the next case.
        world.SetFrameTime(1.0 / 60);
        world.StepSeconds(4); // the offer's own no-thanks wait ends
    }
}

TEST_F(StandartCapsulePhaseTest, EachAnswerToTheOfferGivesOrRestartsWithItsReportsInOrder) {
    // One answer and what must follow from it. A noThanksEpic of 1 hands out the toy in spite of a
    // refusal: the loss is still reported, but the level does not fail. The reports are listed in
    // the order in which they must come.
    struct Case {
        const char* name;
        Result result;
        int noThanksEpic;
        bool toy;
        std::vector<std::string> reports;
    };
    const Case cases[] = {
        {"watched", Result::AdsDone, 0, true, {"trackItem"}},
        {"refused", Result::NoThanks, 0, false, {"trackItemLoss", "trackLevelFailed"}},
        {"aborted", Result::AdsAbort, 0, false, {"trackItemLoss", "trackLevelFailed"}},
        {"refused, kept", Result::NoThanks, 1, true, {"trackItemLoss"}},
        {"aborted, kept", Result::AdsAbort, 1, true, {"trackItemLoss"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetNoThanksEpic(c.noThanksEpic);
        ChooseSet(true);
        StandartCapsulePhase& variant = StartStandard();
        size_t reportsAtDiscard = 0;
        // Notes how many reports existed when the restart was asked for. If this equals the count
        // before the answer, the request came ahead of both reports.
        variant.OnEpicDiscard().Add([&] { reportsAtDiscard = AnalyticsLines().size(); });
        OpenFully(variant);
        WaitForOffer();
        // Taken after the offer has made its own report, so from this index on there are only
        // reports caused by the answer.
        const size_t before = AnalyticsLines().size();
        // A refusal goes through the widget, as the no-thanks button sends it.
        if (c.result == Result::NoThanks) mediator->OnNoThanks();
        else variant.OnAdsMediatorResult(c.result);

        const auto lines = AnalyticsLines();
        std::vector<std::string> reports;
        for (size_t i = before; i < lines.size(); ++i) reports.push_back(lines[i]["event"].get<std::string>());
        EXPECT_EQ(reports, c.reports);
        ASSERT_FALSE(lines.empty());
        const auto& item = lines[before]["args"];
        EXPECT_EQ(item["item"], "Beach_Crab");
        EXPECT_EQ(item["ownedItems"], 1) << "the toy being given is not counted yet";
        EXPECT_EQ(item["sourceId"], 2);
        EXPECT_TRUE(world.HasLog(LogLevel::Info, "Beach_Crab, 1"));
        // Two expected reports mean that the level failed, which happens only where the toy is not
        // kept.
        if (c.reports.size() == 2) {
            EXPECT_EQ(lines.back()["args"]["level"], kGlobalLevel);
            EXPECT_EQ(lines.back()["args"]["score"], 0);
            EXPECT_EQ(discards, 1);
            EXPECT_EQ(reportsAtDiscard, before) << "the restart is asked for before any report";
            // The item line is known to exist from the check above. The fail line is tested
            // against -1 first, so that a missing line is reported as such.
            const int itemLine = LogIndex("Beach_Crab, 1");
            const int failLine = LogIndex("Level fail 7");
            EXPECT_GE(failLine, 0);
            EXPECT_LT(itemLine, failLine);
        } else {
            EXPECT_EQ(discards, 0);
        }
        // Long enough for the turn and the hand-over, and also for a toy to turn up wrongly after
        // a refusal.
        world.StepSeconds(1);
        EXPECT_EQ(static_cast<bool>(GameStash::linkModel), c.toy);
        EXPECT_EQ(completions, c.toy ? 1 : 0);
        if (c.toy) {
            EXPECT_EQ(GameStash::linkModel->gameObject().name(), "Crab");
        }
        Drop(variant);
        world.StepSeconds(4);
    }
}

TEST_F(StandartCapsulePhaseTest, WithoutAnOfferThereIsNoItemReport) {
    struct Case {
        const char* name;
        bool epic;
        bool adsOff;
    };
    // An offer needs both an epic toy and ads switched on; each case takes one of the two away.
    for (const Case& c : {Case{"epic, ads off", true, true}, Case{"plain toy", false, false}}) {
        SCOPED_TRACE(c.name);
        GameStash::isAdsOff = c.adsOff;
        ChooseSet(c.epic);
        StandartCapsulePhase& variant = StartStandard();
        OpenFully(variant);
        // Past the 1.5 s at which an offer would have come.
        world.StepSeconds(2);
        EXPECT_FALSE(world.HasLog(LogLevel::Info, "Show offer"));
        EXPECT_EQ(Analytics("trackItem") + Analytics("trackItemLoss"), 0);
        EXPECT_EQ(completions, 1);
        ASSERT_TRUE(GameStash::linkModel);
        EXPECT_EQ(GameStash::linkModel->gameObject().name(), "Crab");
        EXPECT_EQ(variant.openEpicFx->isPlaying(), c.epic) << "the epic effect is the toy's, offer or not";
        Drop(variant);
    }
}

TEST_F(StandartCapsulePhaseTest, TheToyStandsFreeAtItsTemplatePlaceAndItsPartsDropAtTheToysPointAfterTheTurn) {
    for (double frame : {1.0 / 60, 1.0 / 25}) {
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        world.SetFrameTime(frame);
        ChooseSet(false);
        StandartCapsulePhase& variant = StartStandard();
        OpenFully(variant);
        // Read before the turn begins; the parts have to arrive at this place once the turn is
        // over.
        const engine::Vector3 point = variant.capsule->ToysPoint()->position();
        // Stays false until the toy exists, so the wait can begin before it is made. A toy without
        // parts would pass as having all of them in place, which the count of 3 below rules out.
        auto partsAtPoint = [&] {
            if (!variant.linkModel) return false;
            for (const auto& part : variant.linkModel->UseableParts())
                if ((part->transform().position() - point).magnitude() > 1e-4f) return false;
            return true;
        };
        const double wait = SecondsUntil(partsAtPoint);
        EXPECT_NEAR(wait, kDelayToRotate + kRotateDuration, frame + 1e-4);
        EXPECT_EQ(completions, 1) << "completes as the parts drop";
        LinkModel* toy = variant.linkModel.get();
        ASSERT_NE(toy, nullptr);
        EXPECT_EQ(GameStash::linkModel.get(), toy);
        EXPECT_EQ(toy->gameObject().name(), "Crab");
        // Without a parent the toy is not destroyed together with the phase objects.
        EXPECT_EQ(toy->transform().parent(), nullptr);
        EXPECT_NEAR((toy->transform().position() - engine::Vector3(1, 2, 3)).magnitude(), 0, 1e-4f);
        EXPECT_EQ(variant.useablePartTransforms.size(), 3u);
        for (const auto& part : toy->UseableParts()) EXPECT_FLOAT_EQ(part->transform().localScale().x, part->dropScale);
        // A quarter turn about the up axis carries (1, 0, 0) to (0, 0, -1); a turn the other way
        // would give (0, 0, 1).
        const engine::Vector3 turned = variant.capsule->transform().rotation() * engine::Vector3(1, 0, 0);
        EXPECT_NEAR((turned - engine::Vector3(0, 0, -1)).magnitude(), 0, 1e-3f) << "turned 90 degrees about up";
        EXPECT_TRUE(variant.isCompleted);
        Drop(variant);
    }
}

TEST_F(StandartCapsulePhaseTest, WithoutAChosenSetTheTemplatesToyIsHandedOutAsAPlainToyWithoutReports) {
    StandartCapsulePhase& variant = StartStandard();
    const toytest::Toy standIn = BuildToy("StandIn", {0, 0, 2});
    standIn.model->transform().SetParent(&variant.transform(), true);
    // Starts switched off, so finding it active later proves that the hand-over switched it on.
    standIn.model->gameObject().SetActive(false);
    // No set was chosen, so this assigned model is the only toy the variant has.
    variant.linkModel = standIn.model;
    OpenFully(variant);
    world.StepSeconds(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(GameStash::linkModel.get(), standIn.model);
    EXPECT_TRUE(standIn.model->gameObject().activeInHierarchy());
    EXPECT_EQ(standIn.model->transform().parent(), nullptr) << "it outlives the phase objects";
    EXPECT_TRUE(variant.openFx->isPlaying());
    EXPECT_FALSE(variant.openEpicFx->isPlaying());
    EXPECT_FALSE(world.HasLog(LogLevel::Info, "Show offer"));
    EXPECT_EQ(Analytics("trackItem") + Analytics("trackItemLoss") + Analytics("trackLevelFailed"), 0);
    const engine::Vector3 offset = variant.linkModel->UseableParts()[0]->transform().position() - variant.capsule->ToysPoint()->position();
    EXPECT_NEAR(offset.magnitude(), 0, 1e-4f);
}

TEST_F(StandartCapsulePhaseTest, AnAnswerArrivingAfterARestartDestroyedTheVariantReachesNothing) {
    ChooseSet(true);
    StandartCapsulePhase& variant = StartStandard();
    OpenFully(variant);
    WaitForOffer();
    variant.Clear();
    // The variant lives until the end of the frame in which it was cleared. Without this step the
    // answer would still reach it, as the next test shows. From here on the reference must not be
    // used.
    world.Step();
    const size_t before = AnalyticsLines().size();
    mediator->OnNoThanks();
    // Gives anything delayed the time to show itself.
    world.StepSeconds(1);
    EXPECT_EQ(discards, 0);
    EXPECT_EQ(AnalyticsLines().size(), before);
    EXPECT_FALSE(world.HasLog(LogLevel::Info, "Level fail"));
}

TEST_F(StandartCapsulePhaseTest, ARestartThatClearsTheVariantInsideTheRefusalStillGetsBothReports) {
    ChooseSet(true);
    StandartCapsulePhase& variant = StartStandard();
    // Turns false when the object is destroyed, so it can be asked after the plain reference has
    // become unusable.
    engine::Ref<StandartCapsulePhase> alive(&variant);
    variant.OnEpicDiscard().Add([&] { variant.Clear(); }); // as the level launch clears the level
    OpenFully(variant);
    WaitForOffer();
    mediator->OnNoThanks();
    // Both reports are read before a frame passes: they are made inside the refusal, after the
    // restart handler has already cleared the variant. This works because the object is destroyed
    // only at the frame's end.
    EXPECT_EQ(Analytics("trackItemLoss"), 1);
    EXPECT_EQ(Analytics("trackLevelFailed"), 1);
    world.Step();
    EXPECT_FALSE(alive) << "gone at the frame's end";
    world.StepSeconds(1);
    EXPECT_FALSE(GameStash::linkModel) << "no toy for a refused level";
}

TEST_F(StandartCapsulePhaseTest, AnEndFromTheCompletionStopsListeningAndHidesTheVariantASecondLater) {
    StandartCapsulePhase& variant = StartStandard();
    // End is called from inside the completion callback, while the variant is still busy
    // completing.
    variant.OnComplete().Add([&] { variant.End(); });
    OpenFully(variant);
    ASSERT_GT(SecondsUntil([&] { return completions == 1; }), 0);
    // 0.9 s and then 1.1 s after the completion enclose the one second at which the variant is
    // hidden.
    world.StepSeconds(0.9);
    EXPECT_TRUE(variant.gameObject().activeSelf());
    world.StepSeconds(0.2);
    EXPECT_FALSE(variant.gameObject().activeSelf());
    const int haptics = Haptics();
    Down();
    world.StepSeconds(0.3);
    Up();
    EXPECT_EQ(Haptics(), haptics) << "a press after the end reaches nothing";
    EXPECT_EQ(completions, 1);
}

TEST_F(StandartCapsulePhaseTest, TheFirstCapsuleShowsTheOverlayOnceTheCameraArrivesAndMarksItSeen) {
    StandartCapsulePhase& variant = StartStandard();
    // 0.45 s and then 0.55 s enclose the camera's arrival at half a second.
    world.StepSeconds(0.45);
    EXPECT_FALSE(OverlayShown());
    world.StepSeconds(0.1);
    EXPECT_TRUE(OverlayShown());
    EXPECT_TRUE(PlayerData::Instance()->tutorials.Value().openCapsuleShowed);
    // Checked in the stored text as well as in memory, since a flag that was never saved would
    // bring the overlay back at the next start.
    EXPECT_NE(Stored("tutorials").find("\"openCapsuleShowed\":true"), std::string::npos);
    Down();
    world.StepSeconds(0.5);
    EXPECT_FALSE(variant.isTutorialActive) << "a press hides it";
    Drop(variant);
}

// The level road for real: the launcher hosts the dispatcher, the dispatcher this variant. A
// refusal reports after asking for the restart, and the level starts again a frame later.
TEST_F(StandartCapsulePhaseTest, ARefusedToyRestartsTheLevelThroughTheLauncherAFrameLater) {
    ChooseSet(true);
    auto phaseData = std::make_shared<Core::Data::CapsulePhaseLinksData>();
    phaseData->capsulePhases = {PhaseTyped<ICapsulePhase>(Beach, fakes.TemplateReference("StandardCapsule"))};
    auto level = gametest::MakeLevel({{"A", true, gametest::TestPhase::Completion::DuringPlay}, {"Capsule"}, {"B"}});
    // Replaces the middle phase with one that builds the dispatcher. The factory runs again at the
    // restart, so it holds its own share of phaseData and returns a new object each time.
    level->levelPhases[1]->phase = {"Capsule", [phaseData]() -> engine::GameObject& {
                                        engine::GameObject& root = engine::GameObject::Create("Capsule");
                                        root.AddComponent<CapsulePhase>().phaseData = phaseData;
                                        return root;
                                    }};
    gametest::BuildSpineScene({level});
    Runtime::Instance()->StartGame();
    // A completes during its own play, so one frame is enough to bring up the capsule.
    world.Step();
    auto* variant = engine::FindObjectOfType<StandartCapsulePhase>();
    ASSERT_NE(variant, nullptr);
    engine::Ref<StandartCapsulePhase> alive(variant);
    OpenFully(*variant);
    WaitForOffer();
    // The journal is static and already holds the first run; emptied here, it lists only what the
    // refusal causes.
    gametest::TestPhase::Journal().clear();

    mediator->OnNoThanks();
    EXPECT_EQ(gametest::TestPhase::Journal(), (std::vector<std::string>{"A.Clear"})) << "cleared from inside the refusal";
    const std::vector<std::string> events = AnalyticsEvents();
    // The offer and the start may have reported events earlier, so only the last two are compared.
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ((std::vector<std::string>{events[events.size() - 2], events.back()}),
              (std::vector<std::string>{"trackItemLoss", "trackLevelFailed"}));
    EXPECT_TRUE(world.HasLog(LogLevel::Info, "Level fail 7"));
    world.Step();
    EXPECT_FALSE(alive);
    // One frame later the old variant is gone and the level has run through A again.
    EXPECT_EQ(gametest::TestPhase::Journal(), (std::vector<std::string>{"A.Clear", "A.Initialize", "A.Play", "A.End"}));
    // The capsule follows one frame after A has ended, as in the first run. The reference from the
    // first run is dead, so the new variant has to be looked up.
    world.Step();
    EXPECT_NE(engine::FindObjectOfType<StandartCapsulePhase>(), nullptr) << "the capsule is played again";
    EXPECT_EQ(GameStash::set->setType, Beach) << "the chosen set stays";
}

} // namespace
