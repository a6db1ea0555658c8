/*
 * Drives a VibrationInitiator frame by frame in a test world and reads the result from a recording
 * haptics backend. The fixture builds the component and its palettes inside a construction scope,
 * then switches the player's setting on. Tests ask for single taps, the palette loop or a counted
 * series, step the world, and compare the recorded frames and the log. The loop's current palette
 * and the quick palette are separate selections, and three gates (master switch, player setting,
 * platform switch) stand before a haptic. Frame counts assume 60 frames a second unless a test
 * sets another frame time.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/scene/VibrationContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/device/Haptics.h"
#include "game/core/PlayerData.h"
#include "game/interface/VibrationInitiator.h"
#include "tests/game/support/GameTest.h"

namespace {

using Type = VibrationInitiator::VibrationPalleteType;

// A haptics service switched on, with palettes of distinct frame delays and none of
// CollectionProgress, and the player's vibration setting on unless a test says otherwise.
class VibrationInitiatorTest : public gametest::GameTest {
protected:
    VibrationInitiatorTest() : recorded(engine::Haptics::Reset()) {
        {
            // The switch and the palettes are filled in while the scope is open, so set-up finds
            // them: the first test sees a palette selected without stepping a frame.
            engine::ConstructionScope scope;
            vibration = &engine::GameObject::Create("Vibration").AddComponent<VibrationInitiator>();
            vibration->isActive = true;
            // Hoover and Default appear twice with different delays, so a test can tell the first
            // match from a later one: Default must give 4 and not 9, Hoover 5 and not 7.
            for (auto [type, frameDelay] : {std::pair{Type::Hoover, 5}, {Type::Default, 4}, {Type::PrizeCut, 3},
                                            {Type::Default, 9}, {Type::Hoover, 7}})
                vibration->vibrationPalletes.push_back(Pallete(type, frameDelay));
        }
        SetVibrationSetting(true);
    }
    // Drops this test's records, so the next test does not start with them.
    ~VibrationInitiatorTest() override { engine::Haptics::Reset(); }

    static VibrationInitiator::VibrationPallete Pallete(Type type, int frameDelay) {
        VibrationInitiator::VibrationPallete pallete;
        pallete.vibrationPalleteType = type;
        pallete.androidFrameDelay = frameDelay;
        pallete.iosFrameDelay = 50; // never read
        return pallete;
    }

    static void SetVibrationSetting(bool on) {
        PlayerData::Instance()->settings.EditValue().isVibrationEnable = on;
        PlayerData::Instance()->settings.Save();
    }

    // The frames the haptics played in, counted from the first.
    std::vector<long long> HapticFrames() const {
        std::vector<long long> frames;
        // Taps in frames 7, 12 and 17 give 0, 5, 10, so a test need not know the absolute frame.
        // With no taps the body never runs and played()[0] is not touched.
        for (const auto& record : recorded.played()) frames.push_back(record.frameCount - recorded.played()[0].frameCount);
        return frames;
    }

    int FrameDelayOfCurrent() const {
        auto* current = vibration->CurrentVibrationPallete();
        // -1 stands for no current palette; no palette in the fixture has that delay.
        return current ? current->androidFrameDelay : -1;
    }

    engine::RecordingHapticsBackend& recorded;
    VibrationInitiator* vibration = nullptr;
};

TEST_F(VibrationInitiatorTest, SetUpSelectsTheFirstDefaultPalette) {
    EXPECT_EQ(FrameDelayOfCurrent(), 4);
    EXPECT_EQ(vibration->CurrentQuickVibratePallete(), nullptr);
}

// The plain call, the call with two strengths and the call through the quick palette must all end
// in the same record.
TEST_F(VibrationInitiatorTest, AQuickVibrationIsOneLightImpactWithoutControllerRumble) {
    vibration->QuickVibrate();
    vibration->QuickVibrate(0.9f, 0.9f);
    vibration->SetCurrentQuickPallete(Type::PrizeCut);
    vibration->QuickVibrateCurrentPallete();
    ASSERT_EQ(recorded.played().size(), 3u);
    for (const auto& record : recorded.played()) {
        EXPECT_EQ(record.type, engine::HapticType::LightImpact);
        EXPECT_EQ(record.rumble, engine::HapticRumble::Never);
    }
}

TEST_F(VibrationInitiatorTest, EachOfTheThreeGatesSilencesEveryHaptic) {
    struct Case {
        const char* name;
        bool isActive, setting, platform;
        size_t haptics;
    };
    // One gate is closed at a time, so a zero can be blamed on that gate alone; the first row
    // shows that a tap does come through with all of them open.
    const Case cases[] = {{"all open", true, true, true, 1},
                          {"master switch off", false, true, true, 0},
                          {"vibration off in the settings", true, false, true, 0},
                          {"platform switch off", true, true, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each count must belong to a single call, or the tap of the "all open" row would be
        // carried into the rows after it.
        recorded.Clear();
        vibration->isActive = c.isActive;
        vibration->isOnAndroidEnabled = c.platform;
        SetVibrationSetting(c.setting);
        vibration->QuickVibrate();
        EXPECT_EQ(recorded.played().size(), c.haptics);
        recorded.Clear();
        vibration->VibrateByType(engine::HapticType::HeavyImpact);
        EXPECT_EQ(recorded.played().size(), c.haptics);
    }
}

TEST_F(VibrationInitiatorTest, WithVibrationOffAsSavedByDefaultNoCallGivesAHapticNorChangesThePalette) {
    PlayerData::Instance()->settings.Dispose(); // a fresh device: the default settings
    PlayerData::Instance()->settings.SetValue(PlayerData::Settings{});
    // With the setting on by default the checks below would say nothing about the setting, so the
    // test ends here in that case.
    ASSERT_FALSE(PlayerData::Instance()->settings.Value().isVibrationEnable);

    vibration->QuickVibrate();
    vibration->QuickVibrate(1, 1);
    vibration->SetCurrentQuickPallete(Type::Hoover);
    vibration->QuickVibrateCurrentPallete();
    vibration->VibrateByType(engine::HapticType::LightImpact);
    vibration->AmountOfQuickVibrate(3, 0.1f);
    // The player setting is tested before the palette is changed: the current one stays at 4
    // instead of going to Hoover's 5. A closed platform switch behaves differently and does let
    // the palette change.
    vibration->UpdateVibrationByType(Type::Hoover);
    world.StepSeconds(1);

    EXPECT_TRUE(recorded.played().empty());
    EXPECT_EQ(FrameDelayOfCurrent(), 4);
    EXPECT_FALSE(world.HasLog(engine::LogLevel::Info, "upd"));
}

TEST_F(VibrationInitiatorTest, WithTheMasterSwitchOffTheLoopLeavesThePaletteAsItWas) {
    vibration->isActive = false;
    vibration->UpdateVibrationByType(Type::Hoover);
    world.StepSeconds(0.5);
    EXPECT_EQ(FrameDelayOfCurrent(), 4);
    EXPECT_TRUE(recorded.played().empty());
}

// The interval is 5 frames of 1/60 s, which is the 0.083333 in the log. The first tap falls in the
// frame of the call itself, so 20 further frames hold taps at 5, 10, 15 and 20.
TEST_F(VibrationInitiatorTest, TheLoopLogsUpdAndItsIntervalAndTapsEveryFrameDelayFrames) {
    world.Step();
    vibration->UpdateVibrationByType(Type::Hoover);
    EXPECT_EQ(FrameDelayOfCurrent(), 5); // the first Hoover palette
    world.Step(20);

    EXPECT_EQ(world.CountLog(engine::LogLevel::Info, "upd"), 1);
    EXPECT_TRUE(world.HasLog(engine::LogLevel::Info, "0.083333"));
    EXPECT_EQ(HapticFrames(), (std::vector<long long>{0, 5, 10, 15, 20}));
}

// PrizeCut's 3 frames at 1/30 s make 0.1 s. Worked out again at the later 0.05 s frames it would
// be 0.15 s, so the gaps show that the interval is fixed when the loop starts.
TEST_F(VibrationInitiatorTest, TheIntervalIsTheFrameTimeOfTheStartingFrameTimesTheFrameDelay) {
    world.SetFrameTime(1.0 / 30);
    world.Step();
    vibration->UpdateVibrationByType(Type::PrizeCut);
    // Slower frames later do not stretch it: 3 frames of 1/30 s are 0.1 s.
    world.SetFrameTime(0.05);
    world.StepSeconds(0.5);
    // At least two taps are needed for a gap to exist; otherwise the loop below would check
    // nothing and still pass.
    ASSERT_GE(recorded.played().size(), 2u);
    for (size_t i = 1; i < recorded.played().size(); ++i)
        EXPECT_NEAR(recorded.played()[i].time - recorded.played()[i - 1].time, 0.1, 1e-6);
    EXPECT_TRUE(world.HasLog(engine::LogLevel::Info, "0.1"));
}

// The second call comes two frames in. A restart would log "upd" twice and tap at 0, 2, 7, 12
// instead of 0, 5, 10.
TEST_F(VibrationInitiatorTest, AskingForTheRunningPaletteAgainDoesNothing) {
    world.Step();
    vibration->UpdateVibrationByType(Type::Hoover);
    world.Step(2);
    vibration->UpdateVibrationByType(Type::Hoover);
    world.Step(10);
    EXPECT_EQ(world.CountLog(engine::LogLevel::Info, "upd"), 1);
    EXPECT_EQ(HapticFrames(), (std::vector<long long>{0, 5, 10}));
}

// The running loop keeps Hoover's 5 frames even though the current palette already says 3. Callers
// who want the new pace must stop first, as the second half does.
TEST_F(VibrationInitiatorTest, RetargetingARunningLoopChangesThePaletteButKeepsTheInterval) {
    world.Step();
    vibration->UpdateVibrationByType(Type::Hoover);
    world.Step(2);
    vibration->UpdateVibrationByType(Type::PrizeCut);
    EXPECT_EQ(FrameDelayOfCurrent(), 3);
    world.Step(18);
    EXPECT_EQ(world.CountLog(engine::LogLevel::Info, "upd"), 1);
    EXPECT_EQ(HapticFrames(), (std::vector<long long>{0, 5, 10, 15, 20}));

    // Only a stop and a new start takes the new palette's pace.
    vibration->StopVibration();
    // Frames are counted from the first record, so the old loop's taps must go before the new loop
    // is measured.
    recorded.Clear();
    vibration->UpdateVibrationByType(Type::PrizeCut);
    world.Step(9);
    EXPECT_EQ(HapticFrames(), (std::vector<long long>{0, 3, 6, 9}));
}

// A loop starts only on a change of palette. Set-up has already selected Default, so asking for
// Default is no change; after the stop there is no current palette, and the same call starts a
// loop.
TEST_F(VibrationInitiatorTest, StopWithoutALoopOnlyForgetsThePaletteAndLetsDefaultStartOne) {
    world.Step();
    vibration->UpdateVibrationByType(Type::Default); // already the current palette after set-up
    world.Step(10);
    EXPECT_TRUE(recorded.played().empty());

    vibration->StopVibration();
    EXPECT_EQ(vibration->CurrentVibrationPallete(), nullptr);
    world.Step(10);
    EXPECT_TRUE(recorded.played().empty());

    vibration->UpdateVibrationByType(Type::Default);
    world.Step(8);
    EXPECT_EQ(HapticFrames(), (std::vector<long long>{0, 4, 8}));
}

TEST_F(VibrationInitiatorTest, ATypeWithoutAPaletteRunsWithTheDefaultInterval) {
    // Clears the Default palette chosen by set-up, so that falling back to Default counts as a
    // change and starts the loop.
    vibration->StopVibration();
    world.Step();
    vibration->UpdateVibrationByType(Type::CollectionProgress);
    EXPECT_EQ(FrameDelayOfCurrent(), 4);
    world.Step(8);
    EXPECT_EQ(HapticFrames(), (std::vector<long long>{0, 4, 8}));
}

// Taps fall at frames 0 and 5, then the ones due at 10 to 25 are swallowed while the setting is
// off. Five frames after it is on again, frame 30 gives the third tap. The single "upd" shows it
// is still the same loop.
TEST_F(VibrationInitiatorTest, VibrationTurnedOffMidLoopSilencesItWithoutStoppingIt) {
    world.Step();
    vibration->UpdateVibrationByType(Type::Hoover);
    world.Step(5);
    ASSERT_EQ(recorded.played().size(), 2u);
    SetVibrationSetting(false);
    world.Step(20);
    EXPECT_EQ(recorded.played().size(), 2u);

    SetVibrationSetting(true);
    world.Step(5);
    EXPECT_EQ(recorded.played().size(), 3u);
    EXPECT_EQ(world.CountLog(engine::LogLevel::Info, "upd"), 1);
}

// The platform switch is tested after the palette has been changed, unlike the master switch and
// the player setting, so the new palette is kept while no loop runs.
TEST_F(VibrationInitiatorTest, AClosedPlatformSwitchChangesThePaletteButStartsNoLoop) {
    vibration->isOnAndroidEnabled = false;
    vibration->UpdateVibrationByType(Type::PrizeCut);
    EXPECT_EQ(FrameDelayOfCurrent(), 3);
    world.Step(10);
    EXPECT_FALSE(world.HasLog(engine::LogLevel::Info, "upd"));

    // Opened again, the loop waits for a palette change: PrizeCut is already current.
    vibration->isOnAndroidEnabled = true;
    vibration->UpdateVibrationByType(Type::PrizeCut);
    world.Step(10);
    EXPECT_TRUE(recorded.played().empty());
}

// SkullWater has no palette in the list and gets Default's 4. Discarding selects Default as well
// and does not leave the quick palette null; PrizeCut is set just before so that the change from 3
// to 4 can be seen.
TEST_F(VibrationInitiatorTest, QuickPalettesAreTheFirstOfTheirTypeElseDefault) {
    vibration->SetCurrentQuickPallete(Type::Hoover);
    ASSERT_NE(vibration->CurrentQuickVibratePallete(), nullptr);
    EXPECT_EQ(vibration->CurrentQuickVibratePallete()->androidFrameDelay, 5);
    vibration->SetCurrentQuickPallete(Type::SkullWater);
    EXPECT_EQ(vibration->CurrentQuickVibratePallete()->androidFrameDelay, 4);
    vibration->SetCurrentQuickPallete(Type::PrizeCut);
    vibration->DiscardCurrentQuickPallete();
    EXPECT_EQ(vibration->CurrentQuickVibratePallete()->androidFrameDelay, 4);
}

// At 60 frames a second 0.1 s is 6 frames, giving taps at 0, 6 and 12; the call for five taps made
// at frame 3 adds none. With a zero delay the two taps fit into two frames, which brings the total
// to 5.
TEST_F(VibrationInitiatorTest, ACountedSeriesTapsOnGameTimeAndIgnoresACallWhileItRuns) {
    world.Step();
    vibration->AmountOfQuickVibrate(3, 0.1f);
    world.Step(3);
    vibration->AmountOfQuickVibrate(5, 0.01f);
    world.StepSeconds(1);
    EXPECT_EQ(HapticFrames(), (std::vector<long long>{0, 6, 12}));

    vibration->AmountOfQuickVibrate(2, 0);
    world.Step(2);
    EXPECT_EQ(recorded.played().size(), 5u);
}

TEST_F(VibrationInitiatorTest, AListWithoutADefaultPaletteLogsAnErrorInsteadOfStartingALoop) {
    vibration->vibrationPalletes.clear();
    // Set-up selected a palette from the list that was just emptied, so that selection is dropped
    // too before a type is asked for.
    vibration->StopVibration();
    vibration->UpdateVibrationByType(Type::Hoover);
    world.Step(10);
    EXPECT_TRUE(recorded.played().empty());
    EXPECT_TRUE(world.HasLog(engine::LogLevel::Error, "No Default palette"));
}

TEST(VibrationContentTest, TheSceneServiceIsOnWithOnePalettePerTypeAndDefaultAtFourFrames) {
    engine::testing::World world;
    VibrationInitiator* built = nullptr;
    {
        engine::ConstructionScope scope;
        built = &VibrationContent::BuildVibrationInitiator();
    }
    EXPECT_TRUE(built->isActive);
    EXPECT_EQ(built->_hapticType, engine::HapticType::LightImpact);
    std::vector<int> perType(14, 0);
    // at() throws for a type value outside 0 to 13, so an added type fails the test instead of
    // writing past the counters. Equality with fourteen ones rules out both missing and doubled
    // palettes.
    for (const auto& pallete : built->VibrationPalletes()) ++perType.at(static_cast<int>(pallete.vibrationPalleteType));
    EXPECT_EQ(perType, std::vector<int>(14, 1));
    ASSERT_NE(built->CurrentVibrationPallete(), nullptr);
    EXPECT_EQ(built->CurrentVibrationPallete()->vibrationPalleteType, Type::Default);
    EXPECT_EQ(built->CurrentVibrationPallete()->FrameDelay(), 4);
}

} // namespace
