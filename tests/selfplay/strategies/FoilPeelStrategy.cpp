#include "tests/selfplay/strategies/FoilPeelStrategy.h"

#include "engine/core/Scene.h"
#include "game/phases/foil/StandartFoilPhase.h"
#include "tests/selfplay/Gesture.h"
#include "tests/selfplay/SceneView.h"

namespace selfplay {

namespace {

// Measured on a 960-pixel-high screen: the drag starts 180 pixels over the egg's middle and moves
// twice the peel's per-event clamp a frame, so every move counts in full.
constexpr float kAboveEgg = 180.0f / 960, kStep = 6.0f / 960, kFlick = 40.0f / 960;
constexpr int kFrontMoves = 66, kBackMoves = 30;
// The holder turns in 0.4 s once the front is off.
constexpr int kTurnFrames = 36;
constexpr int kBetweenStrokes = 10;

StandartFoilPhase* RunningPeel() {
    StandartFoilPhase* peel = engine::FindObjectOfType<StandartFoilPhase>();
    return peel && !peel->isCompelted ? peel : nullptr;
}

} // namespace

bool FoilPeelStrategy::Plays(const SceneView& view) const {
    return view.screen() == TypeScreen::FOIL_PHASE_SCREEN && RunningPeel();
}

void FoilPeelStrategy::Tick(const SceneView& view, Gesture& gesture) {
    StandartFoilPhase* peel = RunningPeel();
    turnedFrames_ = peel && peel->secondFoil ? turnedFrames_ + 1 : 0;
    if (!peel || gesture.busy() || !view.cameraSettled()) return;
    if (!peel->secondFoil) Stroke(view, gesture, kFrontMoves, kStep);
    else if (turnedFrames_ >= kTurnFrames) Stroke(view, gesture, kBackMoves, kFlick);
}

void FoilPeelStrategy::Stroke(const SceneView& view, Gesture& gesture, int moves, float last) const {
    StandartFoilPhase* peel = RunningPeel();
    engine::Vector2 at = peel->eggSpot ? SceneView::Project(*peel->eggSpot) : view.middle();
    at.y += kAboveEgg * view.height();
    gesture.Press(at);
    for (int move = 1; move <= moves; ++move) {
        at.y -= (move == moves ? last : kStep) * view.height();
        gesture.GlideTo(at, 1);
    }
    gesture.Release();
    gesture.Pause(kBetweenStrokes);
}

} // namespace selfplay
