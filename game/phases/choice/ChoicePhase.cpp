/*
 * Runs the choice step from the camera move to the accepted egg. Initialize fetches the screens
 * and subscribes to the accept button, and Play opens the screen and starts the tutorial. Events
 * from the item chooser then show or hide the epic bubble and the button, with isButtonShowed
 * telling whether an egg is on offer. Accepting raises onComplete, on which ChoicePoint stores the
 * egg in GameStash; End relies on that to detach the egg before the phase object is hidden.
 */
#include "game/phases/choice/ChoicePhase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/sequence/Awaitables.h"
#include "game/core/Eye.h"
#include "game/core/GameStash.h"
#include "game/core/PlayerData.h"
#include "game/core/Runtime.h"
#include "game/interface/ChoicePhaseScreen.h"
#include "game/interface/ChoiceTutorialScreen.h"
#include "game/interface/Moravel.h"
#include "game/interface/StepTutorial.h"
#include "game/interface/TutorialsScreen.h"
#include "game/interface/UIScreens.h"
#include "game/phases/choice/ChoicePoint.h"
#include "game/phases/choice/Egg.h"
#include "game/phases/choice/EpicBubble.h"
#include "game/phases/choice/ItemChooser.h"

// Every Add here has its Remove in OnDisable with the same object and method; keep the two lists
// in step when adding a handler.
void ChoicePhase::OnEnable() {
    if (!itemChooser) return;
    itemChooser->OnMouseUp.Add(this, &ChoicePhase::OnSelectEggHandler);
    itemChooser->OnDroppedEggSelected.Add(this, &ChoicePhase::OnSelectDroppedEggHandler);
    itemChooser->OnEggStartHold.Add(this, &ChoicePhase::OnDeselectEggHandler);
}

void ChoicePhase::OnDisable() {
    if (!itemChooser) return;
    itemChooser->OnMouseUp.Remove(this, &ChoicePhase::OnSelectEggHandler);
    itemChooser->OnDroppedEggSelected.Remove(this, &ChoicePhase::OnSelectDroppedEggHandler);
    itemChooser->OnEggStartHold.Remove(this, &ChoicePhase::OnDeselectEggHandler);
}

void ChoicePhase::Initialize(const LevelPhase&) {
    UI::UIScreens* screens = UI::UIScreens::Instance();
    tutorialScreen = screens->GetElement<UI::TutorialsScreen>();
    phaseScreen = screens->GetElement<UI::ChoicePhaseScreen>();
    // Removed again only when an egg is accepted, not in OnDisable.
    if (phaseScreen) phaseScreen->OnAcceptButtonClick.Add(this, &ChoicePhase::OnAcceptButtonClickHandler);
    if (phaseView) {
        // The run's first level opens on the heap; later ones fly there from the last shelf view.
        if (Runtime::isFirstLaunch) Eye::Instance()->DoCamera(*phaseView, 0, engine::Ease::Linear, true);
        else Eye::Instance()->DoCamera(*phaseView, kCameraDuration, engine::Ease::Linear, false);
    }
    if (epicBubble) epicBubble->Hide(true);
}

void ChoicePhase::Play() {
    UI::UIScreens::Instance()->GoToScreen(TypeScreen::CHOICE_PHASE_SCREEN, false);
    SelectTutorialOnStart();
}

// The first time, the tutorial comes at once; once it has been seen, it comes only after
// tutorialRepeatDelay seconds.
void ChoicePhase::SelectTutorialOnStart() {
    if (!StepTutorial::WasShown(&PlayerData::Tutorial::chooseEggShowed)) ShowTutorial();
    else ShowDelayTutorial();
}

void ChoicePhase::ShowTutorial() {
    StepTutorial::Show<ChoiceTutorialScreen>(tutorialScreen.get(), isTutorialActive,
                                             &PlayerData::Tutorial::chooseEggShowed);
}

void ChoicePhase::HideTutorial() {
    StepTutorial::Hide<ChoiceTutorialScreen>(tutorialScreen.get(), isTutorialActive, tutorialCor, false);
}

void ChoicePhase::ShowDelayTutorial() {
    // Stops the earlier countdown so that only one is pending and the delay starts afresh.
    tutorialCor.Stop();
    tutorialCor = StartSequence(DelayedShowTutorial());
}

engine::Sequence ChoicePhase::DelayedShowTutorial() {
    co_await engine::Wait(tutorialRepeatDelay);
    // The phase may have been completed while this was waiting; the tutorial must not appear then.
    if (!isCompleted) ShowTutorial();
}

void ChoicePhase::OnDeselectEggHandler(Egg&) {
    // With no button up there is no offer to take back, so grabbing a loose egg doesn't restart
    // the tutorial countdown.
    if (!isButtonShowed) return;
    ShowDelayTutorial();
    if (epicBubble) epicBubble->Hide(false);
    isButtonShowed = false;
    if (phaseScreen) phaseScreen->HideButton();
}

void ChoicePhase::OnSelectEggHandler(Egg&) {
    // A release counts only when no offer is shown yet; with one up, a new egg has to come through
    // OnSelectDroppedEggHandler or after a deselect.
    if (isButtonShowed || !choicePoint) return;
    // Null when the zone is empty, so letting go of an egg elsewhere ends here and leaves the
    // tutorial alone.
    auto* chosen = dynamic_cast<Egg*>(choicePoint->ChoosedItem());
    if (!chosen) return;
    HideTutorial();
    ShowBubbleAndButton(chosen->EpicPercent());
}

// Unlike OnSelectEggHandler it has no isButtonShowed guard and takes the egg from the event, so it
// can replace the offer already shown. The bubble is hidden first and then shown with the new
// egg's chance.
void ChoicePhase::OnSelectDroppedEggHandler(Egg& egg) {
    engine::Log::Info("dropped select " + egg.gameObject().name());
    if (epicBubble) epicBubble->Hide(false);
    HideTutorial();
    ShowBubbleAndButton(egg.EpicPercent());
}

void ChoicePhase::ShowBubbleAndButton(float percent) {
    if (epicBubble) epicBubble->Show(percent);
    isButtonShowed = true;
    if (phaseScreen) phaseScreen->ShowButton();
}

// All three conditions must hold. The level bound is inclusive: with levelInterAfterChooseEgg at
// 5, level 4 shows no ad and level 5 does.
bool ChoicePhase::InterstitialIsDue() const {
    const MoravelGameConfig& config = Moravel::gameConfig();
    return !GameStash::isAdsOff && config.interAfterChooseEgg == 1 &&
           PlayerData::Instance()->globalLevel.Value() >= config.levelInterAfterChooseEgg;
}

void ChoicePhase::OnAcceptButtonClickHandler() {
    // Leaves without unsubscribing, so the button still works once an egg lies in the zone.
    if (!choicePoint || !choicePoint->ChoosedItem()) return;
    if (InterstitialIsDue()) Moravel::showInterstitial(kInterstitialPlace);
    isCompleted = true;
    if (itemChooser) itemChooser->IsCompleted = true;
    // Dropped before the event is raised, so a second click can't complete the phase twice.
    if (phaseScreen) phaseScreen->OnAcceptButtonClick.Remove(this, &ChoicePhase::OnAcceptButtonClickHandler);
    // Comes last: listeners may go on to the next phase from inside this call, and by then the
    // flags above must be set.
    onComplete.Raise();
}

void ChoicePhase::End() {
    // The chosen egg goes on into the foil step; the rest of the heap goes with this object.
    if (GameStash::eggFromChoice) GameStash::eggFromChoice->transform().SetParent(nullptr, true);
    HideTutorial();
    // The object stays active for kHideDelay seconds more. The chosen egg has to be detached
    // before that, or it would be hidden along with its parent.
    StartSequence(Hiding());
}

engine::Sequence ChoicePhase::Hiding() {
    co_await engine::Wait(kHideDelay);
    gameObject().SetActive(false);
}

void ChoicePhase::Clear() { engine::Destroy(gameObject()); }
