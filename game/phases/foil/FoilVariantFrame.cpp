/*
 * Runs a foil variant from set-up to removal, with the differences between variants read from the
 * row or left to virtual hooks. Initialize prepares the parts and subscribes to touches, Play
 * brings in the chosen egg and moves the camera, and the camera's arrival leads to the tutorial.
 * Much of this finishes later, in tweens and sequences, so the egg and camera callbacks hold a Ref
 * and test it, while hasEnded stops a tutorial that comes too late.
 */
#include "game/phases/foil/FoilVariantFrame.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/sequence/Awaitables.h"
#include "engine/tween/Tweens.h"
#include "game/core/Eye.h"
#include "game/core/GameStash.h"
#include "game/interface/InputHandler.h"
#include "game/interface/StepTutorial.h"
#include "game/interface/TutorialsScreen.h"
#include "game/interface/UIScreens.h"
#include "game/phases/foil/FoilMaterials.h"

// The egg moves read the public targetEggScale, not the row, so changing that field before Play
// alters the final size while the row stays as built.
FoilVariantFrame::FoilVariantFrame(FoilFrameRow row) : targetEggScale(row.targetEggScale), row(std::move(row)) {}

void FoilVariantFrame::Initialize(const LevelPhase&) {
    // A chosen egg is on its way: the parts it hides are built hidden and wake once, when it arrives.
    if (GameStash::eggFromChoice) SetEggParts(false);
    gameObject().SetActive(true);
    SetUpVariant();
    tutorialScreen = UI::UIScreens::Instance()->GetElement<UI::TutorialsScreen>();
    InitializeFoilMaterial();
    // Comes last, so that touches reach a variant that is already set up.
    InitializeHandlers();
}

void FoilVariantFrame::InitializeFoilMaterial() {
    if (!GameStash::set) return; // the wrapping keeps its authored look
    // The FoilMaterials object lives only for this call, so an override must not keep a reference
    // to it.
    ApplyFoilMaterials(FoilMaterials(*GameStash::set));
}

void FoilVariantFrame::InitializeHandlers() {
    InputHandler::OnTouchDown.Add(this, &FoilVariantFrame::OnTouchDownHandler);
    InputHandler::OnTouchDrag.Add(this, &FoilVariantFrame::OnTouchDragHandler);
    InputHandler::OnTouchUp.Add(this, &FoilVariantFrame::OnTouchUpHandler);
    AddVariantHandlers();
}

// Mirrors InitializeHandlers pair by pair; a subscription added there must be dropped here too.
void FoilVariantFrame::ResetHandlers() {
    InputHandler::OnTouchDown.Remove(this, &FoilVariantFrame::OnTouchDownHandler);
    InputHandler::OnTouchDrag.Remove(this, &FoilVariantFrame::OnTouchDragHandler);
    InputHandler::OnTouchUp.Remove(this, &FoilVariantFrame::OnTouchUpHandler);
    DropVariantHandlers();
}

void FoilVariantFrame::Play() {
    if (GameStash::eggFromChoice) MoveStashedEgg();
    PlayExtras();
    UI::UIScreens::Instance()->GoToScreen(TypeScreen::FOIL_PHASE_SCREEN, false);
    MoveCamera();
}

void FoilVariantFrame::MoveCamera() {
    // With no camera view to travel to, no arrival would come to start the tutorial.
    if (!phaseView) {
        SelectTutorialOnStart();
        return;
    }
    engine::Tween arrival = Eye::Instance()->DoCamera(*phaseView, cameraDuration, row.cameraEase, false);
    // The rig's tween outlives this variant: an ended or destroyed variant shows no overlay.
    arrival.OnComplete([self = engine::Ref<FoilVariantFrame>(this)] {
        if (self && self->gameObject().activeInHierarchy()) self->SelectTutorialOnStart();
    });
}

void FoilVariantFrame::MoveStashedEgg() {
    engine::GameObject& egg = *GameStash::eggFromChoice;
    engine::Transform* body = egg.transform().childCount() > 0 ? egg.transform().GetChild(0) : nullptr;
    if (row.eggMove == FoilFrameRow::EggMove::SpinAndSettle) SpinAndSettle(egg, body);
    else EasedSettle(egg, body);
}

void FoilVariantFrame::SpinAndSettle(engine::GameObject& egg, engine::Transform* body) {
    SetEggParts(false);
    if (std::shared_ptr<engine::Material> material = ArrivingEggMaterial())
        if (auto* renderer = egg.GetComponentInChildren<engine::MeshRenderer>()) renderer->SetSharedMaterial(material);
    // An even turn, half of it at half time; the settle below eases in as the library does.
    if (body)
        engine::Tweens::LocalRotate(*body, {0, 0, 360}, row.spinDuration, engine::RotateMode::FastBeyond360)
            .SetEase(engine::Ease::Linear);
    engine::Transform& moved = egg.transform();
    // Parented first, so that local zero, where the move ends, is the holder's own position.
    moved.SetParent(eggSpot.get(), true);
    engine::Tweens::Scale(moved, targetEggScale, row.settleDuration);
    // The move carries the completion for all three settle tweens, which share one duration.
    engine::Tweens::LocalMove(moved, engine::Vector3::zero(), row.settleDuration)
        .OnComplete([self = engine::Ref<FoilVariantFrame>(this), arrived = engine::Ref<engine::GameObject>(&egg)] {
            if (self && arrived) self->Arrived(*arrived);
        });
    engine::Tweens::Rotate(moved, EndAngles(moved.eulerAngles()), row.settleDuration, engine::RotateMode::Fast);
}

void FoilVariantFrame::EasedSettle(engine::GameObject& egg, engine::Transform* body) {
    if (body) {
        engine::Tweens::LocalMove(*body, engine::Vector3::zero(), row.straightenDuration);
        engine::Tweens::LocalRotate(*body, engine::Vector3::zero(), row.straightenDuration);
    }
    SetEggParts(false);
    engine::Transform& moved = egg.transform();
    // Parenting comes before EndAngles is given the local angles, since those are relative to the
    // parent.
    moved.SetParent(eggSpot.get(), true);
    engine::Tweens::LocalRotate(moved, EndAngles(moved.localEulerAngles()), row.easedSettleDuration)
        .SetEase(row.settleEase);
    engine::Tweens::Scale(moved, targetEggScale, row.easedSettleDuration).SetEase(row.settleEase);
    engine::Tweens::LocalMove(moved, engine::Vector3::zero(), row.easedSettleDuration)
        .SetEase(row.settleEase)
        .OnComplete([self = engine::Ref<FoilVariantFrame>(this), arrived = engine::Ref<engine::GameObject>(&egg)] {
            if (self && arrived) self->Arrived(*arrived);
        });
}

void FoilVariantFrame::Arrived(engine::GameObject& egg) {
    // The variant's own egg takes over; the chosen one stays under the holder until Clear.
    egg.SetActive(false);
    SetEggParts(true);
}

// For current angles (0, 30, 0), Minus90X gives (-90, 30, 0), and AddAngles with endAngles (0,
// 180, 0) gives (0, 210, 0); Fixed ignores the current angles.
engine::Vector3 FoilVariantFrame::EndAngles(engine::Vector3 current) const {
    switch (row.endRotation) {
    case FoilFrameRow::EndRotation::Fixed: return row.endAngles;
    case FoilFrameRow::EndRotation::Minus90X: return current - engine::Vector3(90, 0, 0);
    case FoilFrameRow::EndRotation::AddAngles: return current + row.endAngles;
    }
    // Reached only by a value outside the enum; it gives every path a result.
    return row.endAngles;
}

void FoilVariantFrame::SetEggParts(bool active) {
    for (const auto& part : eggParts)
        if (part) part->SetActive(active);
}

void FoilVariantFrame::SelectTutorialOnStart() {
    if (!StepTutorial::WasShown(row.tutorialFlag)) ShowTutorial();
    else ShowDelayTutorial();
}

void FoilVariantFrame::ShowDelayTutorial() { tutorialCor = StartSequence(DelayedShowTutorial()); }

engine::Sequence FoilVariantFrame::DelayedShowTutorial() {
    co_await engine::Wait(tutorialRepeatDelay);
    // Checked after the wait, as the player may have finished in the meantime; ShowTutorial itself
    // turns away an ended variant.
    if (!IsCompleted()) ShowTutorial();
}

void FoilVariantFrame::ShowTutorial() {
    // Waits and the camera's arrival outlive End by the hiding second; the next step is on by then.
    if (hasEnded) return;
    StepTutorial::Show(isTutorialActive, row.tutorialFlag, [this] {
        // Calling an empty std::function throws, so a row needs both overlay functions, as
        // WithOverlay sets them, once a tutorial screen exists.
        if (tutorialScreen) row.showOverlay(*tutorialScreen);
    });
}

void FoilVariantFrame::HideTutorial(bool forceHide) {
    StepTutorial::Hide(isTutorialActive, tutorialCor, forceHide, [this] {
        if (tutorialScreen) row.hideOverlay(*tutorialScreen);
    });
}

void FoilVariantFrame::End() {
    // From here on a late camera arrival or delayed tutorial shows nothing, even though the object
    // can stay active while Hiding runs.
    hasEnded = true;
    HideTutorial(true);
    StartSequence(Hiding());
    ResetHandlers();
}

engine::Sequence FoilVariantFrame::Hiding() {
    // Takes a chosen egg out of sight as well, since the settle parented it here.
    if (eggSpot) eggSpot->gameObject().SetActive(false);
    co_await engine::Wait(1);
    gameObject().SetActive(false);
}

void FoilVariantFrame::Clear() { engine::Destroy(gameObject()); }
