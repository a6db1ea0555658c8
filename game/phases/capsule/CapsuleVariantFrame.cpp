/*
 * Runs a capsule variant from the first touch to the toy it hands out. Holding and tapping add
 * opening time, letting go takes it away, and at openDetectTime ReachThreshold is called. Once the
 * capsule is fully open, an ordinary toy goes straight to GetLoot, while an epic one first goes
 * through an offer, whose answer leads to GetLoot or to onEpicDiscard. GetLoot creates the toy,
 * drops its parts and raises onComplete. Initialize has to come before Play, and End takes back
 * the input handlers it added.
 */
#include "game/phases/capsule/CapsuleVariantFrame.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/sequence/Awaitables.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/core/AddressablesUtility.h"
#include "game/core/Eye.h"
#include "game/core/GameStash.h"
#include "game/core/ModelSetType.h"
#include "game/core/ParticleSystemUtility.h"
#include "game/core/PlayerData.h"
#include "game/interface/CapsuleTutorialScreen.h"
#include "game/interface/EpicToyScreen.h"
#include "game/interface/InputHandler.h"
#include "game/interface/Moravel.h"
#include "game/interface/Sound.h"
#include "game/interface/StepTutorial.h"
#include "game/interface/TutorialsScreen.h"
#include "game/interface/UIScreens.h"
#include "game/phases/assembly/LinkModel.h"
#include "game/phases/assembly/LinkModelPart.h"

using Code::Utility::AddressablesUtility;

void CapsuleVariantFrame::Initialize(const LevelPhase&) {
    gameObject().SetActive(true);
    InitializeHandlers();
    UI::UIScreens* screens = UI::UIScreens::Instance();
    epicToyScreen = screens->GetElement<EpicToyScreen>();
    // Stays null without the screen; DelayedShowOffer then gives the toy without an offer.
    adsMediator = epicToyScreen ? epicToyScreen->AdsMediator() : nullptr;
    tutorialScreen = screens->GetElement<UI::TutorialsScreen>();
}

// The input events are shared by the whole game, so each handler added here needs its counterpart
// in ResetHandlers.
void CapsuleVariantFrame::InitializeHandlers() {
    InputHandler::OnTouchDown.Add(this, &CapsuleVariantFrame::OnTouchDownHandler);
    InputHandler::OnTouchDrag.Add(this, &CapsuleVariantFrame::OnTouchDragHandler);
    InputHandler::OnTouchUp.Add(this, &CapsuleVariantFrame::OnTouchUpHandler);
}

void CapsuleVariantFrame::ResetHandlers() {
    InputHandler::OnTouchDown.Remove(this, &CapsuleVariantFrame::OnTouchDownHandler);
    InputHandler::OnTouchDrag.Remove(this, &CapsuleVariantFrame::OnTouchDragHandler);
    InputHandler::OnTouchUp.Remove(this, &CapsuleVariantFrame::OnTouchUpHandler);
}

void CapsuleVariantFrame::Play() {
    SetHoldSound();
    UI::UIScreens::Instance()->GoToScreen(TypeScreen::CAPSULE_PHASE_SCREEN, false);
    // With a view to move to, the tutorial waits until the camera has arrived; without one it is
    // chosen right away.
    if (phaseView) {
        engine::Tween arrival = Eye::Instance()->DoCamera(*phaseView, kCameraDuration, engine::Ease::Linear, false);
        // The rig's tween outlives this variant: an ended or destroyed variant shows no overlay.
        arrival.OnComplete([self = engine::Ref<CapsuleVariantFrame>(this)] {
            if (self && self->gameObject().activeInHierarchy()) self->SelectTutorialOnStart();
        });
    } else {
        SelectTutorialOnStart();
    }
    VibrationInitiator::Instance()->StopVibration();
}

// Without a chosen set there is no model information: the template's toy is handed out, as a
// plain toy, with no offer and no reports.
void CapsuleVariantFrame::CheckForModelInStash() {
    modelInfoFromStash = GameStash::set ? GameStash::set->CheckForCurrentModelInfo() : nullptr;
}

void CapsuleVariantFrame::OnTouchDownHandler(engine::PointerEventData&) {
    isHolding = true;
    // Each touch is timed from zero, so that the release can tell a tap from a hold.
    currentClickTime = 0;
    HideTutorial(false);
    // After the opening effect a touch still counts as holding and hides the tutorial, but brings
    // no sound, effect or vibration.
    if (openFxExecuted) return;
    Sound::Instance()->SoundOnHold(true);
    if (holdFx) holdFx->Play(true);
    HoldFxEmission(true);
    VibrationInitiator::Instance()->UpdateVibrationByType(vibrationType);
}

void CapsuleVariantFrame::OnTouchDragHandler(engine::PointerEventData&) {}

void CapsuleVariantFrame::OnTouchUpHandler(engine::PointerEventData&) {
    // Past either mark the release no longer counts as a tap, and no new tutorial is scheduled.
    const bool pastThreshold = isCapsuleOpenDetected || isCapsuleFullOpen;
    ReleaseHoldSound(pastThreshold);
    VibrationInitiator::Instance()->StopVibration();
    if (pastThreshold) {
        HideTutorial(false);
    } else {
        // The time grows only in StepBeforeThreshold while holding. With clickDetectTime at 0.2, a
        // touch of 0.15 is a tap and one of 0.3 is not.
        if (currentClickTime <= clickDetectTime) {
            currentClickTime = 0;
            StartTapTween();
        }
        ShowDelayTutorial();
    }
    isHolding = false;
    HoldFxEmission(false);
}

void CapsuleVariantFrame::HoldFxEmission(bool enabled) {
    isHoldFxActive = enabled;
    if (holdFx) ParticleSystemUtility::SetEmission(*holdFx, enabled, true);
}

// Each tap its own tween: one still running goes on adding time.
void CapsuleVariantFrame::StartTapTween() {
    // The value is a speed that falls to 0, not the opening time itself. InCubic keeps it high for
    // long: a rise of 2 is still 1.75 halfway through, as 0.5 cubed is 0.125.
    tapTweener = engine::Tweens::Virtual(*this, tapAnimationSpeedRise, 0, kTapTweenDuration,
                                         [this](float speed) { OnTapTweenUpdate(speed); });
    tapTweener.SetEase(engine::Ease::InCubic);
}

void CapsuleVariantFrame::OnTapTweenUpdate(float speed) {
    // Scaled by the frame time: a speed of 2 over a frame of 0.02 adds 0.04.
    AddOpeningTime(engine::Time::deltaTime() * speed);
    VibrationInitiator::Instance()->QuickVibrate();
    // A tap can carry the capsule over the threshold with no finger down, so the test is needed
    // here as well as in StepBeforeThreshold.
    if (OpeningTime() >= openDetectTime) ReachThreshold();
}

void CapsuleVariantFrame::StepBeforeThreshold() {
    const float deltaTime = engine::Time::deltaTime();
    if (isHolding) {
        currentClickTime += deltaTime;
        AddOpeningTime(deltaTime * animationSpeedRise);
        if (OpeningTime() >= openDetectTime) ReachThreshold();
    } else if (!IsTapTweenActive()) {
        // Falls back only with no finger down and no tap tween running, as the drop would
        // otherwise eat up what the tap adds.
        AddOpeningTime(-deltaTime * animationSpeedDrop);
    }
}

void CapsuleVariantFrame::PlayOpenFx() {
    if (IsEpic()) {
        // An epic toy without its own effect shows none; the ordinary one does not stand in for
        // it.
        if (!openEpicFx) return;
        openEpicFx->Play(true);
        if (needSetOpenFxEmission) ParticleSystemUtility::SetEmission(*openEpicFx, true, true);
    } else if (openFx) {
        openFx->Play(true);
    }
}

void CapsuleVariantFrame::OnCapsuleFullOpen() {
    HideCapsuleShell();
    // Raised before any offer, so CapsulePhase closes its chunk even if the epic toy is then
    // turned down.
    onCapsuleOpened.Raise();
    // With ads off an epic toy is given like an ordinary one, as the offer could not be paid for
    // by watching.
    if (!IsEpic() || GameStash::isAdsOff) StartSequence(GetLoot());
    else StartSequence(DelayedShowOffer());
}

engine::Sequence CapsuleVariantFrame::DelayedShowOffer() {
    if (!epicToyScreen || !adsMediator) {
        engine::Log::Error(gameObject().name() + ": no epic-toy screen with an offer widget; the toy is given without the offer");
        // Runs as a sequence of its own, so this one can end here while the loot goes on.
        StartSequence(GetLoot());
        co_return;
    }
    epicToyScreen->InitializeSet(GameStash::set ? GameStash::set->setType : Monsters);
    UI::UIScreens::Instance()->GoToScreen(TypeScreen::EPIC_SCREEN, false);
    // The widget is held back for kOfferDelay, so the screen comes up before the offer does.
    adsMediator->Disable();
    co_await engine::Wait(kOfferDelay);
    // Tested again, because the widget may have gone during the wait.
    if (!adsMediator) co_return;
    adsMediator->ShowOffer(kOfferKey);
    // Bound to this variant: a restart that destroyed it hears nothing.
    adsMediator->SetAction(*this, [this](AdsMediator::ResultMediator result) { OnAdsMediatorResult(result); });
    if (needSetOpenFxEmission && openEpicFx) ParticleSystemUtility::SetEmission(*openEpicFx, false, true);
}

// A watched ad gives the toy and reports it as gained. A refused or aborted one is reported as
// lost either way, but with noThanksEpic at 1 the toy is still given, and with other values the
// level starts again. Other results do nothing.
void CapsuleVariantFrame::OnAdsMediatorResult(AdsMediator::ResultMediator result) {
    using Result = AdsMediator::ResultMediator;
    if (result == Result::AdsDone) {
        OnRewardWatched();
        TrackItemGet();
    } else if (result == Result::NoThanks || result == Result::AdsAbort) {
        if (Moravel::gameConfig().noThanksEpic == 1) {
            OnRewardWatched();
            TrackItemLoss();
        } else {
            // The restart is asked for first; the objects go at the frame's end, so the reports still run.
            OnRewardDiscarded();
            TrackItemLoss();
            TrackLevelLoss();
        }
    }
}

void CapsuleVariantFrame::OnRewardWatched() {
    if (epicToyScreen) epicToyScreen->Hide(false);
    StartSequence(GetLoot());
}

void CapsuleVariantFrame::OnRewardDiscarded() {
    if (epicToyScreen) epicToyScreen->Hide(false);
    // Reaches the level through CapsulePhase, which relays it as its own static event.
    onEpicDiscard.Raise();
}

// The set's tag and the asset name joined by an underscore, so a tag "Sea" and an asset "Crab"
// give "Sea_Crab". Without model information the asset half is empty and the underscore stays.
std::string CapsuleVariantFrame::ItemName() const {
    const std::string type = GameStash::set ? GameStash::set->FullTag() : ModelSetTypeName(Unknown);
    const std::string asset = modelInfoFromStash ? AddressablesUtility::GetName(modelInfoFromStash->prefab) : "";
    return type + "_" + asset;
}

int CapsuleVariantFrame::ItemCount() const { return GameStash::set ? GameStash::set->CountOfGettedModels() : 0; }

void CapsuleVariantFrame::TrackItemGet() const {
    const std::string item = ItemName();
    const int count = ItemCount();
    Moravel::trackItem(item, count, SourceType::Ads);
    engine::Log::Info(item + ", " + std::to_string(count));
}

void CapsuleVariantFrame::TrackItemLoss() const {
    const std::string item = ItemName();
    const int count = ItemCount();
    Moravel::trackItemLoss(item, count, SourceType::Ads);
    engine::Log::Info(item + ", " + std::to_string(count));
}

void CapsuleVariantFrame::TrackLevelLoss() const {
    const int level = PlayerData::Instance()->globalLevel.Value();
    Moravel::trackLevelFailed(level, 0);
    engine::Log::Info("Level fail " + std::to_string(level));
}

// The order matters to listeners: when onComplete is raised, the toy is in GameStash and its parts
// have been dropped. It is raised even when no toy could be made, so the level does not wait
// forever.
engine::Sequence CapsuleVariantFrame::GetLoot() {
    BeforeLoot();
    co_await engine::Wait(delayToRotate);
    OpenRotate();
    // Set before the toy is made, so a delayed tutorial that wakes from here on stays hidden.
    isCompleted = true;
    InitializeModelFromStash();
    if (linkModel) {
        GameStash::linkModel = linkModel;
        useablePartTransforms.clear();
        // A null part gets a null entry, which keeps the indexes equal to those of UseableParts.
        for (const auto& part : linkModel->UseableParts())
            useablePartTransforms.emplace_back(part ? &part->transform() : nullptr);
    }
    // As long as the turn started by OpenRotate, so the parts drop when it ends.
    co_await engine::Wait(openRotateDuration);
    DropParts();
    onComplete.Raise();
}

void CapsuleVariantFrame::OpenRotate() {
    engine::Transform* capsule = CapsuleTransform();
    if (!capsule) return;
    // Multiplied on the right, so the turn is about the capsule's own axes and adds to the
    // rotation it has now.
    const engine::Quaternion end = capsule->rotation() * engine::Quaternion::Euler(openRotateAngle);
    engine::Tweens::RotateQuaternion(*capsule, end, openRotateDuration).SetEase(openRotateCurve);
}

void CapsuleVariantFrame::InitializeModelFromStash() {
    // The template's toy also steps in when the stashed one cannot be built, not just when there
    // is no model information.
    LinkModel* model = modelInfoFromStash ? InstantiateStashedToy(ToyName::Asset) : nullptr;
    if (model) linkModel = model;
    else UseTemplateToy();
}

// Needs modelInfoFromStash to be set, which the caller checks. The asset has to be preloaded
// already, as nothing here waits for it; on failure the result is null.
LinkModel* CapsuleVariantFrame::InstantiateStashedToy(ToyName naming) {
    std::shared_ptr<engine::ObjectTemplate> toyTemplate = AddressablesUtility::GetPreloadedAsset(modelInfoFromStash->prefab);
    engine::GameObject* toy = toyTemplate && *toyTemplate ? &engine::Instantiate(*toyTemplate) : nullptr;
    LinkModel* model = toy ? toy->GetComponent<LinkModel>() : nullptr;
    if (!model) {
        engine::Log::Error(gameObject().name() + ": the toy '" + AddressablesUtility::GetName(modelInfoFromStash->prefab) +
                           "' has no template with a LinkModel on its root");
        // Without a LinkModel the new object is of no use and would stay in the scene as a stray.
        if (toy) engine::Destroy(*toy);
        return nullptr;
    }
    toy->SetName(naming == ToyName::Asset ? AddressablesUtility::GetName(modelInfoFromStash->prefab) : toyTemplate->name);
    return model;
}

void CapsuleVariantFrame::UseTemplateToy() {
    if (!linkModel) {
        engine::Log::Error(gameObject().name() + ": no toy to hand out");
        return;
    }
    // Out of the variant, so that it outlives the phase objects.
    linkModel->transform().SetParent(nullptr, true);
    linkModel->gameObject().SetActive(true);
}

void CapsuleVariantFrame::DropParts() {
    if (!linkModel) return;
    engine::Transform* toysPoint = ToysPoint();
    for (const auto& part : linkModel->UseableParts()) {
        if (!part) continue;
        if (smoothLinkedModelScale) part->ToDropScaleSmooth();
        else part->ToDropScale();
        // All parts start from the same point inside the capsule; without that point they keep
        // their positions and only their scale changes.
        if (toysPoint) part->transform().SetPosition(toysPoint->position());
    }
}

// A player who has not seen the tutorial gets it at once; others get it only after
// tutorialRepeatDelay.
void CapsuleVariantFrame::SelectTutorialOnStart() {
    if (!StepTutorial::WasShown(&PlayerData::Tutorial::openCapsuleShowed)) ShowTutorial();
    else ShowDelayTutorial();
}

void CapsuleVariantFrame::ShowDelayTutorial() { tutorialCor = StartSequence(DelayedShowTutorial()); }

engine::Sequence CapsuleVariantFrame::DelayedShowTutorial() {
    co_await engine::Wait(tutorialRepeatDelay);
    // The state is read after the wait, since the capsule may have opened in the meantime.
    if (!isCompleted && !isCapsuleOpenDetected && !isCapsuleFullOpen) ShowTutorial();
}

void CapsuleVariantFrame::ShowTutorial() {
    StepTutorial::Show<CapsuleTutorialScreen>(tutorialScreen.get(), isTutorialActive,
                                              &PlayerData::Tutorial::openCapsuleShowed);
}

void CapsuleVariantFrame::HideTutorial(bool forceHide) {
    StepTutorial::Hide<CapsuleTutorialScreen>(tutorialScreen.get(), isTutorialActive, tutorialCor, forceHide);
}

void CapsuleVariantFrame::End() {
    HideTutorial(true);
    StartSequence(Hiding());
    // Handlers go at once although the object stays active for kHidingDelay, so touches in that
    // time no longer move the capsule.
    ResetHandlers();
}

engine::Sequence CapsuleVariantFrame::Hiding() {
    co_await engine::Wait(kHidingDelay);
    gameObject().SetActive(false);
}

void CapsuleVariantFrame::Clear() { engine::Destroy(gameObject()); }
