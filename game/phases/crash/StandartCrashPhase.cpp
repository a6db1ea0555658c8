/*
 * Runs the crash step from shell creation to completion. Initialize builds the shell and
 * subscribes to touches and to the shell's last kill; Play brings in the hammer, the camera and
 * the tutorial, or completes at once when there is no shell. Touch handlers steer the hammer,
 * whose place within its limits spins the egg each frame. The last kill starts Hiding, which plays
 * the finish and raises onComplete. End undoes the subscriptions and comes before Clear.
 */
#include "game/phases/crash/StandartCrashPhase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/sequence/Awaitables.h"
#include "engine/tween/Tweens.h"
#include "game/core/Eye.h"
#include "game/core/PlayerData.h"
#include "game/interface/CrashTutorialScreen.h"
#include "game/interface/InputHandler.h"
#include "game/interface/Sound.h"
#include "game/interface/StepTutorial.h"
#include "game/interface/TutorialsScreen.h"
#include "game/interface/UIScreens.h"
#include "game/interface/VibrationInitiator.h"
#include "game/phases/crash/ChocolateEggCreator.h"

// The shell has to exist before InitializeHandlers, which subscribes to its OnAllPartKilled.
void StandartCrashPhase::Initialize(const LevelPhase&) {
    gameObject().SetActive(true);
    CreateChocolateEgg();
    tutorialScreen = UI::UIScreens::Instance()->GetElement<UI::TutorialsScreen>();
    InitializeHandlers();
}

void StandartCrashPhase::CreateChocolateEgg() {
    if (chocolateEgg) {
        // Out of this frame's cascades and rays at once; the destroy itself waits for the frame's end.
        chocolateEgg->gameObject().SetActive(false);
        engine::Destroy(chocolateEgg->gameObject());
    }
    // Cleared first so that each early exit below leaves it null, which Play takes as the sign to
    // skip the step.
    chocolateEgg = nullptr;
    const ChocolateEggSet* row = ChooseEggSet(ChocolateEggCreator::ChosenType());
    if (!row || !chocolateEggPlace) return;
    // A copy, so the phase keeps the chosen set itself and not a pointer to the row.
    eggSet = *row;
    engine::GameObject& shell = ChocolateEggCreator::Create(eggSet, *chocolateEggPlace);
    chocolateEgg = shell.GetComponent<ChocolateEgg>();
    if (!chocolateEgg) {
        engine::Log::Error(engine::Format("StandartCrashPhase: the shell template '{0}' carries no ChocolateEgg; the crash step is skipped",
                                          eggSet.chocolateEggPrefab->name));
        // A shell without the component could never report its last kill, so it is removed and the
        // step is skipped.
        engine::Destroy(shell);
    }
}

const ChocolateEggSet* StandartCrashPhase::ChooseEggSet(ModelSetType type) const {
    return ChocolateEggCreator("StandartCrashPhase", "the crash step is skipped").ChooseEggSet(chocolateEggSets, type);
}

// The touch events are static and outlive this variant, so ResetHandlers has to mirror this list
// entry by entry, on the same shell.
void StandartCrashPhase::InitializeHandlers() {
    InputHandler::OnTouchDown.Add(this, &StandartCrashPhase::OnTouchDownHandler);
    InputHandler::OnTouchDrag.Add(this, &StandartCrashPhase::OnTouchDragHandler);
    InputHandler::OnTouchUp.Add(this, &StandartCrashPhase::OnTouchUpHandler);
    if (chocolateEgg) chocolateEgg->OnAllPartKilled.Add(this, &StandartCrashPhase::OnAllEggKilledHandler);
}

void StandartCrashPhase::ResetHandlers() {
    InputHandler::OnTouchDown.Remove(this, &StandartCrashPhase::OnTouchDownHandler);
    InputHandler::OnTouchDrag.Remove(this, &StandartCrashPhase::OnTouchDragHandler);
    InputHandler::OnTouchUp.Remove(this, &StandartCrashPhase::OnTouchUpHandler);
    if (chocolateEgg) chocolateEgg->OnAllPartKilled.Remove(this, &StandartCrashPhase::OnAllEggKilledHandler);
}

void StandartCrashPhase::Play() {
    if (!chocolateEgg) {
        StartSequence(CompleteWithoutShell());
        return;
    }
    // Puts the container at the hide point at once, so that the tween of ShowHammer has a way to
    // travel. In the other order the hammer would not be seen coming in.
    HideHammer(true, engine::Vector3::zero());
    ShowHammer(false);
    StartPhase();
    // The ready delay of 0.4 s outlasts the hammer's entry of 0.3 s, so the egg starts to spin
    // only once the tool has arrived.
    StartSequence(DelayedInitialize());
}

// Nothing to break: the level goes on a frame later, once the dispatcher has returned from Play.
engine::Sequence StandartCrashPhase::CompleteWithoutShell() {
    co_await engine::NextFrame();
    onComplete.Raise();
}

// The extra vector shifts the hide point: zero on entry, two units down on exit. A missing
// container or point skips the movement, and the phase goes on without it.
void StandartCrashPhase::HideHammer(bool immediate, engine::Vector3 additionalVector) {
    if (!hammerContainer || !hammerHidePoint) return;
    const engine::Vector3 target = hammerHidePoint->position() + additionalVector;
    if (immediate) hammerContainer->SetPosition(target);
    else engine::Tweens::Move(*hammerContainer, target, hammerHideDuration);
}

void StandartCrashPhase::ShowHammer(bool immediate) {
    if (!hammerContainer || !hammerShowPoint) return;
    const engine::Vector3 target = hammerShowPoint->position();
    if (immediate) hammerContainer->SetPosition(target);
    else engine::Tweens::Move(*hammerContainer, target, hammerShowDuration);
}

void StandartCrashPhase::StartPhase() {
    if (phaseStartSound) phaseStartSound->Play();
    UI::UIScreens::Instance()->GoToScreen(TypeScreen::CRASH_PHASE_SCREEN, false);
    // With no camera view to travel to, there is no arrival to wait for, so the tutorial is chosen
    // at once.
    if (!phaseView) {
        SelectTutorialOnStart();
        return;
    }
    engine::Tween arrival = Eye::Instance()->DoCamera(*phaseView, cameraDuration, engine::Ease::Linear, false);
    // The rig's tween outlives this variant: an ended or destroyed variant shows no overlay.
    arrival.OnComplete([self = engine::Ref<StandartCrashPhase>(this)] {
        if (self && self->gameObject().activeInHierarchy()) self->SelectTutorialOnStart();
    });
}

engine::Sequence StandartCrashPhase::DelayedInitialize() {
    co_await engine::Wait(readyDelay);
    // Within this class it gates only the egg spin; drags and taps already reach the hammer from
    // Initialize on.
    isInitialized = true;
    // A finger already on the screen holds the hammer as if it had just gone down.
    if (InputHandler::data) {
        isHolding = true;
        if (hammer) hammer->SetIsHolding(true);
    }
}

// A player who has not seen the crash tutorial gets it at once; others get it only after
// tutorialRepeatDelay, 3 s by default.
void StandartCrashPhase::SelectTutorialOnStart() {
    if (!StepTutorial::WasShown(&PlayerData::Tutorial::crashEggShowed)) ShowTutorial();
    else ShowDelayTutorial();
}

// The handle is kept because HideTutorial passes it to StepTutorial along with the active flag.
void StandartCrashPhase::ShowDelayTutorial() { tutorialCor = StartSequence(DelayedShowTutorial()); }

engine::Sequence StandartCrashPhase::DelayedShowTutorial() {
    co_await engine::Wait(tutorialRepeatDelay);
    // Checked after the wait, since the last part may have been killed in the meantime.
    if (!isCompelted) ShowTutorial();
}

void StandartCrashPhase::ShowTutorial() {
    StepTutorial::Show<CrashTutorialScreen>(tutorialScreen.get(), isTutorialActive, &PlayerData::Tutorial::crashEggShowed);
}

void StandartCrashPhase::HideTutorial(bool forceHide) {
    StepTutorial::Hide<CrashTutorialScreen>(tutorialScreen.get(), isTutorialActive, tutorialCor, forceHide);
}

void StandartCrashPhase::OnTouchDownHandler(engine::PointerEventData&) {
    // Cleared on each press, so that a release with no drag in between counts as a tap.
    wasDrag = false;
    isHolding = true;
    if (hammer) hammer->SetIsHolding(true);
}

void StandartCrashPhase::OnTouchDragHandler(engine::PointerEventData& eventData) {
    wasDrag = true;
    HideTutorial(false);
    if (hammer) hammer->UpdatePosition(eventData.delta);
}

void StandartCrashPhase::OnTouchUpHandler(engine::PointerEventData& eventData) {
    // The tap acts on release, when it is certain that no drag took place. The hold ends further
    // down, but the swing goes on, because the hammer's tap sequence sets lastRayWasOverEgg
    // itself.
    if (!wasDrag) {
        engine::Log::Info(engine::ToText(eventData.position));
        if (hammer && chocolateEgg)
            hammer->MoveTo({eventData.position.x, eventData.position.y, 0}, chocolateEgg->transform().position());
    }
    // Each release, whether of a tap or a drag, starts the wait for the tutorial reminder again.
    ShowDelayTutorial();
    isHolding = false;
    if (hammer) hammer->SetIsHolding(false);
}

void StandartCrashPhase::OnUpdate() { UpdateEggSpin(); }

void StandartCrashPhase::UpdateEggSpin() {
    // Runs per frame and not per drag event, so a finger resting on the screen keeps feeding the
    // hammer's place to the spot. It stops on release and once the shell is done.
    if (isCompelted || !isInitialized || !isHolding || !eggSpot || !hammer) return;
    eggSpot->UpdateRotation(hammer->PositionFromLimits());
}

void StandartCrashPhase::OnAllEggKilledHandler() {
    HideTutorial(false);
    StartSequence(Hiding());
}

void StandartCrashPhase::OnCompleteFx() {
    VibrationInitiator::Instance()->QuickVibrate();
    Sound::Instance()->CrashPhaseComplete();
    for (const auto& fx : completeFxes)
        if (fx) fx->Play();
}

engine::Sequence StandartCrashPhase::Hiding() {
    // Set before the waits below: it stops the egg spin and keeps a pending reminder from showing
    // the tutorial over the finish.
    isCompelted = true;
    OnCompleteFx();
    if (capsule) {
        // Hung directly on the variant, the capsule no longer shares the motion of whatever
        // carried it before while it turns to its end angle.
        capsule->SetParent(&transform(), true);
        engine::Tweens::Rotate(*capsule, capsuleEndAngle, capsuleTurnDuration, engine::RotateMode::Fast);
    }
    HideHammer(false, engine::Vector3::down() * hammerExitDrop);
    // The 1.5 s cover the hammer's exit of 1 s and the capsule's turn of 0.3 s, so both are over
    // before the level moves on.
    co_await engine::Wait(completeDelay);
    // The level ends this variant inside the raise; the parts are hidden all the same.
    onComplete.Raise();
    // No wait may stand between the raise and this call: End deactivates the object, which stops
    // its waits, and the parts would stay visible.
    if (chocolateEgg) chocolateEgg->HideParts();
}

void StandartCrashPhase::End() {
    // The tutorial and the subscriptions are undone while the object is still active; deactivating
    // comes last.
    HideTutorial(true);
    ResetHandlers();
    gameObject().SetActive(false); // also stops the variant's waits
}

// Does not unsubscribe by itself, so End has to run first or the static touch events keep their
// entries for this object.
void StandartCrashPhase::Clear() { engine::Destroy(gameObject()); }
