/*
 * Turns vertical drags into animation time for a pair of wrappers, and uses the wrappers'
 * completions to decide when the egg flips and when the variant ends. Touches and materials go to
 * foilPairs, set in the template, while completion is judged on firstFoils and secondFoils,
 * collected in SetUpVariant. The flag secondFoil joins the two halves: the completion handler sets
 * it and the next touch picks its pair by it. SetUpVariant has to run before AddVariantHandlers,
 * or there are no wrappers to listen to.
 */
#include "game/phases/foil/StandartFoilPhase.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/sequence/Awaitables.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/interface/FoilTutorialScreen.h"
#include "game/interface/Sound.h"
#include "game/phases/crash/ChocolateEggCreator.h"
#include "game/phases/foil/FoilMaterials.h"

namespace {

FoilFrameRow StandartRow() {
    FoilFrameRow row = FoilFrameRow::WithOverlay<FoilTutorialScreen>(&PlayerData::Tutorial::foilEggShowed);
    row.cameraEase = engine::Ease::Linear;
    row.eggMove = FoilFrameRow::EggMove::SpinAndSettle;
    row.endRotation = FoilFrameRow::EndRotation::Fixed;
    row.endAngles = {-90, 0, 0};
    row.targetEggScale = 1.39f;
    return row;
}

std::vector<engine::Ref<Foil>> FoilsUnder(const engine::Ref<engine::Transform>& pack) {
    std::vector<engine::Ref<Foil>> foils;
    if (pack)
        for (Foil* foil : pack->gameObject().GetComponentsInChildren<Foil>(true)) foils.emplace_back(foil);
    return foils;
}

// An empty list passes, and so does a null entry, so a wrapper that is gone does not hold up the
// others.
bool AllComplete(const std::vector<engine::Ref<Foil>>& foils) {
    return std::all_of(foils.begin(), foils.end(),
                       [](const engine::Ref<Foil>& foil) { return !foil || foil->IsComplete(); });
}

} // namespace

StandartFoilPhase::StandartFoilPhase() : FoilVariantFrame(StandartRow()) {}

void StandartFoilPhase::SetUpVariant() {
    CreateChocolateEgg();
    CollectFoils();
    // Too few pairs only log an error. PairAt then returns null for the missing one, and the drag
    // and release handlers return at once.
    if (foilPairs.size() < 2)
        engine::Log::Error(engine::Format(
            "StandartFoilPhase: {0} foil pairs, two are needed (front, back); a missing pair drives nothing",
            foilPairs.size()));
}

void StandartFoilPhase::CreateChocolateEgg() {
    // An egg from an earlier set-up goes first, so a repeated call does not leave two. With no
    // matching set or no place, chocolateEgg stays null.
    if (chocolateEgg) engine::Destroy(*chocolateEgg);
    chocolateEgg = nullptr;
    const ChocolateEggSet* row = ChocolateEggCreator("StandartFoilPhase", "no chocolate egg is made")
                                     .ChooseEggSet(chocolateEggSets, ChocolateEggCreator::ChosenType());
    if (!row || !chocolateEggPlace) return;
    chocolateEgg = &ChocolateEggCreator::Create(*row, *chocolateEggPlace);
}

void StandartFoilPhase::CollectFoils() {
    firstFoils = FoilsUnder(firstFoilPack);
    secondFoils = FoilsUnder(secondFoilPack);
}

void StandartFoilPhase::ApplyFoilMaterials(const FoilMaterials& materials) {
    for (const FoilPair& pair : foilPairs)
        for (const auto& foil : pair.foilPair)
            if (foil && foil->OutsideRenderer()) materials.Apply(*foil->OutsideRenderer(), {0});
}

// DropVariantHandlers walks the same two lists, so they must not be collected anew between the two
// calls, or old wrappers would keep their listener.
void StandartFoilPhase::AddVariantHandlers() {
    for (const auto& foil : firstFoils)
        if (foil) foil->OnComplete.Add(this, &StandartFoilPhase::OnFoilCompleteHandler);
    for (const auto& foil : secondFoils)
        if (foil) foil->OnComplete.Add(this, &StandartFoilPhase::OnFoilCompleteHandler);
    vibrationInitiator = VibrationInitiator::Instance();
    vibrationInitiator->SetCurrentQuickPallete(vibrationPalleteType);
    const VibrationInitiator::VibrationPallete* pallete = vibrationInitiator->CurrentQuickVibratePallete();
    // With no current palette, the delay of a default-constructed one is used.
    maxFrameNoVibro = pallete ? pallete->FrameDelay() : VibrationInitiator::VibrationPallete{}.FrameDelay();
}

void StandartFoilPhase::DropVariantHandlers() {
    for (const auto& foil : firstFoils)
        if (foil) foil->OnComplete.Remove(this, &StandartFoilPhase::OnFoilCompleteHandler);
    for (const auto& foil : secondFoils)
        if (foil) foil->OnComplete.Remove(this, &StandartFoilPhase::OnFoilCompleteHandler);
    if (vibrationInitiator) vibrationInitiator->DiscardCurrentQuickPallete();
}

void StandartFoilPhase::PlayExtras() { Sound::Instance()->SetStandardFoil(); }

Foil* StandartFoilPhase::FirstFoil() const {
    if (foilPairs.empty() || foilPairs.front().foilPair.empty()) return nullptr;
    return foilPairs.front().foilPair.front().get();
}

std::shared_ptr<engine::Material> StandartFoilPhase::ArrivingEggMaterial() const {
    Foil* foil = FirstFoil();
    return foil && foil->OutsideRenderer() ? foil->OutsideRenderer()->sharedMaterial() : nullptr;
}

// The result points into the vector, so foilPairs must not be resized while a touch holds it.
StandartFoilPhase::FoilPair* StandartFoilPhase::PairAt(size_t index) {
    return index < foilPairs.size() ? &foilPairs[index] : nullptr;
}

void StandartFoilPhase::OnTouchDownHandler(engine::PointerEventData&) {
    // Cleared so that a tap without a drag is not judged by the previous touch's last move; with 0
    // the release is a plain UnGrip.
    lastDelta = 0;
    currentFoilPair = PairAt(secondFoil ? 1 : 0);
}

void StandartFoilPhase::OnTouchDragHandler(engine::PointerEventData& eventData) {
    if (!currentFoilPair) return;
    HideTutorial(false);
    // lastDelta stays unclamped because the release compares it with -0.03, far beyond the clamp.
    // For example, 12 pixels down on a 2400 pixel screen give -0.005, clamped to -0.0032; with a
    // 0.02 s frame and a smooth of 300 the wrappers receive +0.0192.
    lastDelta = eventData.delta.y / static_cast<float>(engine::Screen::height());
    const float clamped = engine::Mathf::Clamp(lastDelta, -deltaLimit, deltaLimit);
    // Down (a negative delta) peels, up un-peels.
    currentFoilPair->UpdateTargetAnimationTime(-(clamped * engine::Time::deltaTime() * deltaSmooth));
    CheckForVibro();
}

void StandartFoilPhase::CheckForVibro() {
    // Counts drag events, not frames, and is not reset between touches. With a delay of 5, the
    // first drag event vibrates and then every fifth one does.
    currentFrameNoVibro -= 1;
    if (currentFrameNoVibro > 0) return;
    currentFrameNoVibro = maxFrameNoVibro;
    if (vibrationInitiator) vibrationInitiator->QuickVibrateCurrentPallete();
}

void StandartFoilPhase::OnTouchUpHandler(engine::PointerEventData&) {
    if (!currentFoilPair) return;
    // Replaces the handle only: an older wait still running may show the overlay too.
    tutorialCor = StartSequence(DelayedShowTutorial());
    // The pair is kept in a local before the member is cleared; drags that come after the release
    // then find no pair and do nothing.
    FoilPair& released = *currentFoilPair;
    currentFoilPair = nullptr;
    // Downward moves are negative, so a big swipe is a last move of -0.03 or lower: 72 pixels or
    // more on a 2400 pixel screen. A slower, upward or absent move just lets go.
    if (lastDelta > bigSwipeDelta) {
        released.UnGrip();
        return;
    }
    // A second swipe during the vibration does not start another, but its wrappers still get the
    // swipe.
    if (!bigSwipeVibroCor.IsRunning()) bigSwipeVibroCor = StartSequence(VibratingBigSwipe());
    released.OnBigSwipe(bigSwipeDuration);
}

engine::Sequence StandartFoilPhase::VibratingBigSwipe() {
    if (vibrationInitiator) vibrationInitiator->UpdateVibrationByType(vibrationPalleteType);
    co_await engine::Wait(bigSwipeVibrationTime);
    if (vibrationInitiator) vibrationInitiator->StopVibration();
    bigSwipeVibroCor = {};
}

void StandartFoilPhase::OnFoilCompleteHandler(Foil&) {
    // Runs for each finished wrapper of either pack. The secondFoil test makes the flip and its
    // sound happen once, though later completions find the front complete as well.
    if (AllComplete(firstFoils) && !secondFoil) {
        secondFoil = true;
        Sound::Instance()->Flip();
        if (eggSpot) engine::Tweens::LocalRotate(*eggSpot, {0, 180, 0}, flipDuration, engine::RotateMode::Fast);
    }
    // Reached in the same call as the flip, so a back that is already off completes at once.
    // isCompelted is set before the effects, so they and the delayed end start only once.
    if (isCompelted || !secondFoil) return;
    if (!AllComplete(secondFoils)) return;
    isCompelted = true;
    OnCompleteFx();
    StartSequence(DelayedCompleteDetect());
}

void StandartFoilPhase::OnCompleteFx() {
    VibrationInitiator::Instance()->QuickVibrate();
    Sound::Instance()->StopAndClearHoldSource();
    Sound::Instance()->FoilPhaseComplete();
    for (const auto& fx : completeFxes)
        if (fx) fx->Play();
}

engine::Sequence StandartFoilPhase::DelayedCompleteDetect() {
    // The turn back takes 0.4 s and the wait 1 s, so the egg faces front again before onComplete
    // is raised.
    if (eggSpot) engine::Tweens::LocalRotate(*eggSpot, engine::Vector3::zero(), flipDuration, engine::RotateMode::Fast);
    co_await engine::Wait(completeDelay);
    onComplete.Raise();
}
