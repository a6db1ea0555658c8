/*
 * Checks the row of level dots that LevelProgressWidget builds and updates, and the label that
 * LevelCounterDisplay fills from the saved level. For the widget, InitializeWidget creates the
 * dots from a template and UpdateWidget moves the active one along, while the tests step frames to
 * catch pops, punches and colour tweens in progress. The counter tests turn on when the label is
 * written, which happens as the object is enabled. GameStash::disableUI is shared by all tests and
 * switches the widget off, so the fixture clears it before and after.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameStash.h"
#include "game/core/PlayerData.h"
#include "game/interface/LevelCounterDisplay.h"
#include "game/interface/LevelProgressWidget.h"
#include "tests/game/support/GameTest.h"
#include "tests/game/support/SpineScene.h"

namespace {

using State = LevelWidgetStep::StepState;
using States = std::vector<State>;

// Three different colours, so that a dot's fill alone tells which state it shows.
constexpr engine::Color kClear{0.8f, 0.8f, 0.9f, 1};
constexpr engine::Color kActive{1, 0.5f, 0.7f, 1};
constexpr engine::Color kCompleted{0.4f, 0.9f, 0.5f, 1};

// The widget with a container, a dot template of known colours and an effect, shown.
class LevelProgressWidgetTest : public gametest::GameTest {
protected:
    LevelProgressWidgetTest() {
        GameStash::disableUI = false;
        // Holds for the whole constructor, so the widget's references are filled in within the
        // same scope that creates it.
        engine::ConstructionScope scope;
        auto& object = engine::GameObject::Create("Widget");
        widget = &object.AddComponent<UI::LevelProgressWidget>();
        widget->group = &object.AddComponent<engine::CanvasGroup>();
        widget->stepsContainer = &gametest::ChildObject(object, "Steps").AddComponent<engine::RectTransform>();
        // A name and a function that builds one dot. Setting the colours here gives them to the
        // dots the widget makes, so the tests can compare fills with known values.
        widget->stepTemplate = {"Step", [] () -> engine::GameObject& {
            engine::GameObject& step = gametest::WidgetStepTemplate().build();
            auto* dot = step.GetComponent<LevelWidgetStep>();
            dot->clearStepColor = kClear;
            dot->activeStepColor = kActive;
            dot->completedStepColor = kCompleted;
            return step;
        }};
        auto& fxObject = gametest::ChildObject(object, "Fx");
        fx = &fxObject.AddComponent<engine::ParticleSystem>();
        // Neither starts by itself nor loops, so a playing effect can only mean that the widget
        // started it.
        fx->main().playOnAwake = false;
        fx->main().loop = false;
        widget->activeFx = fx;
    }
    ~LevelProgressWidgetTest() override { GameStash::disableUI = false; }

    // Looks the dot up afresh each time, because every InitializeWidget replaces the row; a
    // reference kept across a rebuild would be to an old dot.
    LevelWidgetStep& Step(int i) const { return *widget->Steps()[i]; }
    static float Scale(const engine::Component& c) { return c.transform().localScale().x; }
    static engine::Color Fill(const LevelWidgetStep& step) { return step.inCircleImage->color(); }
    // For colours at the end of a tween, which may be off by rounding. Fills that were set
    // directly are compared exactly.
    static bool Near(engine::Color a, engine::Color b) {
        return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f &&
               std::abs(a.a - b.a) < 1e-4f;
    }
    static float Ring(const LevelWidgetStep& step) { return Scale(*step.outCircleImage); }

    UI::LevelProgressWidget* widget = nullptr;
    engine::ParticleSystem* fx = nullptr;
};

TEST_F(LevelProgressWidgetTest, ARowOfThreeHasNoOuterLinesAndItsDotsPopInAFifthOfASecondApartByAStagger) {
    world.Step();
    widget->InitializeWidget(3, 0);
    ASSERT_EQ(widget->Steps().size(), 3u);
    EXPECT_EQ(gametest::StepStates(*widget), (States{State::Active, State::Clear, State::Clear}));
    EXPECT_EQ(Fill(Step(0)), kActive);
    EXPECT_EQ(Fill(Step(1)), kClear);
    // Only the two ends lose a line: the first dot its left one and the last its right one, so
    // lines run between dots and never outwards.
    EXPECT_FALSE(Step(0).leftLine->gameObject().activeSelf());
    EXPECT_TRUE(Step(0).rightLine->gameObject().activeSelf());
    EXPECT_TRUE(Step(1).leftLine->gameObject().activeSelf());
    EXPECT_TRUE(Step(1).rightLine->gameObject().activeSelf());
    EXPECT_TRUE(Step(2).leftLine->gameObject().activeSelf());
    EXPECT_FALSE(Step(2).rightLine->gameObject().activeSelf());

    // -1 stands for not yet seen, so only the first frame with a scale above zero is recorded.
    std::vector<double> poppedAt(3, -1);
    std::vector<float> peak(3, 0);
    // Forty frames of 1/60 s are about 0.67 s, which covers the last dot's start at 0.3 s and
    // leaves time for it to settle.
    for (int frame = 1; frame <= 40; ++frame) {
        world.Step();
        for (int i = 0; i < 3; ++i) {
            float scale = Scale(Step(i));
            if (scale > 0 && poppedAt[i] < 0) poppedAt[i] = frame / 60.0;
            peak[i] = std::max(peak[i], scale);
        }
    }
    // The first dot starts after 0.2 s and each next one 0.05 s later. The tolerance of a frame
    // and a half, 0.025 s, is half that gap, so dots starting together would fail.
    const double expected[] = {0.2, 0.25, 0.3};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(poppedAt[i], expected[i], 1.5 / 60);
        // Each dot overshoots to about 1.2 before it comes to rest at 1.
        EXPECT_NEAR(peak[i], 1.2f, 0.03f);
        EXPECT_NEAR(Scale(Step(i)), 1, 1e-5f);
    }
}

TEST_F(LevelProgressWidgetTest, ASingleDotKeepsItsRightLineAndARebuildDestroysTheOldDots) {
    widget->InitializeWidget(2, 0);
    // A Ref turns false once its object is destroyed, so it can be asked after the rebuild, which
    // a raw pointer could not.
    engine::Ref<LevelWidgetStep> old = widget->Steps()[0];
    widget->InitializeWidget(1, 0);
    ASSERT_EQ(widget->Steps().size(), 1u);
    EXPECT_FALSE(Step(0).leftLine->gameObject().activeSelf());
    // A lone dot is both first and last, but only the rule for the first applies: the left line
    // goes and the right one stays.
    EXPECT_TRUE(Step(0).rightLine->gameObject().activeSelf());
    world.Step();
    EXPECT_FALSE(old) << "gone at the end of the frame";
    EXPECT_EQ(widget->stepsContainer->transform().childCount(), 1);
}

TEST_F(LevelProgressWidgetTest, AnUpdateCompletesTheDoneDotWithAColourTweenAndPunchesTheNewActiveOneUnderTheEffect) {
    widget->InitializeWidget(3, 0);
    // Lets the pop-in finish, so that any later change of scale comes from the update.
    world.StepSeconds(0.6);
    widget->UpdateWidget(1);
    EXPECT_EQ(gametest::StepStates(*widget), (States{State::Completed, State::Active, State::Clear}));
    EXPECT_TRUE(fx->isPlaying());
    EXPECT_EQ(fx->transform().position(), Step(1).transform().position());
    // No frame has passed since the update, so an unchanged fill shows that the colour is reached
    // over time.
    EXPECT_EQ(Fill(Step(0)), kActive) << "tweened, not set";
    float ringPeak = 0;
    // Nine frames are 0.15 s, which falls inside the tween; another 0.16 s goes past its end. The
    // ring's deviation is taken as an absolute value, since a punch may swing to either side of 1.
    for (int frame = 0; frame < 9; ++frame) {
        world.Step();
        ringPeak = std::max(ringPeak, std::abs(Ring(Step(1)) - 1));
    }
    EXPECT_GT(ringPeak, 0.02f) << "the ring punches";
    EXPECT_FALSE(Near(Fill(Step(0)), kCompleted)) << "halfway";
    world.StepSeconds(0.16);
    EXPECT_TRUE(Near(Fill(Step(0)), kCompleted));
    EXPECT_TRUE(Near(Fill(Step(1)), kActive));
    EXPECT_NEAR(Ring(Step(1)), 1, 1e-5f);
}

TEST_F(LevelProgressWidgetTest, UpdatingToTheEndOrBeyondCompletesEveryDotAndPlaysNoEffect) {
    // 3 is one past the last index of the row and 5 is further still. No dot is left to become
    // active, so there is nowhere to play the effect.
    for (int update : {3, 5}) {
        SCOPED_TRACE(update);
        // Starts each pass with the effect off, so that the check below speaks only of this pass.
        fx->Stop();
        widget->InitializeWidget(3, 0);
        widget->UpdateWidget(update);
        EXPECT_EQ(gametest::StepStates(*widget), (States{State::Completed, State::Completed, State::Completed}));
        EXPECT_FALSE(fx->isPlaying());
    }
}

TEST_F(LevelProgressWidgetTest, ActivatingTheActiveDotAgainNeitherPunchesNorTweens) {
    widget->InitializeWidget(2, 0);
    world.StepSeconds(0.6);
    constexpr engine::Color kMarked{0, 0, 1, 1};
    // A colour no state uses, so any tween or reset of the fill would show at once.
    Step(0).inCircleImage->SetColor(kMarked);
    Step(0).Active(false);
    // Checked in every frame, because a punch comes back to 1 and a look at the end alone would
    // miss it.
    for (int frame = 0; frame < 20; ++frame) {
        world.Step();
        ASSERT_EQ(Ring(Step(0)), 1);
        ASSERT_EQ(Fill(Step(0)), kMarked);
    }
}

TEST_F(LevelProgressWidgetTest, UnderHideUiTheWidgetBuildsNothingIgnoresUpdatesAndKeepsItsVisibility) {
    widget->Show(true);
    GameStash::disableUI = true;
    widget->InitializeWidget(3, 0);
    widget->UpdateWidget(1);
    EXPECT_TRUE(widget->Steps().empty());
    // With the flag set, Hide leaves the shown widget on. The flag is then lifted for one real
    // Hide, so that Show can be tried from the hidden state and be ignored too.
    widget->Hide(true);
    EXPECT_TRUE(widget->gameObject().activeSelf());
    GameStash::disableUI = false;
    widget->Hide(true);
    GameStash::disableUI = true;
    widget->Show(false);
    EXPECT_FALSE(widget->gameObject().activeSelf());
}

// The missing component is reported once, not once for each of the three dots asked for, and an
// update on the empty row does nothing.
TEST_F(LevelProgressWidgetTest, ATemplateWithoutADotIsLoggedAndLeavesTheRowEmpty) {
    widget->stepTemplate = {"Bare", [] () -> engine::GameObject& { return engine::GameObject::Create("Bare"); }};
    widget->InitializeWidget(3, 0);
    widget->UpdateWidget(1);
    EXPECT_TRUE(widget->Steps().empty());
    EXPECT_EQ(world.CountLog(engine::LogLevel::Error, "'Bare' carries no LevelWidgetStep"), 1);
    EXPECT_FALSE(fx->isPlaying());
}

// The label with the saved level at 7.
class LevelCounterDisplayTest : public gametest::GameTest {
protected:
    // Set before any counter exists, since a counter reads the level as it is enabled.
    LevelCounterDisplayTest() { PlayerData::Instance()->level.SetValue(7); }

    // A counter whose label sits on a child, found when it is created.
    LevelCounterDisplay& Counter(bool withLabel, int addValue = 0, bool prefix = true) {
        // Enabling waits for the end of the scope, when the function returns. The offset and
        // prefix set after AddComponent are therefore in place when the label is written; without
        // the scope it would show the defaults.
        engine::ConstructionScope scope;
        auto& object = engine::GameObject::Create("Counter");
        if (withLabel) label = &gametest::ChildObject(object, "Label").AddComponent<engine::Text>();
        auto& counter = object.AddComponent<LevelCounterDisplay>();
        counter.addValueToLevel = addValue;
        counter.usePrefix = prefix;
        return counter;
    }

    engine::Text* label = nullptr;
};

TEST_F(LevelCounterDisplayTest, TheLabelShowsTheSavedLevelWithItsOffsetAndPrefix) {
    struct Case {
        int add;
        bool prefix;
        const char* shown;
    };
    // The offset is added to the saved 7: 7 + 1 gives 8, shown bare without the prefix, and 7 - 7
    // gives 0, which is still shown as a level.
    for (const Case& c : {Case{0, true, "Level 7"}, Case{1, false, "8"}, Case{-7, true, "Level 0"}}) {
        Counter(true, c.add, c.prefix);
        EXPECT_EQ(label->text(), c.shown);
    }
}

TEST_F(LevelCounterDisplayTest, ItReadsTheLevelOnlyWhenEnabled) {
    LevelCounterDisplay& counter = Counter(true);
    // A new saved value alone changes nothing, even after a frame. Switching the object off and on
    // enables it again, and that is when 8 is read.
    PlayerData::Instance()->level.SetValue(8);
    world.Step();
    EXPECT_EQ(label->text(), "Level 7");
    counter.gameObject().SetActive(false);
    counter.gameObject().SetActive(true);
    EXPECT_EQ(label->text(), "Level 8");
}

TEST_F(LevelCounterDisplayTest, WithoutALabelEachEnablingFailsWithItsMessage) {
    LevelCounterDisplay& counter = Counter(false);
    counter.gameObject().SetActive(false);
    counter.gameObject().SetActive(true);
    // Two errors: one from the enabling at creation, one from the reactivation.
    EXPECT_EQ(world.CountLog(engine::LogLevel::Error, "Gorbel there is no reference for _levelNumberDisplay"), 2);
}

} // namespace
