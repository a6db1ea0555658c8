/*
 * Runs the level step in which the player drags tray images onto the toy. Initialize finds the toy
 * and screens, Play moves the camera, fills the tray and makes the first sticker. A pick prepares
 * activeSticker, OnUpdate moves it while the button is held, and the release either sticks it and
 * makes the next one or leaves it for another pick. A full tray or the Next button leads to
 * OnModelCompleteHandler, which raises onComplete after a delay; End then cleans up. isCompleted
 * stops input and late callbacks from acting on a finished step.
 */
#include "game/phases/sticker/StickerPhase.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderPipelineSettings.h"
#include "engine/sequence/Awaitables.h"
#include "game/core/Eye.h"
#include "game/core/GameStash.h"
#include "game/core/PlayerData.h"
#include "game/interface/Moravel.h"
#include "game/interface/Sound.h"
#include "game/interface/StepTutorial.h"
#include "game/interface/StickerPhaseScreen.h"
#include "game/interface/StickerTutorialScreen.h"
#include "game/interface/TutorialsScreen.h"
#include "game/interface/UIScreens.h"
#include "game/interface/VibrationInitiator.h"
#include "game/phases/assembly/LinkModel.h"
#include "game/phases/assembly/LinkModelPart.h"
#include "game/phases/assembly/LinkModelPartProjection.h"
#include "game/phases/sticker/Sticker.h"
#include "game/phases/sticker/StickerContainerWidget.h"
#include "game/phases/sticker/StickerModel.h"
#include "game/phases/sticker/StickersMeshManager.h"
#include "game/phases/sticker/UISticker.h"
#include "game/phases/sticker/UIStickerImage.h"

// The pick event is static, so the subscription follows the enabled state: a disabled phase must
// not react to picks.
void StickerPhase::OnEnable() { UIStickerImage::OnUIStickerPick.Add(this, &StickerPhase::OnUIStickerPick); }

void StickerPhase::OnDisable() {
    UIStickerImage::OnUIStickerPick.Remove(this, &StickerPhase::OnUIStickerPick);
    // A snapshot cut short by the deactivation would leave every camera paying for depth.
    if (depthSnapshotOn) SetCameraDepth(false);
}

void StickerPhase::Initialize(const LevelPhase&) {
    GameStash::stickersUsed = 0;
    UI::UIScreens& screens = *UI::UIScreens::Instance();
    tutorialScreen = screens.GetElement<UI::TutorialsScreen>();
    stickerContainerWidget = screens.GetElement<UI::StickerContainerWidget>();
    phaseScreen = screens.GetElement<UI::StickerPhaseScreen>();
    if (phaseScreen) phaseScreen->OnNextButtonClick.Add(this, &StickerPhase::OnNextButtonClickHandler);
    // A toy carried over from earlier steps has priority; otherwise the phase uses one below its
    // own object. stickerModel may stay null either way, and Play then skips the step.
    if (GameStash::linkModel) {
        linkModel = GameStash::linkModel;
        // The toy no longer reacts to part connections.
        linkModel->SetEnabled(false);
        stickerModel = linkModel->GetComponent<StickerModel>();
    } else {
        TakeOwnToy();
    }
    if (stickerModel) {
        stickerModel->Initialize();
        // End switches these surfaces off again, so that other steps' rays are not blocked by
        // them.
        stickerModel->SetBodySurfacesActive(true);
    }
    _urpAsset = &engine::RenderPipelineSettings::Current();
}

// Brings the phase's own toy to the state this step expects: slot renderers hidden and the parts
// placed under the animated body, so that they move with it. Each missing piece ends the setup
// early and leaves the rest as it is.
void StickerPhase::TakeOwnToy() {
    stickerModel = GetComponentInChildren<StickerModel>(true);
    if (!stickerModel) return;
    stickerModel->gameObject().SetActive(true);
    linkModel = stickerModel->GetComponent<LinkModel>();
    if (!linkModel) return;
    for (LinkModelPartProjection* slot : linkModel->GetComponentsInChildren<LinkModelPartProjection>(true))
        if (auto* renderer = slot->GetComponent<engine::MeshRenderer>()) renderer->SetEnabled(false);
    engine::Transform* body = linkModel->AnimatorBody();
    if (!body) return;
    for (const auto& part : linkModel->useableParts)
        if (part) part->transform().SetParent(body, true);
}

void StickerPhase::Play() {
    MoveCamera();
    UI::UIScreens::Instance()->GoToScreen(TypeScreen::STICKER_PHASE_SCREEN, false);
    if (stickerModel && stickerModel->StickerSetData() && stickerContainerWidget && stickerPrefab) {
        activeStickerSetData = stickerModel->StickerSetData();
        FillTray();
        // A copy taken after FillTray, since the tray builds its slots there.
        // ReportLostEpicSticker searches it at the end.
        uiStickers = stickerContainerWidget->ActiveUIStickers();
        ActivateStickerSet();
    } else {
        engine::Log::Error(gameObject().name() +
                           ": no toy with a sticker set, no tray or no sticker template; the step is skipped");
        // Nothing to decorate: the level goes on.
        isCompleted = true;
        // The completion is raised a frame later, so listeners are not called while Play is still
        // running.
        StartSequence(CompleteNextFrame());
    }
    Moravel::trackChunkStarted(chunkName, chunkNumber);
    engine::Log::Info("sticker chunk start");
}

// The toy's own set comes first, followed by the stashed sets without nulls or repeats: own set B
// with stash A, B, C gives B, A, C.
void StickerPhase::FillTray() {
    if (Moravel::gameConfig().scrollStickers == 0) {
        stickerContainerWidget->InitializeUIStickers(activeStickerSetData->stickerInfos);
        return;
    }
    std::vector<std::shared_ptr<StickerSetData>> sets{activeStickerSetData};
    for (const auto& set : GameStash::stickerSetDatas)
        if (set && std::find(sets.begin(), sets.end(), set) == sets.end()) sets.push_back(set);
    stickerContainerWidget->InitializeUIStickers(sets);
}

// The tutorial waits for the camera to arrive; without a view to move to, it starts at once.
void StickerPhase::MoveCamera() {
    if (!phaseView) {
        SelectTutorialOnStart();
        return;
    }
    engine::Tween arrival = Eye::Instance()->DoCamera(*phaseView, kCameraDuration, engine::Ease::Linear, false);
    // The rig's tween outlives the phase: an ended or destroyed phase shows no overlay.
    arrival.OnComplete([self = engine::Ref<StickerPhase>(this)] {
        if (self && self->gameObject().activeInHierarchy() && !self->isCompleted) self->SelectTutorialOnStart();
    });
}

engine::Sequence StickerPhase::CompleteNextFrame() {
    co_await engine::NextFrame();
    onComplete.Raise();
}

// Makes the sticker that the next pick will use; the one before it stays where it was stuck. If
// the template has no Sticker component, activeSticker is null and OnUIStickerPick ignores picks.
void StickerPhase::ActivateStickerSet() {
    Sound::Instance()->StickerPhase();
    engine::GameObject& made =
        engine::Instantiate(stickerPrefab, kStickerSpawn, engine::Quaternion::identity(), &transform());
    activeSticker = made.GetComponent<Sticker>();
    if (!activeSticker) engine::Log::Error(gameObject().name() + ": the sticker template carries no Sticker");
}

void StickerPhase::OnUIStickerPick(UIStickerImage& image) {
    if (isCompleted || !activeSticker) return;
    VibrationInitiator::Instance()->QuickVibrate();
    Sound::Instance()->StickerPick(true);
    HideTutorial();
    // stickerId grows only when a sticker is stuck, so a pick after a miss reuses the same sticker
    // and the same render queues.
    activeSticker->InitializeSticker(stickerId, image.StickerInfo(), TargetMeshes());
    activeUIStickerImage = &image;
    // Forgets the previous drag's ray, so a release before the first FollowImage cannot stick at
    // the old spot.
    ray.reset();
    if (stickerModel) stickerModel->StopAnimation();
    StartSequence(SnapshotDepth());
    isAnimationStopped = true;
}

std::vector<engine::Ref<engine::MeshFilter>> StickerPhase::TargetMeshes() const {
    std::vector<engine::Ref<engine::MeshFilter>> targets;
    if (!linkModel) return targets;
    for (const auto& part : linkModel->useableParts) {
        if (!part) continue;
        // The mesh is looked up on the object that draws the part, which may differ from the
        // part's own object.
        engine::GameObject& drawn = part->Renderer() ? part->Renderer()->gameObject() : part->gameObject();
        if (auto* filter = drawn.GetComponent<engine::MeshFilter>()) targets.emplace_back(filter);
    }
    if (stickerModel)
        for (auto& surface : stickerModel->BodySurfaceMeshes())
            if (std::find(targets.begin(), targets.end(), surface) == targets.end()) targets.push_back(std::move(surface));
    return targets;
}

// The cameras render a depth texture for exactly one frame after the pick.
engine::Sequence StickerPhase::SnapshotDepth() {
    // For a pick in frame N, depth goes on at the end of N and off at the end of N+1, so N+1 is a
    // complete frame with depth.
    co_await engine::EndOfFrame();
    SetCameraDepth(true);
    co_await engine::EndOfFrame();
    SetCameraDepth(false);
}

void StickerPhase::SetCameraDepth(bool on) {
    // Remembered so that OnDisable can switch depth off if the sequence is cut between the two
    // calls.
    depthSnapshotOn = on;
    if (_urpAsset) _urpAsset->SetSupportsCameraDepthTexture(on);
}

void StickerPhase::OnUpdate() {
    if (isCompleted) return;
    // A press stops the tray's shake, and a release arms it again unless a shake has already been
    // shown.
    if (engine::Input::GetMouseButtonDown(0)) StopShakeScroll();
    if (engine::Input::GetMouseButtonUp(0) && !isShakeScrollShowed) StartShakeScroll(kShakeDelay);
    if (!activeUIStickerImage) return;
    if (engine::Input::GetMouseButton(0)) FollowImage();
    if (engine::Input::GetMouseButtonUp(0)) ReleaseImage();
}

void StickerPhase::FollowImage() {
    engine::Camera* camera = Eye::Instance()->MainCamera();
    if (!camera || !activeSticker) return;
    UIStickerImage& image = *activeUIStickerImage;
    // The ray goes through the image's screen position, not the pointer's, so the sticker lands
    // where the image is seen. It is kept for ReleaseImage, which casts it once more.
    ray = camera->ScreenPointToRay(engine::Vector3(image.ScreenPosition()));
    engine::RaycastHit hit;
    // With nothing hit, the sticker and the image both keep their last state.
    if (!engine::Physics::Raycast(*ray, hit, kRayLength)) return;
    // Runs off the toy as well: the sticker keeps following at zero scale, so it is already near
    // when the drag reaches the toy.
    activeSticker->UpdateTransform(hit.point, hit.normal);
    const bool overToy = hit.collider && (hit.collider->GetComponent<LinkModelPart>() ||
                                          (stickerModel && stickerModel->IsSurface(*hit.collider)));
    if (overToy) {
        activeSticker->SetAsOneScale();
        // isUiStickerShow holds the side of the last crossing, so colour and fade start once per
        // crossing, not on each frame.
        if (!isUiStickerShow) return;
        isUiStickerShow = false;
        image.StickColor(true);
        image.Fade(0, kImageFadeDuration);
    } else {
        activeSticker->SetAsZeroScale();
        if (isUiStickerShow) return;
        isUiStickerShow = true;
        image.StickColor(false);
        image.Fade(1, kImageFadeDuration);
    }
}

// Sticking needs a ray from this drag, a hit within layerMask and a last hit that was over the
// toy. Otherwise the image alone is handled and the sticker stays ready for the next pick.
void StickerPhase::ReleaseImage() {
    engine::Ref<UIStickerImage> image = activeUIStickerImage;
    engine::RaycastHit hit;
    if (ray && activeSticker && stickerModel && engine::Physics::Raycast(*ray, hit, kRayLength, layerMask) &&
        !isUiStickerShow)
        StickActiveSticker();
    // Comes after the sticking, when the image's stickered flag already has its final value for
    // this drag.
    if (image) image->CheckForStickerFade();
    isUiStickerShow = false;
    activeUIStickerImage = nullptr;
    ray.reset();
    // Also reached after the last sticker, so the animator is brought back to speed for the
    // "complete" trigger.
    if (isAnimationStopped && stickerModel) stickerModel->UnStopAnimation();
    if (!isCompleted) ShowDelayTutorial();
}

// The references are taken up front because ToNextSticker replaces activeSticker. The image has to
// be marked as stickered before CompletePercent counts it.
void StickerPhase::StickActiveSticker() {
    Sticker& sticker = *activeSticker;
    UIStickerImage& image = *activeUIStickerImage;
    sticker.SetAsOneScale();
    if (stickedFx) {
        stickedFx->transform().SetPosition(sticker.transform().position());
        stickedFx->Play(true);
    }
    VibrationInitiator::Instance()->QuickVibrate();
    Sound::Instance()->StickerPlaced();
    sticker.SetIsStickered(true);
    image.SetIsStickered(true);
    sticker.Stick(*stickerModel);
    image.SetAsUsed();
    ++stickerId;
    const float percent = stickerContainerWidget->CompletePercent();
    engine::Log::Info(engine::ToText(percent));
    // With six images the fifth gives about 0.83 and a new sticker is made; the sixth gives
    // exactly 1 and completes the step.
    if (percent < 1) ToNextSticker();
    else OnModelCompleteHandler();
}

void StickerPhase::ToNextSticker() {
    // Tested after stickerId has been raised, so the sticker just placed counts. The flag keeps
    // ShowButton to a single call.
    if (!isButtonOpened && stickerId >= stickersToOpenButton) {
        if (phaseScreen) phaseScreen->ShowButton();
        isButtonOpened = true;
    }
    ActivateStickerSet();
}

void StickerPhase::OnNextButtonClickHandler() {
    Sound::Instance()->LinkPhaseComplete();
    OnModelCompleteHandler();
}

void StickerPhase::OnModelCompleteHandler() {
    // The last sticker and Next in one frame complete once.
    if (isCompleted) return;
    ReportLostEpicSticker();
    ShowInterstitial();
    HideTutorial();
    UI::UIScreens::Instance()->GoToScreen(TypeScreen::AFTER_STICKER_SCREEN, false);
    UnsubscribeNextButton();
    // Set before the delayed sequence starts, so no pick or drag is accepted while the final
    // effects play.
    isCompleted = true;
    if (stickerModel) stickerModel->Complete();
    StartSequence(DelayedCompleteDetect());
}

// The epic sticker of the set was on offer and not taken. Without a chosen set there is no item
// to name.
void StickerPhase::ReportLostEpicSticker() const {
    if (Moravel::gameConfig().rewardStickers != 1 || !activeStickerSetData || !GameStash::set) return;
    const auto& infos = activeStickerSetData->stickerInfos;
    if (std::none_of(infos.begin(), infos.end(), [](const StickerInfo& info) { return info.isFlipBook; })) return;
    auto epic = std::find_if(uiStickers.begin(), uiStickers.end(),
                             [](const engine::Ref<UISticker>& slot) { return slot && slot->StickerInfo().isFlipBook; });
    // No report if the tray did not show a flip-book sticker or if its slot was opened.
    if (epic == uiStickers.end() || (*epic)->IsOpen()) return;
    // The item name joins tag and key: "tag" and "key" give "tag_key".
    const std::string item = GameStash::set->FullTag() + "_" + (*epic)->StickerInfo().rewardKey;
    const int count = GameStash::set->CountOfGettedModels();
    Moravel::trackItemLoss(item, count, SourceType::Ads);
    engine::Log::Info("Reward fail: " + item + ", " + std::to_string(count));
}

void StickerPhase::ShowInterstitial() const {
    if (GameStash::isAdsOff) return;
    const MoravelGameConfig& config = Moravel::gameConfig();
    // The level limit is inclusive: with a limit of 5, level 5 shows the ad and level 4 does not.
    if (config.interAfterStickerPhase == 1 &&
        PlayerData::Instance()->globalLevel.Value() >= config.levelInterAfterStickerPhase)
        Moravel::showInterstitial(kInterstitialPlacement);
}

// The second wait starts after the effects, so onComplete comes kFxDelay plus kCompleteDelay after
// completion.
engine::Sequence StickerPhase::DelayedCompleteDetect() {
    co_await engine::Wait(kFxDelay);
    for (const auto& fx : completeFxes)
        if (fx) fx->Play(true);
    co_await engine::Wait(kCompleteDelay);
    onComplete.Raise();
}

// A player who has seen the tutorial gets it after a delay; a new one gets it at once, with a
// separate delay for the first shake.
void StickerPhase::SelectTutorialOnStart() {
    if (StepTutorial::WasShown(&PlayerData::Tutorial::stickModelShowed)) {
        ShowDelayTutorial();
        StartShakeScroll(kShakeDelay);
    } else {
        ShowTutorial();
        StartShakeScroll(kFirstShakeDelay);
    }
}

void StickerPhase::ShowTutorial() {
    StepTutorial::Show<StickerTutorialScreen>(tutorialScreen.get(), isTutorialActive, &PlayerData::Tutorial::stickModelShowed);
}

void StickerPhase::HideTutorial() {
    StepTutorial::Hide<StickerTutorialScreen>(tutorialScreen.get(), isTutorialActive, tutorialCor, false);
}

void StickerPhase::ShowDelayTutorial() {
    // Restarts the countdown, so each release postpones the hint and two countdowns never run
    // together.
    tutorialCor.Stop();
    tutorialCor = StartSequence(DelayedShowTutorial());
}

engine::Sequence StickerPhase::DelayedShowTutorial() {
    co_await engine::Wait(tutorialRepeatDelay);
    // The step may have been completed during the wait.
    if (!isCompleted) ShowTutorial();
}

void StickerPhase::StartShakeScroll(float delay) {
    // shakeCor stays set even after its sequence has ended, so a new shake needs StopShakeScroll
    // first, which the next press calls.
    if (shakeCor) return;
    shakeCor = StartSequence(ShakeScroll(delay));
}

void StickerPhase::StopShakeScroll() {
    if (shakeCor) shakeCor->Stop();
    shakeCor.reset();
}

engine::Sequence StickerPhase::ShakeScroll(float delay) {
    if (Moravel::gameConfig().scrollStickers != 1) {
        co_await engine::NextFrame();
        co_return;
    }
    co_await engine::Wait(delay);
    // Set only once the delay has passed. A press during the delay leaves it false, so the release
    // starts the wait again; after that the loop runs until a press stops it.
    isShakeScrollShowed = true;
    while (true) {
        if (stickerContainerWidget) stickerContainerWidget->ShakeAnimation();
        co_await engine::Wait(kShakeRepeat);
    }
}

void StickerPhase::UnsubscribeNextButton() {
    // Both completion and End call this. End's call matters for a skipped step, which never passes
    // through OnModelCompleteHandler.
    if (isHandlersCleared) return;
    if (phaseScreen) phaseScreen->OnNextButtonClick.Remove(this, &StickerPhase::OnNextButtonClickHandler);
    isHandlersCleared = true;
}

void StickerPhase::End() {
    UnsubscribeNextButton();
    Moravel::trackChunkCompleted();
    engine::Log::Info("close chunk");
    StickersMeshManager::SaveLastStickers();
    HideTutorial();
    if (stickerModel) stickerModel->SetBodySurfacesActive(false);
    // Deactivation comes last: it triggers OnDisable, which drops the pick subscription and any
    // depth snapshot still on.
    gameObject().SetActive(false);
}

void StickerPhase::Clear() { engine::Destroy(gameObject()); }
