/*
 * Presses on the shut capsule, holds and lets go, and does so again while it stays shut. Once the
 * phase reports it open, Plays turns false and the driver cancels what is left of the gesture.
 */
#include "tests/selfplay/strategies/CapsuleHoldStrategy.h"

#include "engine/core/Scene.h"
#include "game/phases/capsule/Capsule.h"
#include "game/phases/capsule/RocketCapsule.h"
#include "game/phases/capsule/RocketCapsulePhase.h"
#include "game/phases/capsule/StandartCapsulePhase.h"
#include "tests/selfplay/Gesture.h"
#include "tests/selfplay/SceneView.h"

namespace selfplay {

namespace {

// Twice the 0.3 s of steady hold that opens a capsule.
constexpr int kHoldFrames = 36, kAfterHold = 30;

// The running variant's capsule, while it is still shut.
const engine::Transform* ShutCapsule() {
    // The capsule pointer is tested before it is used, and a completed phase no longer counts as
    // running.
    if (const auto* phase = engine::FindObjectOfType<StandartCapsulePhase>();
        phase && phase->capsule && !phase->isCapsuleOpenDetected && !phase->isCompleted)
        return &phase->capsule->transform();
    if (const auto* phase = engine::FindObjectOfType<RocketCapsulePhase>();
        phase && phase->capsule && !phase->isCapsuleOpenDetected && !phase->isCompleted)
        return &phase->capsule->transform();
    return nullptr;
}

} // namespace

bool CapsuleHoldStrategy::Plays(const SceneView& view) const {
    return view.screen() == TypeScreen::CAPSULE_PHASE_SCREEN && ShutCapsule();
}

void CapsuleHoldStrategy::Tick(const SceneView& view, Gesture& gesture) {
    const engine::Transform* capsule = ShutCapsule();
    // The press point is projected once, so the camera must rest first or the hold could land
    // beside the capsule.
    if (!capsule || gesture.busy() || !view.cameraSettled()) return;
    gesture.Press(SceneView::Project(*capsule));
    gesture.Pause(kHoldFrames);
    gesture.Release();
    // Half a second passes before the capsule is looked at for another hold.
    gesture.Pause(kAfterHold);
}

} // namespace selfplay
