#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "game/core/PlayerData.h"
#include "game/interface/InputHandler.h"
#include "tests/game/phases/crash/CrashVariantFixture.h"

namespace {

using crashtest::Chain;
using engine::LogLevel;
using engine::Quaternion;
using engine::Vector3;

class LateProbe : public engine::Behaviour {
public:
    std::function<void()> onLate;

protected:
    void OnLateUpdate() override { onLate(); }
};

class StandartCrashPhaseTest : public crashtest::CrashVariantFixture {
protected:
    static void MarkCrashEggShowed() {
        PlayerData::Instance()->tutorials.EditValue().crashEggShowed = true;
        PlayerData::Instance()->tutorials.Save();
    }

    // Steps to the first frame whose clock has reached `start` + `seconds`.
    void StepUntil(double start, double seconds) {
        while (engine::Time::timeAsDouble() < start + seconds - 1e-5) world.Step();
    }
    // Steps to the last frame before that one.
    void StepJustBefore(double start, double seconds) {
        while (engine::Time::timeAsDouble() + world.frameTime() < start + seconds - 1e-4) world.Step();
    }

    // Calls `check` in every frame's late update.
    void AfterTheFrame(std::function<void()> check) {
        engine::GameObject::Create("probe").AddComponent<LateProbe>().onLate = std::move(check);
    }

    static float SpinOf(const StandartCrashPhase& variant) {
        return Quaternion::Angle(variant.eggSpot->transform().localRotation(), Quaternion::identity());
    }
};

TEST_F(StandartCrashPhaseTest, TheShellRowIsTheChosenSetsElseMonstersAndAMissingRowFallsBackToMonsters) {
    struct Case {
        const char* name;
        bool chooseSet;
        ModelSetType chosen;
        std::vector<ChocolateEggSet> rows;
        std::string shell;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"no set", false, Monsters, {ShellRow(Beach, "Beach"), ShellRow(Monsters, "Monsters")}, "Monsters", ""},
        {"own row, the first of two", true, Beach,
         {ShellRow(Monsters, "Monsters"), ShellRow(Beach, "Beach 1"), ShellRow(Beach, "Beach 2")}, "Beach 1", ""},
        {"no row for the set", true, Halloween, {ShellRow(Beach, "Beach"), ShellRow(Monsters, "Monsters")}, "Monsters",
         "no shell row for set type Halloween; the Monsters row serves instead"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameStash::set = nullptr;
        if (c.chooseSet) ChooseSet(c.chosen);
        world.ClearLog();
        StandartCrashPhase& variant = StartVariant(c.rows);
        EXPECT_EQ(ShellName(variant), c.shell);
        EXPECT_EQ(variant.eggSet.chocolateEggPrefab->name, c.shell);
        EXPECT_EQ(world.CountLog(LogLevel::Error, "StandartCrashPhase"), c.error.empty() ? 0 : 1);
        if (!c.error.empty()) {
            EXPECT_TRUE(world.HasLog(LogLevel::Error, c.error));
        }
        variant.End();
        variant.Clear();
        world.Step();
    }
}

TEST_F(StandartCrashPhaseTest, WithoutAUsableShellRowTheStepSaysSoAndCompletesTheNextFrame) {
    ChocolateEggSet noTemplate;
    noTemplate.setType = Monsters;
    ChocolateEggSet noShellComponent = ShellRow(Monsters, "Bare");
    noShellComponent.chocolateEggPrefab->build = [] () -> engine::GameObject& { return engine::GameObject::Create("Bare"); };
    struct Case {
        const char* name;
        std::vector<ChocolateEggSet> rows;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"no rows", {}, "no usable shell row for set type Halloween nor Monsters; the crash step is skipped"},
        {"other types only", {ShellRow(Beach, "Beach")}, "no usable shell row for set type Halloween nor Monsters"},
        {"a row without a template", {noTemplate}, "no usable shell row for set type Halloween nor Monsters"},
        {"a template without a shell", {noShellComponent}, "the shell template 'Bare' carries no ChocolateEgg"},
    };
    ChooseSet(Halloween);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        completions = 0;
        world.ClearLog();
        StandartCrashPhase& variant = StartVariant(c.rows);
        EXPECT_TRUE(world.HasLog(LogLevel::Error, c.error));
        EXPECT_EQ(variant.chocolateEgg.get(), nullptr);
        EXPECT_EQ(completions, 0) << "not inside Play";
        Tap();
        world.Step();
        EXPECT_EQ(completions, 1);
        world.Step(3);
        EXPECT_EQ(completions, 1);
        variant.End();
        variant.Clear();
        world.Step();
    }
}

TEST_F(StandartCrashPhaseTest, TheShellIsBuiltAtItsPlaceUnitScaledAndReplacesOnePlacedInTheTemplate) {
    ChocolateEggSet row = ShellRow(Monsters, "Monsters");
    row.chocolateEggPrefab->build = [build = row.chocolateEggPrefab->build]() -> engine::GameObject& {
        engine::GameObject& root = build();
        root.transform().SetLocalScale({3, 3, 3}); // saved at another scale
        return root;
    };
    StandartCrashPhase& variant = CreateVariant({row});
    variant.chocolateEggPlace->SetPosition({1, 2, 3});
    variant.chocolateEggPlace->SetRotation(Quaternion::AngleAxis(30, Vector3::up()));
    variant.chocolateEggPlace->SetLocalScale({2, 2, 2});
    engine::GameObject& placed = engine::Instantiate(*ShellTemplate("Placed", Chain(3)), variant.chocolateEggPlace.get());
    variant.chocolateEgg = placed.GetComponent<ChocolateEgg>();
    engine::Ref<engine::GameObject> old = &placed;

    variant.Initialize(record);
    ASSERT_EQ(ShellName(variant), "Monsters");
    const engine::Transform& shell = variant.chocolateEgg->transform();
    EXPECT_EQ(shell.parent(), variant.chocolateEggPlace.get());
    EXPECT_EQ(shell.position(), Vector3(1, 2, 3));
    EXPECT_LT(Quaternion::Angle(shell.rotation(), variant.chocolateEggPlace->rotation()), 1e-3f);
    EXPECT_EQ(shell.localScale(), Vector3::one());
    EXPECT_TRUE(variant.gameObject().activeSelf()) << "the template was saved inactive";
    // The old shell leaves at once: a kill in it no longer cascades there.
    EXPECT_FALSE(old->activeSelf());
    world.Step();
    EXPECT_FALSE(old) << "destroyed at the end of the frame";
}

TEST_F(StandartCrashPhaseTest, TouchesInTheFirstFourTenthsMoveTheHammerButSpinTheEggOnlyAfter) {
    for (double frame : {1.0 / 60, 1.0 / 30, 0.02, 0.15}) {
        SCOPED_TRACE(frame);
        world.SetFrameTime(frame);
        StandartCrashPhase& variant = StartVariant();
        const double start = engine::Time::timeAsDouble();
        Down();
        while (engine::Time::timeAsDouble() < start + StandartCrashPhase::readyDelay - 1e-5) {
            Drag({100, 0});
            world.Step();
            if (engine::Time::timeAsDouble() < start + StandartCrashPhase::readyDelay - 1e-5) {
                ASSERT_EQ(SpinOf(variant), 0) << "at " << engine::Time::timeAsDouble() - start;
            }
        }
        EXPECT_TRUE(variant.isInitialized);
        EXPECT_GT(variant.hammer->transform().localPosition().x, 0) << "the hammer followed the drags";
        world.Step();
        EXPECT_GT(SpinOf(variant), 0);
        variant.End();
        variant.Clear();
        world.Step();
    }
}

TEST_F(StandartCrashPhaseTest, APointerAlreadyDownWhenTheReadyDelayEndsHoldsTheHammerWithoutANewTouch) {
    for (bool pressed : {true, false}) {
        SCOPED_TRACE(pressed);
        InputHandler::data = pressed ? &pointer : nullptr;
        StandartCrashPhase& variant = StartVariant();
        for (int i = 0; i < 30; ++i) variant.hammer->UpdatePosition({100, 0}); // off centre: held, it spins the egg
        world.StepSeconds(0.3);
        EXPECT_FALSE(variant.isHolding);
        world.StepSeconds(0.15);
        EXPECT_EQ(variant.isHolding, pressed);
        EXPECT_EQ(variant.hammer->IsHolding(), pressed);
        world.Step(2);
        EXPECT_EQ(SpinOf(variant) > 0, pressed);
        variant.End();
        variant.Clear();
        world.Step();
    }
}

TEST_F(StandartCrashPhaseTest, TheFirstCrashEverShowsTheOverlayAtCameraArrivalAndSavesItLaterOnesWait) {
    struct Case {
        bool showedBefore;
        double frame;
        double showsAt;
    };
    for (Case c : {Case{false, 1.0 / 60, 0.5}, Case{false, 0.1, 0.5}, Case{true, 1.0 / 60, 3.5}, Case{true, 0.05, 3.5}}) {
        SCOPED_TRACE(testing::Message() << c.showedBefore << " " << c.frame);
        PlayerData::Instance()->tutorials.EditValue().crashEggShowed = c.showedBefore;
        PlayerData::Instance()->tutorials.Save();
        world.SetFrameTime(c.frame);
        overlay->shows = 0;
        world.ClearLog();
        StandartCrashPhase& variant = StartVariant();
        const double start = engine::Time::timeAsDouble();
        StepJustBefore(start, c.showsAt);
        EXPECT_FALSE(OverlayShown());
        StepUntil(start, c.showsAt);
        EXPECT_TRUE(OverlayShown());
        EXPECT_TRUE(variant.isTutorialActive);
        EXPECT_TRUE(CrashEggShowed());
        EXPECT_EQ(nlohmann::json::parse(Stored("tutorials"))["m_Value"]["crashEggShowed"], true);
        EXPECT_EQ(world.CountLog(LogLevel::Info, "Save:  v."), c.showedBefore ? 0 : 1);
        world.StepSeconds(4);
        EXPECT_EQ(overlay->shows, 1);
        variant.End();
        variant.Clear();
        world.Step();
    }
}

TEST_F(StandartCrashPhaseTest, ADragHidesTheOverlayAndStopsTheRememberedWait) {
    MarkCrashEggShowed();
    StandartCrashPhase& variant = StartVariant();
    world.StepSeconds(0.6); // the camera has arrived: the delayed tutorial waits until 3.5 s
    ASSERT_TRUE(variant.tutorialCor.IsRunning());
    Down();
    Drag({10, 0});
    EXPECT_FALSE(variant.tutorialCor.IsRunning());
    world.StepSeconds(4);
    EXPECT_EQ(overlay->shows, 0) << "still held: nothing restarted the wait";

    // Shown, then dragged: it fades out.
    Up();
    world.StepSeconds(3.1);
    ASSERT_TRUE(variant.isTutorialActive);
    const int hides = overlay->hides;
    Down();
    Drag({10, 0});
    EXPECT_FALSE(variant.isTutorialActive);
    EXPECT_EQ(overlay->hides, hides + 1);
}

TEST_F(StandartCrashPhaseTest, ATapKeepsTheOverlayLogsWhereItWasAndSendsTheHammerThere) {
    StandartCrashPhase& variant = StartVariant();
    variant.hammer->hitMask = engine::Physics::DefaultRaycastLayers;
    world.StepSeconds(0.6); // first crash ever: the overlay is up and the camera has arrived
    ASSERT_TRUE(variant.isTutorialActive);
    const int hides = overlay->hides;

    const Vector3 part = variant.chocolateEgg->EggParts().front()->transform().position();
    const Vector3 onScreen = rig->WorldToScreenPoint(part);
    Tap({onScreen.x, onScreen.y});
    EXPECT_TRUE(world.HasLog(LogLevel::Info, engine::ToText(engine::Vector2(onScreen.x, onScreen.y))));
    EXPECT_TRUE(variant.isTutorialActive);
    EXPECT_EQ(overlay->hides, hides);
    EXPECT_FALSE(variant.isHolding);
    world.StepSeconds(Hammer::tapOutDuration); // before the blow, which starts the hammer's exit
    const Vector3 hammer = variant.hammer->transform().position();
    EXPECT_NEAR(hammer.x, part.x * 1.1f, 0.02f) << "just outside the part, away from the centre";
    EXPECT_NEAR(hammer.y, part.y, 0.02f);

    // A drag between down and up makes no tap.
    world.ClearLog();
    Down();
    Drag({5, 0});
    Up({onScreen.x, onScreen.y});
    EXPECT_FALSE(world.HasLog(LogLevel::Info, engine::ToText(engine::Vector2(onScreen.x, onScreen.y))));
}

TEST_F(StandartCrashPhaseTest, EveryUpStartsAWaitWithoutStoppingTheEarlierOne) {
    for (double frame : {1.0 / 60, 0.07}) {
        SCOPED_TRACE(frame);
        MarkCrashEggShowed();
        world.SetFrameTime(frame);
        overlay->shows = 0;
        StandartCrashPhase& variant = StartVariant();
        const double firstTap = engine::Time::timeAsDouble();
        Tap();
        StepUntil(firstTap, 1);
        Tap();
        StepJustBefore(firstTap, 3);
        EXPECT_FALSE(OverlayShown());
        StepUntil(firstTap, 3);
        EXPECT_TRUE(OverlayShown()) << "the first tap's wait, though the second replaced it";
        world.StepSeconds(2);
        EXPECT_EQ(overlay->shows, 1);
        variant.End();
        variant.Clear();
        world.Step();
    }
}

TEST_F(StandartCrashPhaseTest, AfterTheLastKillEffectsComeAtOnceTheCapsuleTurnsTheHammerLeavesAndItCompletes) {
    for (double frame : {1.0 / 60, 1.0 / 30, 0.02, 0.11}) {
        SCOPED_TRACE(frame);
        MarkCrashEggShowed();
        world.SetFrameTime(frame);
        completions = 0;
        StandartCrashPhase& variant = StartVariant();
        world.StepSeconds(0.6);
        Down();
        for (int i = 0; i < 30; ++i) Drag({100, 0});
        world.Step(2);
        ASSERT_GT(SpinOf(variant), 0) << "held: spinning";
        const size_t haptic = haptics.played().size();
        const Vector3 hidePoint = variant.hammerHidePoint->position();

        BreakShell(variant);
        const double kill = engine::Time::timeAsDouble();
        EXPECT_TRUE(variant.isCompelted);
        EXPECT_EQ(haptics.played().size(), haptic + 1);
        EXPECT_EQ(VoicesOf(completeClip), 1);
        EXPECT_TRUE(variant.completeFxes.front()->isPlaying());
        EXPECT_EQ(variant.capsule->parent(), &variant.transform());
        const float spin = SpinOf(variant);
        const float hammerX = variant.hammer->transform().localPosition().x;
        Drag({-50, 0});
        EXPECT_LT(variant.hammer->transform().localPosition().x, hammerX) << "a drag still moves the hammer";
        world.Step();
        EXPECT_EQ(SpinOf(variant), spin) << "no spin once completed";

        StepJustBefore(kill, StandartCrashPhase::capsuleTurnDuration);
        EXPECT_GT(Quaternion::Angle(variant.capsule->rotation(), Quaternion::Euler(variant.capsuleEndAngle)), 0.1f);
        StepUntil(kill, StandartCrashPhase::capsuleTurnDuration);
        EXPECT_LT(Quaternion::Angle(variant.capsule->rotation(), Quaternion::Euler(variant.capsuleEndAngle)), 1e-2f);
        StepUntil(kill, 1);
        EXPECT_EQ(variant.hammerContainer->position(), hidePoint + Vector3(0, -2, 0));

        bool partsShownAtCompletion = false;
        variant.OnComplete().Add([&] { partsShownAtCompletion = variant.chocolateEgg->EggParts().back()->gameObject().activeSelf(); });
        StepJustBefore(kill, StandartCrashPhase::completeDelay);
        EXPECT_EQ(completions, 0);
        StepUntil(kill, StandartCrashPhase::completeDelay);
        EXPECT_EQ(completions, 1);
        EXPECT_TRUE(partsShownAtCompletion);
        for (const auto& part : variant.chocolateEgg->EggParts()) EXPECT_FALSE(part->gameObject().activeSelf());
        world.StepSeconds(2);
        EXPECT_EQ(completions, 1);
        variant.End();
        variant.Clear();
        world.Step();
    }
}

TEST_F(StandartCrashPhaseTest, AWaitEndingAfterCompletionShowsNothing) {
    MarkCrashEggShowed();
    StandartCrashPhase& variant = StartVariant();
    Tap(); // its wait ends at 3 s; the camera's replaces it as the remembered one at 0.5 s
    world.StepSeconds(1);
    BreakShell(variant); // stops the remembered wait only
    world.StepSeconds(4);
    EXPECT_EQ(overlay->shows, 0);
}

TEST_F(StandartCrashPhaseTest, EndingAndClearingFromInsideTheCompletionStillHidesThePartsAndDropsTheHandlers) {
    MarkCrashEggShowed();
    StandartCrashPhase& variant = StartVariant();
    engine::Ref<StandartCrashPhase> alive = &variant;
    std::vector<engine::Ref<EggPart>> parts = variant.chocolateEgg->EggParts();
    const int hides = overlay->hides;
    variant.OnComplete().Add([&] {
        variant.End();
        variant.Clear();
    });
    // After the frame's sequences, before its deferred destroys.
    int partsShownAfterCompletion = -1;
    AfterTheFrame([&] {
        if (completions == 1 && partsShownAfterCompletion < 0)
            partsShownAfterCompletion = static_cast<int>(std::count_if(parts.begin(), parts.end(), [](const auto& part) {
                return part && part->gameObject().activeSelf();
            }));
    });
    world.StepSeconds(0.6);
    BreakShell(variant);
    world.StepSeconds(1.5);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(partsShownAfterCompletion, 0) << "hidden in the completing frame, after the variant ended";
    EXPECT_EQ(overlay->hides, hides + 1) << "forced, though not shown";
    EXPECT_FALSE(alive) << "destroyed at the end of the completing frame";
    EXPECT_FALSE(world.HasLog(LogLevel::Error, ""));

    Tap();
    Drag({10, 0});
    world.StepSeconds(4);
    EXPECT_EQ(overlay->shows, 0) << "no handler left to start a wait";
}

TEST_F(StandartCrashPhaseTest, EndHidesTheOverlayDropsTheTouchesAndStopsTheWaits) {
    StandartCrashPhase& variant = StartVariant();
    world.StepSeconds(0.6);
    ASSERT_TRUE(variant.isTutorialActive);
    variant.End();
    EXPECT_FALSE(variant.isTutorialActive);
    EXPECT_FALSE(variant.gameObject().activeSelf());
    const Vector3 hammer = variant.hammer->transform().localPosition();
    Down();
    Drag({100, 0});
    Up();
    EXPECT_EQ(variant.hammer->transform().localPosition(), hammer);
    EXPECT_FALSE(variant.isHolding);
    world.ClearLog();
    variant.chocolateEgg->OnAllPartKilled.Raise();
    EXPECT_FALSE(world.HasLog(LogLevel::Warning, "")) << "no hiding started on the ended variant";
    EXPECT_FALSE(variant.isCompelted);
}

} // namespace
