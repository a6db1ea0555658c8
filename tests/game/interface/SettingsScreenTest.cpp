/*
 * Drives the settings screen from the gear and the switches through to the saved record, the sound
 * sources, the mixer and the haptics. A test saves settings if it needs particular ones, calls
 * Build, then OpenPanel, and clicks a switch looked up by its type. Time moves as the test steps
 * the world, so fades, slides and guard waits are checked at chosen moments. The parameterised
 * suites repeat this for several saved records and frame lengths, and the consent suite sets the
 * publisher's answer before building.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/interface/SettingsContent.h"
#include "content/scene/SceneLook.h"
#include "content/scene/SoundContent.h"
#include "content/scene/VibrationContent.h"
#include "engine/app/EngineAssetLoaders.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/device/Haptics.h"
#include "game/core/GameStash.h"
#include "game/core/PlayerData.h"
#include "game/interface/GdprButton.h"
#include "game/interface/MusicBottonSettings.h"
#include "game/interface/PublisherSettings.h"
#include "game/interface/QvManager.h"
#include "game/interface/SettingsScreen.h"
#include "game/interface/Sound.h"
#include "game/interface/SoundBottonSettings.h"
#include "game/interface/VibrationBottonSettings.h"
#include "tests/game/support/GameTest.h"

namespace {

using engine::LogLevel;

// The main scene's settings screen over the real sound service and haptics, the saved
// settings as a test sets them first, and the gear shown as the HUD shows it.
class SettingsScreenTest : public gametest::GameTest {
protected:
    // Reset hands back the recording backend that the tests read, so it is kept by reference for
    // the whole test.
    SettingsScreenTest() : haptics(engine::Haptics::Reset()) { engine::RegisterEngineAssetLoaders(); }
    ~SettingsScreenTest() override {
        // The two flags are static and outlive the scene. Clearing them here keeps a test that
        // stops halfway from leaving the next one with its UI disabled or its panel counted as
        // open.
        engine::Haptics::Reset();
        GameStash::disableUI = false;
        UI::SettingsScreen::isActive = false;
    }

    void Save(PlayerData::Settings settings) { PlayerData::Instance()->settings.SetValue(settings); }

    // Settings a test wants in force from set-up must be saved before this call. The inner block
    // matters: the scope closes at its end, so sound, vibration and screen are constructed
    // together before Show is called, and the step then gives them their first frame.
    void Build() {
        {
            engine::ConstructionScope scope;
            sound = &SoundContent::BuildSound();
            VibrationContent::BuildVibrationInitiator();
            screen = &SettingsContent::Build(SceneLook::AddCanvas().transform());
        }
        screen->Show(false);
        world.Step();
    }

    // The panel is fully opaque 0.3 s after the gear is clicked, so 0.35 s leaves it settled with
    // a little to spare.
    void OpenPanel() {
        screen->settingsButton->onClick.Invoke();
        world.StepSeconds(0.35);
    }

    // Passing true includes inactive objects, so a switch is found even while the closed panel is
    // switched off. The result is dereferenced at once, so Build must have run and T must be part
    // of the content.
    template <typename T>
    T& Switch() {
        return *screen->GetComponentInChildren<T>(true);
    }
    GdprButton& Consent() { return *screen->GetComponentInChildren<GdprButton>(true); }

    // The start value of 1 is one that no test expects. A parameter that GetFloat left untouched
    // would therefore fail the checks for 0 and -80 instead of passing as one of them.
    float MusicDecibels() const {
        float decibels = 1;
        sound->settings.mix->GetFloat(SoundContent::kMusicParameter, decibels);
        return decibels;
    }
    // Inactive sources count too, and one audible source is enough for false. With no sources at
    // all the answer would be true.
    bool SourcesMuted() const {
        for (auto* source : sound->GetComponentsInChildren<engine::AudioSource>(true))
            if (!source->mute()) return false;
        return true;
    }
    // Describes a settled switch: the cover is off and the knob stands exactly on the "on" circle.
    // During a slide both this and DrawnOff can be false, which is why the tests ask for both
    // instead of negating one.
    static bool DrawnOn(const UI::SettingsSwitch& control) {
        return !control.ImageOff->gameObject().activeSelf() &&
               control.objectMove->anchoredPosition() == control.circleOn->anchoredPosition();
    }
    // The cover must be active and also fully opaque, so a fade that is still running does not
    // count as drawn off.
    static bool DrawnOff(const UI::SettingsSwitch& control) {
        return control.ImageOff->gameObject().activeSelf() && control.ImageOff->color().a == 1 &&
               control.objectMove->anchoredPosition() == control.circleOff->anchoredPosition();
    }

    engine::RecordingHapticsBackend& haptics;
    Sound* sound = nullptr;
    UI::SettingsScreen* screen = nullptr;
};

TEST_F(SettingsScreenTest, TheGearOpensThePanelAndTheCloseButtonClosesIt) {
    // Vibration is saved as on because the haptic count at the end depends on it; an untouched
    // record starts with it off.
    Save({true, true, true});
    Build();
    EXPECT_FALSE(screen->panelSettings->activeSelf());
    screen->settingsButton->onClick.Invoke();
    EXPECT_TRUE(UI::SettingsScreen::isActive);
    EXPECT_FALSE(screen->settingsButton->gameObject().activeSelf());
    EXPECT_TRUE(screen->panelSettings->activeSelf());
    world.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(screen->group->alpha(), 1);

    screen->exitSettingsButton->onClick.Invoke();
    EXPECT_FALSE(UI::SettingsScreen::isActive);
    EXPECT_TRUE(screen->settingsButton->gameObject().activeSelf());
    // The gear's object is active again at once, but its group starts from alpha 0 and reaches 1
    // by the time the panel has gone.
    EXPECT_FLOAT_EQ(screen->groupButton->alpha(), 0);
    // The two steps fall on either side of the 0.3 s fade: at 0.28 s the panel must still be
    // active, at 0.32 s it must be off.
    world.StepSeconds(0.28);
    EXPECT_TRUE(screen->panelSettings->activeSelf()) << "the panel fades out for 0.3 s";
    world.StepSeconds(0.04);
    EXPECT_FALSE(screen->panelSettings->activeSelf());
    EXPECT_FLOAT_EQ(screen->group->alpha(), 0);
    EXPECT_FLOAT_EQ(screen->groupButton->alpha(), 1);
    EXPECT_EQ(haptics.played().size(), 2u) << "a quick haptic on opening and on closing";
}

TEST_F(SettingsScreenTest, HidingTheScreenWithThePanelOpenClosesThePanelBehindIt) {
    Build();
    OpenPanel();
    screen->Hide(false);
    EXPECT_FALSE(screen->gameObject().activeSelf()) << "the screen goes at once";
    EXPECT_FALSE(UI::SettingsScreen::isActive);
    // Time passes here while the screen's own object is inactive. The check reads activeSelf, the
    // panel's own flag, which switching off a parent does not change, so the panel really has to
    // be closed itself.
    world.StepSeconds(0.32);
    EXPECT_FALSE(screen->panelSettings->activeSelf());
    screen->Show(false);
    EXPECT_FALSE(screen->panelSettings->activeSelf()) << "shown again, the gear and no panel";
    EXPECT_TRUE(screen->settingsButton->gameObject().activeSelf());
}

TEST_F(SettingsScreenTest, WhileTheDebugSwitchHidesTheUiShowLeavesTheScreenOffAndHideStillWorks) {
    Build();
    screen->Hide(true);
    // The flag is on for a Show, off for a Show and on again for a Hide. Together the three show
    // that it holds back showing but not hiding.
    GameStash::disableUI = true;
    screen->Show(false);
    EXPECT_FALSE(screen->gameObject().activeSelf());
    GameStash::disableUI = false;
    screen->Show(false);
    EXPECT_TRUE(screen->gameObject().activeSelf());
    GameStash::disableUI = true;
    screen->Hide(false);
    EXPECT_FALSE(screen->gameObject().activeSelf());
}

TEST_F(SettingsScreenTest, ReloadingTheSceneWithThePanelOpenLeavesTheChooserFree) {
    Build();
    OpenPanel();
    // The panel is never closed through its button here. Since isActive is static, it would stay
    // true after the screen is gone unless destroying the screen clears it.
    engine::Destroy(screen->gameObject());
    world.Step();
    EXPECT_FALSE(UI::SettingsScreen::isActive);
}

// The name becomes the suffix of the generated test's name, so it must be unique within the suite
// and made of letters and digits.
struct SavedRestart {
    const char* name;
    PlayerData::Settings saved;
};

class SettingsRestartTest : public SettingsScreenTest, public ::testing::WithParamInterface<SavedRestart> {};

// A restart is a new process: the saved record alone decides how the switches are drawn and
// where the music group stands, from set-up on.
TEST_P(SettingsRestartTest, TheSwitchesAreDrawnAsSavedAndTheMusicGroupFollowsFromSetUp) {
    PlayerData::Settings saved = GetParam().saved;
    Save(saved);
    Build();
    // Read before OpenPanel, so the level must come from set-up and not from the switch drawing
    // itself. Music on stands at 0 dB and music off at -80 dB.
    EXPECT_FLOAT_EQ(MusicDecibels(), saved.isMusicEnable ? 0.0f : -80.0f) << "before the panel ever opens";
    EXPECT_EQ(SourcesMuted(), !saved.isSoundEnable);
    OpenPanel();
    // Both states are checked for each switch, because one stuck between them would answer false
    // to both.
    EXPECT_EQ(DrawnOn(Switch<UI::SoundBottonSettings>()), saved.isSoundEnable);
    EXPECT_EQ(DrawnOff(Switch<UI::SoundBottonSettings>()), !saved.isSoundEnable);
    EXPECT_EQ(DrawnOn(Switch<UI::MusicBottonSettings>()), saved.isMusicEnable);
    EXPECT_EQ(DrawnOff(Switch<UI::MusicBottonSettings>()), !saved.isMusicEnable);
    EXPECT_EQ(DrawnOn(Switch<UI::VibrationBottonSettings>()), saved.isVibrationEnable);
    EXPECT_EQ(DrawnOff(Switch<UI::VibrationBottonSettings>()), !saved.isVibrationEnable);
}

// The values run sound, music, vibration. The first two rows always give sound and music the same
// value, so the third is needed: with sound on and music off, a switch that read the other's flag
// would be drawn wrongly.
INSTANTIATE_TEST_SUITE_P(Saved, SettingsRestartTest,
                         ::testing::Values(SavedRestart{"Defaults", {true, true, false}},
                                           SavedRestart{"AllFlipped", {false, false, true}},
                                           SavedRestart{"OnlyMusicOff", {true, false, false}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsScreenTest, EachClickSavesTheWholeRecordAtOnce) {
    Build();
    OpenPanel();
    Switch<UI::SoundBottonSettings>().OnClick();
    Switch<UI::MusicBottonSettings>().OnClick();
    Switch<UI::VibrationBottonSettings>().OnClick();
    // The clicks start from sound on, music on and vibration off, so each value ends up inverted.
    // The whole string is compared, so adding, renaming or reordering a saved field breaks this
    // check as well.
    EXPECT_EQ(Stored("settings"),
              "{\"m_Version\":\"" + engine::Application::version() +
                  "\",\"m_Value\":{\"isSoundEnable\":false,\"isMusicEnable\":false,\"isVibrationEnable\":true}}");
    // Three log lines for three clicks show that each click saved on its own and that nothing was
    // gathered into a later write.
    EXPECT_EQ(world.CountLog(LogLevel::Info, "Save:  v. " + engine::Application::version() + " settings = "), 3);
}

TEST_F(SettingsScreenTest, SoundGoesQuietBeforeTheSaveAndMusicIsAppliedAfterIt) {
    Build();
    OpenPanel();
    std::vector<std::string> seen;
    // The callback samples the audio state at the moment the record changes. At the sound click
    // the sources are already muted and music is at 0. At the music click the level is still 0,
    // and -80 is seen only after the click has returned.
    PlayerData::Instance()->settings.OnChange = [&](const PlayerData::Settings&) {
        seen.push_back(std::string(SourcesMuted() ? "muted" : "audible") + "/" +
                       std::to_string(static_cast<int>(MusicDecibels())));
    };
    Switch<UI::SoundBottonSettings>().OnClick();
    Switch<UI::MusicBottonSettings>().OnClick();
    // The callback holds a reference to the local list, so it must be removed before the test
    // ends. Removing it here also keeps the next two clicks out of the list.
    PlayerData::Instance()->settings.OnChange = nullptr;
    EXPECT_EQ(seen, (std::vector<std::string>{"muted/0", "muted/0"}));
    EXPECT_FLOAT_EQ(MusicDecibels(), -80);
    Switch<UI::SoundBottonSettings>().OnClick();
    Switch<UI::MusicBottonSettings>().OnClick();
    EXPECT_FALSE(SourcesMuted());
    EXPECT_FLOAT_EQ(MusicDecibels(), 0);
}

TEST_F(SettingsScreenTest, VibrationTurnedOnGivesOneHapticAndTurnedOffNone) {
    Save({true, true, false});
    Build();
    OpenPanel();
    // Drops whatever was recorded up to now, so the counts below belong to the switch clicks
    // alone.
    haptics.Clear();
    Switch<UI::VibrationBottonSettings>().OnClick();
    EXPECT_EQ(haptics.played().size(), 1u) << "the click's own haptic, now through the gate";
    // The wait would expose a second haptic that came late, for example at the end of the drawing.
    world.StepSeconds(0.5);
    EXPECT_EQ(haptics.played().size(), 1u);
    Switch<UI::VibrationBottonSettings>().OnClick();
    world.StepSeconds(0.5);
    EXPECT_EQ(haptics.played().size(), 1u);
}

struct FrameTime {
    const char* name;
    double seconds;
};

class SettingsSwitchTimingTest : public SettingsScreenTest, public ::testing::WithParamInterface<FrameTime> {};

TEST_P(SettingsSwitchTimingTest, AClickDrawsOverAQuarterSecondAndPunchesBackToScaleOne) {
    world.SetFrameTime(GetParam().seconds);
    Build();
    OpenPanel();
    auto& music = Switch<UI::MusicBottonSettings>();
    ASSERT_TRUE(DrawnOn(music));
    music.OnClick();
    EXPECT_TRUE(music.ImageOff->gameObject().activeSelf()) << "the cover shows at once and fades in";
    bool punched = false;
    // Steps whole frames until 0.18 s is reached: 11 frames or about 0.183 s at 60 Hz, 5 frames or
    // about 0.208 s at 24 Hz. Both stop short of a quarter second, so the slide must still be
    // running. The further 0.08 s takes both past it.
    for (double t = 0; t < 0.18; t += world.frameTime()) {
        world.Step();
        // The scale is sampled after each frame, because the punch is over by the end and a single
        // later look would miss it.
        punched |= music.transform().localScale() != engine::Vector3::one();
    }
    EXPECT_TRUE(punched);
    EXPECT_FALSE(DrawnOff(music)) << "still sliding";
    world.StepSeconds(0.08);
    EXPECT_TRUE(DrawnOff(music));
    EXPECT_EQ(music.transform().localScale(), engine::Vector3::one());
}

INSTANTIATE_TEST_SUITE_P(Frames, SettingsSwitchTimingTest,
                         ::testing::Values(FrameTime{"SixtyHertz", 1.0 / 60}, FrameTime{"TwentyFourHertz", 1.0 / 24}),
                         [](const auto& info) { return std::string(info.param.name); });

// The second click comes while the first is still drawing: what stays drawn is the last value.
TEST_F(SettingsScreenTest, TwoQuickClicksEndDrawnAsTheSecondLeftIt) {
    Build();
    OpenPanel();
    auto& sound = Switch<UI::SoundBottonSettings>();
    sound.OnClick();
    // A tenth of a second is well inside the quarter second a click takes to draw, so the next
    // click interrupts a running slide and fade.
    world.StepSeconds(0.1);
    sound.OnClick();
    world.StepSeconds(0.5);
    EXPECT_TRUE(DrawnOn(sound));
    // Sound is on again at this point, so three more clicks take it off, on and off. The half
    // second after the last one gives every earlier animation time to finish and do damage if it
    // was left running.
    sound.OnClick();
    world.StepSeconds(0.1);
    sound.OnClick();
    world.StepSeconds(0.1);
    sound.OnClick();
    world.StepSeconds(0.5);
    EXPECT_TRUE(DrawnOff(sound)) << "an earlier fade must not hide the cover of a switch drawn off";
    EXPECT_EQ(sound.transform().localScale(), engine::Vector3::one());
}

class ConsentTest : public SettingsScreenTest {
protected:
    // An empty optional stands for no answer yet, which is a different case from a plain no. The
    // manager is a shared instance and the row decides on its first frame, so this must be called
    // before Build.
    static void ConsentApplies(std::optional<bool> applies) {
        PublisherSettings settings;
        settings.gdprApplicable = applies;
        MoravelInternal::QvManager::Instance().Configure(settings);
    }
    // The count covers the whole log so far, so the expected numbers add up over a test.
    int Revoked() const { return world.CountLog(LogLevel::Info, "Moravel: consent revoked"); }
};

TEST_F(ConsentTest, WithoutAYesFromThePublisherTheConsentRowHidesOnItsFirstFrame) {
    for (std::optional<bool> answer : {std::optional<bool>(), std::optional<bool>(false)}) {
        ConsentApplies(answer);
        Build();
        OpenPanel();
        EXPECT_FALSE(Consent().gameObject().activeSelf()) << (answer ? "no" : "no answer");
        // The neighbouring switch must be active in the hierarchy. That proves the panel is open
        // and the consent row went by itself.
        EXPECT_TRUE(Switch<UI::SoundBottonSettings>().gameObject().activeInHierarchy());
        // The old screen is destroyed and a frame is run before the loop builds the next one, so
        // the second answer is tested on a new row.
        engine::Destroy(screen->gameObject());
        world.Step();
    }
}

TEST_F(ConsentTest, TwoTapsWithinTheGuardRevokeOnceAndALaterTapAgain) {
    ConsentApplies(true);
    Build();
    OpenPanel();
    ASSERT_TRUE(Consent().gameObject().activeInHierarchy());
    EXPECT_TRUE(DrawnOn(Consent()));
    Consent().thisButton->onClick.Invoke();
    // The taps come at 0 s, 0.2 s and 0.45 s. The one at 0.2 s is swallowed and the one at 0.45 s
    // counts, so the guard must last longer than 0.2 s and be over by 0.45 s.
    world.StepSeconds(0.2);
    Consent().thisButton->onClick.Invoke();
    EXPECT_EQ(Revoked(), 1);
    world.StepSeconds(0.25);
    Consent().thisButton->onClick.Invoke();
    EXPECT_EQ(Revoked(), 2);
    EXPECT_TRUE(DrawnOn(Consent())) << "a click revokes; it does not change what is shown";
}

// The guard's wait stops when the panel closes; reopened, the switch must answer again.
TEST_F(ConsentTest, ClosingThePanelDuringTheGuardDoesNotLockTheSwitch) {
    ConsentApplies(true);
    Build();
    OpenPanel();
    Consent().thisButton->onClick.Invoke();
    screen->exitSettingsButton->onClick.Invoke();
    // With the reopening, about 0.7 s lie between the two taps, far more than the guard needs.
    // Only a guard left set by its interrupted wait could swallow the second tap.
    world.StepSeconds(0.35);
    OpenPanel();
    Consent().thisButton->onClick.Invoke();
    EXPECT_EQ(Revoked(), 2);
}

} // namespace
