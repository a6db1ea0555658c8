/*
 * Runs the assembly step from the camera move to the completion event. Play takes a toy, hands its
 * parts to the container and the linker, and listens for the toy's report; if any of these is
 * lacking, the step completes by itself a frame later. Grips and releases hide the tutorial or
 * restart its timer. The toy's report sets isCompleted, which keeps the tutorial away from then
 * on, and starts the effects that lead to onComplete. End drops the subscriptions, since the toy
 * is shared through GameStash and can outlive the phase.
 */
#include "game/phases/assembly/LinkPhase.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/sequence/Awaitables.h"
#include "engine/ui/Sprite.h"
#include "game/core/AddressablesUtility.h"
#include "game/core/Eye.h"
#include "game/core/GameStash.h"
#include "game/core/PlayerData.h"
#include "game/interface/LinkTutorialScreen.h"
#include "game/interface/Moravel.h"
#include "game/interface/Sound.h"
#include "game/interface/StepTutorial.h"
#include "game/interface/TutorialsScreen.h"
#include "game/interface/UIScreens.h"
#include "game/interface/VibrationInitiator.h"
#include "game/phases/assembly/LinkModel.h"
#include "game/phases/assembly/ModelPartsContainer.h"
#include "game/phases/assembly/PartLinker.h"
#include "game/phases/sticker/StickerModel.h"

using Code::Utility::AddressablesUtility;

void LinkPhase::Initialize(const LevelPhase&) {
    tutorialScreen = UI::UIScreens::Instance()->GetElement<UI::TutorialsScreen>();
    // Without a linker there is nothing to subscribe to; Play handles that case by completing the
    // phase.
    if (!partLinker) return;
    partLinker->OnUngrip.Add(this, &LinkPhase::OnUngripHandler);
    partLinker->OnGrip.Add(this, &LinkPhase::OnGripHandler);
}

void LinkPhase::Play() {
    UI::UIScreens::Instance()->GoToScreen(TypeScreen::LINK_PHASE_SCREEN, false);
    MoveCamera();
    LinkModel* toy = TakeToy();
    if (toy && partsContainer && partLinker) {
        Sound::Instance()->LinkPhaseStart();
        if (modelSpot) toy->transform().SetPosition(modelSpot->position());
        partsContainer->InitializeParts(toy->useableParts, false);
        partLinker->Initialize(*toy);
        toy->OnComplete.Add(this, &LinkPhase::OnModelComplete);
    } else {
        // A missing toy has already been logged by CreateToyFromSet, so only a missing linker or
        // container is reported here.
        if (toy)
            engine::Log::Error(gameObject().name() + ": the phase has no part linker or parts container; it is skipped");
        // Nothing to assemble: the level goes on.
        isCompleted = true;
        StartSequence(CompleteNextFrame());
    }
    Moravel::trackChunkStarted(chunkName, chunkNumber);
    engine::Log::Info("link chunk start");
}

void LinkPhase::MoveCamera() {
    if (!phaseView) {
        // With no view to travel to, the arrival is handled at once, inside Play.
        OnCameraArrived();
        return;
    }
    engine::Tween arrival = Eye::Instance()->DoCamera(*phaseView, kCameraDuration, engine::Ease::InSine, false);
    // The rig's tween outlives the phase: an ended or destroyed phase shows no overlay.
    arrival.OnComplete([self = engine::Ref<LinkPhase>(this)] {
        if (self && self->gameObject().activeInHierarchy()) self->OnCameraArrived();
    });
}

void LinkPhase::OnCameraArrived() {
    // The phase may complete while the camera is still moving, and then neither the tutorial nor
    // the sticker loading should start.
    if (isCompleted) return;
    SelectTutorialOnStart();
    StartSequence(PreloadStickers());
}

LinkModel* LinkPhase::TakeToy() {
    // A toy handed over wins even over one preset on the phase, and replaces it in linkModel, so
    // Unsubscribe later works on the toy that was played. Its sticker behaviour is switched off
    // for this step.
    if (GameStash::linkModel) {
        linkModel = GameStash::linkModel;
        if (auto* stickers = linkModel->GetComponent<StickerModel>()) stickers->SetEnabled(false);
        return linkModel.get();
    }
    if (!linkModel) linkModel = CreateToyFromSet();
    if (!linkModel) return nullptr;
    // Taken out from under any parent, so that deactivating the phase in End or destroying it in
    // Clear does not take the toy along. The stash then holds it for whoever comes next.
    linkModel->transform().SetParent(nullptr, true);
    linkModel->gameObject().SetActive(true);
    GameStash::linkModel = linkModel;
    return linkModel.get();
}

// Each failure is logged and gives null, which Play turns into a skipped step rather than a stuck
// level.
LinkModel* LinkPhase::CreateToyFromSet() {
    std::shared_ptr<ModelInfo> info = GameStash::set ? GameStash::set->CheckForCurrentModelInfo() : nullptr;
    if (!info) {
        engine::Log::Error(gameObject().name() + ": no toy was handed over, none is preset and no set is chosen");
        return nullptr;
    }
    const std::string name = AddressablesUtility::GetName(info->prefab);
    if (!AddressablesUtility::IsLoaded(info->prefab)) AddressablesUtility::PreloadAssetAsync(info->prefab);
    std::shared_ptr<engine::ObjectTemplate> toyTemplate = AddressablesUtility::GetPreloadedAsset(info->prefab);
    // Both the pointer and the template it holds can be empty, and either counts as a failed load.
    if (!toyTemplate || !*toyTemplate) {
        engine::Log::Error(gameObject().name() + ": the toy '" + name + "' did not load");
        return nullptr;
    }
    engine::GameObject* toy = &engine::Instantiate(*toyTemplate);
    LinkModel* model = toy->GetComponent<LinkModel>();
    if (!model) {
        engine::Log::Error(gameObject().name() + ": the toy '" + name + "' carries no LinkModel on its root");
        // The instance is already in the scene by now, so it has to be removed before giving up.
        engine::Destroy(*toy);
        return nullptr;
    }
    toy->SetName(name);
    return model;
}

engine::Sequence LinkPhase::CompleteNextFrame() {
    // The wait lets Play return first, so listeners that end the phase are not called from inside
    // it.
    co_await engine::NextFrame();
    onComplete.Raise();
}

void LinkPhase::OnGripHandler() {
    VibrationInitiator::Instance()->QuickVibrate();
    Sound::Instance()->GrabPart(true);
    HideTutorial(false);
}

void LinkPhase::OnUngripHandler() {
    Sound::Instance()->GrabPart(false);
    // The last release can come before the toy's report, because the install tween still has to
    // run. The timer started here is then dealt with by OnModelComplete and by the check in
    // DelayedShowTutorial.
    if (!isCompleted) ShowDelayTutorial();
}

void LinkPhase::OnModelComplete() {
    // The toy may report more than once, but the sound plays only for the first.
    if (!completeSoundPlayed) {
        Sound::Instance()->LinkPhaseComplete();
        completeSoundPlayed = true;
    }
    // Set before the tutorial is hidden and the wait begins, so a release during the effects
    // starts no new timer.
    isCompleted = true;
    HideTutorial(true);
    // A repeated report starts another one; the first to finish ends the phase, which stops the rest.
    StartSequence(Completing());
}

engine::Sequence LinkPhase::Completing() {
    co_await engine::Wait(kFxDelay);
    for (const auto& fx : completeFxes)
        if (fx) fx->Play(true);
    // Counted from the start of the effects: onComplete comes 0.8 + 1.7 = 2.5 seconds after the
    // report.
    co_await engine::Wait(kCompleteDelay);
    onComplete.Raise();
}

// Started, not waited for: the sticker step takes them when it needs them.
engine::Sequence LinkPhase::PreloadStickers() {
    const StickerModel* stickers = GameStash::linkModel ? GameStash::linkModel->GetComponent<StickerModel>() : nullptr;
    // A toy without stickers, or with no sticker set, simply has nothing to load.
    if (stickers && stickers->StickerSetData()) {
        for (const StickerInfo& sticker : stickers->StickerSetData()->stickerInfos) {
            // Sprite and glitter map are checked separately, so a sticker lacking one still loads
            // the other, and loaded assets are not requested again.
            if (sticker.sprite.RuntimeKeyIsValid() && !AddressablesUtility::IsLoaded(sticker.sprite))
                AddressablesUtility::PreloadAssetAsync(sticker.sprite);
            if (sticker.glitterMap.RuntimeKeyIsValid() && !AddressablesUtility::IsLoaded(sticker.glitterMap))
                AddressablesUtility::PreloadAssetAsync(sticker.glitterMap);
        }
    }
    co_await engine::NextFrame();
}

void LinkPhase::SelectTutorialOnStart() {
    // A player who has not seen this tutorial gets it on arrival; others get it only after
    // tutorialRepeatDelay, three seconds by default.
    if (!StepTutorial::WasShown(&PlayerData::Tutorial::linkModelShowed)) ShowTutorial();
    else ShowDelayTutorial();
}

void LinkPhase::ShowDelayTutorial() {
    // Stopping the old timer first keeps a single one running, so the delay counts from the latest
    // release.
    tutorialCor.Stop();
    tutorialCor = StartSequence(DelayedShowTutorial());
}

engine::Sequence LinkPhase::DelayedShowTutorial() {
    co_await engine::Wait(tutorialRepeatDelay);
    // Checked again because the toy may have been completed during the wait.
    if (!isCompleted) ShowTutorial();
}

void LinkPhase::ShowTutorial() {
    StepTutorial::Show<LinkTutorialScreen>(tutorialScreen.get(), isTutorialActive, &PlayerData::Tutorial::linkModelShowed);
}

void LinkPhase::HideTutorial(bool forceHide) {
    StepTutorial::Hide<LinkTutorialScreen>(tutorialScreen.get(), isTutorialActive, tutorialCor, forceHide);
}

// The tutorial is hidden and the handlers removed while the phase is still active. Deactivating
// the object comes last, and it also makes a late camera arrival do nothing.
void LinkPhase::End() {
    Moravel::trackChunkCompleted();
    engine::Log::Info("close chunk");
    HideTutorial(true);
    Unsubscribe();
    gameObject().SetActive(false);
}

void LinkPhase::Unsubscribe() {
    if (partLinker) {
        partLinker->OnUngrip.Remove(this, &LinkPhase::OnUngripHandler);
        partLinker->OnGrip.Remove(this, &LinkPhase::OnGripHandler);
    }
    // The toy stays in the stash after this phase, so a handler left on it could be called for a
    // phase that has ended.
    if (linkModel) linkModel->OnComplete.Remove(this, &LinkPhase::OnModelComplete);
}

void LinkPhase::Clear() { engine::Destroy(gameObject()); }
