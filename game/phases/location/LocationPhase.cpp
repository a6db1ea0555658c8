/*
 * Runs the step in which a toy is dragged into its themed room. Play takes the toy, sends it to
 * the stand, creates the room and listens to the toy; from then on the toy's events drive the
 * effects, the tutorial and the next button, and a click on that button completes the step.
 * Initialize must come first, since it looks up the screens and records the effect's scale. A step
 * without a toy or a room ends itself through CompleteNextFrame, and isCompleted keeps later
 * clicks and waiting tutorials from acting.
 */
#include "game/phases/location/LocationPhase.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/sequence/Awaitables.h"
#include "engine/tween/Tweens.h"
#include "game/core/Eye.h"
#include "game/core/GameStash.h"
#include "game/core/PlayerData.h"
#include "game/interface/LocationPhaseScreen.h"
#include "game/interface/LocationTutorialScreen.h"
#include "game/interface/Moravel.h"
#include "game/interface/StepTutorial.h"
#include "game/interface/TutorialsScreen.h"
#include "game/interface/UIScreens.h"
#include "game/phases/assembly/LinkModel.h"
#include "game/phases/location/Location.h"
#include "game/phases/location/LocationModel.h"
#include "game/phases/location/LocationSpot.h"
#include "game/phases/location/ObjectDragger.h"
#include "game/phases/sticker/StickerModel.h"

void LocationPhase::Initialize(const LevelPhase&) {
    UI::UIScreens* screens = UI::UIScreens::Instance();
    tutorialScreen = screens->GetElement<UI::TutorialsScreen>();
    locationTutorialScreen = screens->GetElement<LocationTutorialScreen>();
    locationPhaseScreen = screens->GetElement<UI::LocationPhaseScreen>();
    if (locationPhaseScreen)
        locationPhaseScreen->OnNextButtonClick.Add(this, &LocationPhase::OnNextButtonClickHandler);
    // StopSelectFx scales the effect back to this value, so it has to be read before the effect is
    // first used.
    if (selectZoneFx) selectZoneFxStartScale = selectZoneFx->transform().localScale();
}

void LocationPhase::Play() {
    UI::UIScreens::Instance()->GoToScreen(TypeScreen::LOCATION_LINK_SCREEN, false);
    if (phaseView) Eye::Instance()->DoCamera(*phaseView, kCameraDuration, engine::Ease::Linear, false);
    TakeToy();
    // Without a toy, TakeToy has already scheduled the end of the step, so there is nothing to
    // move or listen to.
    if (locationModel) {
        // The toy arrives by tween, so the room is made while it travels and OnToyOnStand can
        // already look at activeLocation.
        MoveToyToStand();
        CreateLocation(setType);
        if (objectDragger && activeLocation) objectDragger->InitializeSpots(activeLocation->LocationSpots());
        Subscribe();
    }
    // Sent for a skipped step too, so that it pairs with the completion sent in End.
    Moravel::trackChunkStarted(chunkName, chunkNumber);
}

// A toy from the stash wins over the one on the template. If the stashed toy has no LocationModel,
// the template's is not used in its place: locationModel becomes null and the step is skipped.
void LocationPhase::TakeToy() {
    setType = defaultModelSetType;
    LinkModel* toy = GameStash::linkModel.get();
    if (toy) {
        if (GameStash::set) {
            setType = GameStash::set->setType;
        } else {
            engine::Log::Warning(gameObject().name() + ": the toy " + toy->gameObject().name() +
                                 " came with no chosen set; the room of " + ModelSetTypeName(defaultModelSetType) +
                                 " is used");
        }
        locationModel = toy->GetComponent<LocationModel>();
    } else if (locationModel) {
        locationModel->gameObject().SetActive(true);
        toy = locationModel->LinkModel();
        if (toy) toy->GroupAsCompleted();
    }
    if (!locationModel) {
        engine::Log::Error(gameObject().name() + ": " +
                           (toy ? "the toy " + toy->gameObject().name() + " has no LocationModel"
                                : std::string("no toy in the level and none on the template")) +
                           "; the step is skipped");
        StartSequence(CompleteNextFrame());
        return;
    }
    if (toy) {
        // Disabled as a component only; direct calls such as JumpDown, made when the toy lands,
        // still reach it.
        toy->SetEnabled(false);
        scaleableModelPart = toy->scaleablePart;
    }
    if (auto* stickers = locationModel->GetComponent<StickerModel>()) stickers->SetEnabled(false);
}

void LocationPhase::MoveToyToStand() {
    engine::Transform& toy = locationModel->transform();
    // The body goes to the root's origin while the root goes to the stand, so both end up at the
    // same point.
    if (scaleableModelPart) engine::Tweens::LocalMove(*scaleableModelPart, engine::Vector3::zero(), kToStandDuration);
    engine::Tweens::Scale(toy, modelTargetScale, kToStandDuration);
    // With no stand the toy moves to where it already is. The tween still completes, and its
    // callback is what makes the toy grippable.
    const engine::Vector3 stand = modelSpot ? modelSpot->position() : toy.position();
    engine::Tweens::Move(toy, stand, kToStandDuration)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self = engine::Ref<LocationPhase>(this)] {
            // The tween can finish after the phase has ended or been destroyed: End deactivates
            // the object and Clear destroys it, and either one stops the callback here.
            if (self && self->gameObject().activeInHierarchy()) self->OnToyOnStand();
        });
}

void LocationPhase::OnToyOnStand() {
    if (!locationModel) return;
    // The order matters: all colliders go off, then the sphere alone comes on. The start pose is
    // stored only now that the toy has arrived, because a toy let go outside a place returns to
    // it.
    locationModel->DisableColliders();
    locationModel->ActivateSphereCollider();
    locationModel->InitiliazeStartTransform();
    if (!locationModel->sphereCollider) {
        // Nothing to grip it by: it goes to the first free place at once, so the level goes on.
        engine::Log::Error(gameObject().name() + ": the toy " + locationModel->gameObject().name() +
                           " has no sphere collider on its root and cannot be gripped; it is put in the first free place");
        PlaceToyAtOnce();
    } else if (!activeLocation || activeLocation->LocationSpots().empty()) {
        engine::Log::Error(gameObject().name() + ": the room has no places; the toy stays on its stand");
        // With no place to land in, OnModelPlaced would not come, so the button is shown here to
        // let the player go on.
        ShowNextButton();
    }
}

void LocationPhase::PlaceToyAtOnce() {
    if (activeLocation) {
        for (const auto& spot : activeLocation->LocationSpots()) {
            // Places already taken are passed over. If none is free, the toy stays on its stand
            // and the button still appears.
            if (!spot || spot->IsUsed()) continue;
            // InitializeOnSpot neither stores the number nor raises OnModelPlaced, so the number
            // is set here and the button is shown below.
            locationModel->SetSpotNumber(spot->SpotNumber());
            locationModel->InitializeOnSpot(*spot);
            break;
        }
    }
    ShowNextButton();
}

// The first row wins if a set type is listed twice; null if it is not listed.
const LocationItem* LocationPhase::GetLocationItem(ModelSetType type) const {
    for (const LocationItem& item : locationItems)
        if (item.setType == type) return &item;
    return nullptr;
}

const LocationItem* LocationPhase::ChooseLocationItem(ModelSetType type) const {
    const LocationItem* item = GetLocationItem(type);
    // A row whose template is missing or empty counts as no row. The same test is made for the
    // default set type, and null is returned only when both fail.
    if (item && item->locationPrefab && *item->locationPrefab) return item;
    engine::Log::Error(gameObject().name() + ": no room for the set type " + ModelSetTypeName(type) +
                       "; the room of " + ModelSetTypeName(defaultModelSetType) + " is used");
    item = GetLocationItem(defaultModelSetType);
    if (item && item->locationPrefab && *item->locationPrefab) return item;
    engine::Log::Error(gameObject().name() + ": no room for the default set type " +
                       ModelSetTypeName(defaultModelSetType) + "; the step is skipped");
    return nullptr;
}

void LocationPhase::CreateLocation(ModelSetType type) {
    const LocationItem* item = ChooseLocationItem(type);
    if (!item) {
        StartSequence(CompleteNextFrame());
        return;
    }
    activeLocationItem = *item;
    // Done only once a room template has been found, so a level with no usable room leaves the
    // previous room standing.
    DestroyPreviousLocation();
    const engine::Vector3 spawn = locationSpawnSpot ? locationSpawnSpot->position() : transform().position();
    engine::GameObject& room = engine::Instantiate(*item->locationPrefab, spawn, engine::Quaternion::identity());
    activeLocation = room.GetComponent<Location>();
    if (!activeLocation) {
        engine::Log::Error(gameObject().name() + ": the room " + item->locationPrefab->name +
                           " has no Location on its root; the step is skipped");
        // A room without its Location cannot be used, so it is removed again. By now the previous
        // room is gone too, and GameStash::location stays empty.
        engine::Destroy(room);
        StartSequence(CompleteNextFrame());
        return;
    }
    // Numbers the places first, since both the saved toys and the dragger rely on that list.
    activeLocation->Initialize(type);
    const std::vector<LocationModel*> savedToys;
    activeLocation->InitializeSavedModels(&savedToys);
    activeLocation->SetViewAs(LocationStyle::Phase);
    // Kept outside the phase so that the next level can find this room and destroy it.
    GameStash::location = activeLocation;
    SlideLocationIn();
}

// Each level makes a room; the last level's goes, so a long run keeps one.
void LocationPhase::DestroyPreviousLocation() {
    Location* previous = GameStash::location.get();
    if (!previous) return;
    // A toy still parented inside the old room would be destroyed with it, so it is detached
    // first, keeping its world pose.
    if (locationModel && locationModel->transform().IsChildOf(previous->transform()))
        locationModel->transform().SetParent(nullptr, true);
    engine::Destroy(previous->gameObject());
    GameStash::location = {};
}

void LocationPhase::SlideLocationIn() {
    // With no show spot the room stays where it was created and the tutorial is chosen at once.
    // Otherwise the tutorial waits until the slide has ended.
    if (!locationShowSpot) {
        SelectTutorial();
        return;
    }
    engine::Transform& room = activeLocation->transform();
    engine::Tweens::Move(room, locationShowSpot->position(), kRoomSlideDuration)
        .SetEase(engine::Ease::InOutSine)
        .OnComplete([self = engine::Ref<LocationPhase>(this)] {
            if (self && self->gameObject().activeInHierarchy()) self->SelectTutorial();
        });
    engine::Tweens::RotateQuaternion(room, locationShowSpot->rotation(), kRoomSlideDuration);
}

// The toy can stay in the room after this phase is destroyed, so each listener added here needs
// its match in Unsubscribe, which End calls.
void LocationPhase::Subscribe() {
    locationModel->OnModelPlaced.Add(this, &LocationPhase::OnModelPlacedHandler);
    locationModel->OnModelGripped.Add(this, &LocationPhase::OnModelGrippedHandler);
    locationModel->OnModelInAimPlaced.Add(this, &LocationPhase::OnModelInAimPlacedHandler);
    locationModel->OnModelAimExit.Add(this, &LocationPhase::OnModelAimExitHandler);
    locationModel->OnModelReturn.Add(this, &LocationPhase::OnModelReturnHandler);
}

void LocationPhase::Unsubscribe() {
    if (!locationModel) return;
    locationModel->OnModelPlaced.Remove(this, &LocationPhase::OnModelPlacedHandler);
    locationModel->OnModelGripped.Remove(this, &LocationPhase::OnModelGrippedHandler);
    locationModel->OnModelInAimPlaced.Remove(this, &LocationPhase::OnModelInAimPlacedHandler);
    locationModel->OnModelAimExit.Remove(this, &LocationPhase::OnModelAimExitHandler);
    locationModel->OnModelReturn.Remove(this, &LocationPhase::OnModelReturnHandler);
}

void LocationPhase::OnModelInAimPlacedHandler(LocationSpot& spot) {
    if (!selectZoneFx) return;
    engine::Transform& fx = selectZoneFx->transform();
    // The effect is parented to the place so that it moves with it. Position and rotation are
    // reset below, but the scale is left to StopSelectFx.
    fx.SetParent(&spot.Body(), true);
    fx.SetLocalPosition(engine::Vector3::up() * kSelectFxHeight);
    fx.SetLocalRotation(engine::Quaternion::identity());
    selectZoneFx->Play();
}

void LocationPhase::OnModelAimExitHandler(LocationSpot&) { StopSelectFx(); }

// Lifting a toy that has already been placed takes the next button away again, so the step cannot
// be finished with the toy in hand.
void LocationPhase::OnModelGrippedHandler() {
    HideTutorial();
    StopSelectFx();
    HideNextButton();
}

void LocationPhase::OnModelPlacedHandler() {
    StopSelectFx();
    if (placePoofFx) {
        placePoofFx->transform().SetPosition(locationModel->transform().position());
        placePoofFx->Play();
    }
    ShowNextButton();
}

// The toy was let go without landing, so the hint is offered again after the usual delay.
void LocationPhase::OnModelReturnHandler() { ShowDelayTutorial(); }

void LocationPhase::StopSelectFx() {
    if (!selectZoneFx) return;
    engine::Tweens::Scale(selectZoneFx->transform(), selectZoneFxStartScale, kSelectFxStopDuration);
    selectZoneFx->Stop();
}

void LocationPhase::ShowNextButton() {
    if (locationPhaseScreen) locationPhaseScreen->ShowButton();
}

void LocationPhase::HideNextButton() {
    if (locationPhaseScreen) locationPhaseScreen->HideButton();
}

void LocationPhase::OnNextButtonClickHandler() {
    // Covers a second click, and a click after the step has already been skipped.
    if (isCompleted) return;
    HideTutorial();
    isCompleted = true;
    if (objectDragger) {
        // The dragger is stopped before the delay starts, so the toy is not dragged out of its
        // place while the effects play.
        objectDragger->Complete();
        objectDragger->SetEnabled(false);
    }
    // Adds the toy to the room's own list, the same one InitializeSavedModels fills.
    if (activeLocation && locationModel) activeLocation->ModelsInLocation().emplace_back(locationModel.get());
    UI::UIScreens::Instance()->GoToScreen(TypeScreen::NONE, false);
    if (locationPhaseScreen)
        locationPhaseScreen->OnNextButtonClick.Remove(this, &LocationPhase::OnNextButtonClickHandler);
    for (const auto& fx : completeFxes)
        if (fx) fx->Play();
    StartSequence(DelayedComplete());
}

engine::Sequence LocationPhase::DelayedComplete() {
    co_await engine::Wait(kCompleteDelay);
    onComplete.Raise();
}

// Waiting a frame lets Play finish before the listeners of onComplete run. Play starts this at
// most once, since a missing toy means CreateLocation is not called.
engine::Sequence LocationPhase::CompleteNextFrame() {
    isCompleted = true;
    co_await engine::NextFrame();
    onComplete.Raise();
}

void LocationPhase::SelectTutorial() {
    engine::Camera* camera = Eye::Instance()->MainCamera();
    if (locationTutorialScreen && camera && modelSpot) {
        // The hand points at the stand, not at the toy, so it is right even while the toy is still
        // on its way. Only x and y are used; the depth is dropped.
        const engine::Vector3 hand = camera->WorldToScreenPoint(modelSpot->position());
        locationTutorialScreen->InitializeHandPosition(engine::Vector2(hand.x, hand.y));
    }
    // A player who has not seen the drag tutorial gets it at once; others get it only after
    // tutorialRepeatDelay.
    if (!StepTutorial::WasShown(&PlayerData::Tutorial::locationDragShowed)) ShowTutorial();
    else ShowDelayTutorial();
}

void LocationPhase::ShowDelayTutorial() {
    // A wait still running is stopped first, so repeated returns push the hint back and do not
    // stack several.
    if (tutorialCor.IsRunning()) tutorialCor.Stop();
    tutorialCor = StartSequence(DelayedShowTutorial());
}

engine::Sequence LocationPhase::DelayedShowTutorial() {
    co_await engine::Wait(tutorialRepeatDelay);
    // The step may have been completed during the wait, so the flag is tested after it.
    if (!isCompleted) ShowTutorial();
}

void LocationPhase::ShowTutorial() {
    // Show and Hide are given the same flag, isTutorialActive, so both must go through these two
    // methods to stay in step.
    StepTutorial::Show(isTutorialActive, &PlayerData::Tutorial::locationDragShowed, [this] {
        engine::Log::Info("show");
        if (tutorialScreen) tutorialScreen->ShowTutorial<LocationTutorialScreen>(false);
    });
}

void LocationPhase::HideTutorial() {
    StepTutorial::Hide(isTutorialActive, tutorialCor, false, [this] {
        engine::Log::Info("hide");
        if (tutorialScreen) tutorialScreen->HideTutorial<LocationTutorialScreen>(false);
    });
}

void LocationPhase::End() {
    Moravel::trackChunkCompleted();
    engine::Log::Info("close chunk");
    Unsubscribe();
    // A skipped step had no accepted click, so the listener added in Initialize is still there and
    // is removed here.
    if (locationPhaseScreen)
        locationPhaseScreen->OnNextButtonClick.Remove(this, &LocationPhase::OnNextButtonClickHandler);
    gameObject().SetActive(false);
}

// Destroys the phase only. The room stays in GameStash::location until the next level creates its
// own.
void LocationPhase::Clear() { engine::Destroy(gameObject()); }
