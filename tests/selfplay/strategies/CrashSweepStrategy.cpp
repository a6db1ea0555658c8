#include "tests/selfplay/strategies/CrashSweepStrategy.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "game/phases/crash/StandartCrashPhase.h"
#include "tests/selfplay/Gesture.h"
#include "tests/selfplay/SceneView.h"

namespace selfplay {

namespace {

// On a 540x960 screen: 170 pixels to each side (the hammer moves 0.003 a pixel) and 200 up
// and down; across in 1.2 s, down and up in 8 s.
constexpr double kSweepX = 170.0 / 540, kSweepY = 200.0 / 960;
constexpr double kAcross = 1.2, kDownAndUp = 8;
constexpr int kStrokeFrames = 180, kBetweenStrokes = 6;
constexpr double kFrame = 1.0 / 60;

// -1 to 1 and back over a period, starting at 0 and rising.
double Triangle(double t, double period) {
    const double phase = std::fmod(t / period + 0.25, 1.0);
    return 4 * std::fabs(phase - 0.5) - 1;
}

StandartCrashPhase* RunningCrash() {
    StandartCrashPhase* crash = engine::FindObjectOfType<StandartCrashPhase>();
    return crash && crash->isInitialized && !crash->isCompelted ? crash : nullptr;
}

} // namespace

bool CrashSweepStrategy::Plays(const SceneView& view) const {
    return view.screen() == TypeScreen::CRASH_PHASE_SCREEN && RunningCrash();
}

engine::Vector2 CrashSweepStrategy::Along(const SceneView& view, engine::Vector2 centre, double held) {
    return {static_cast<float>(centre.x - kSweepX * view.width() * Triangle(held, kAcross)),
            static_cast<float>(centre.y + kSweepY * view.height() * Triangle(held, kDownAndUp))};
}

void CrashSweepStrategy::Tick(const SceneView& view, Gesture& gesture) {
    StandartCrashPhase* crash = RunningCrash();
    if (!crash || gesture.busy() || !view.cameraSettled()) return;
    const engine::Vector2 centre =
        crash->chocolateEggPlace ? SceneView::Project(*crash->chocolateEggPlace) : view.middle();
    gesture.Press(Along(view, centre, held_));
    for (int frame = 1; frame <= kStrokeFrames; ++frame)
        gesture.GlideTo(Along(view, centre, held_ + frame * kFrame), 1);
    held_ += kStrokeFrames * kFrame;
    gesture.Release();
    gesture.Pause(kBetweenStrokes);
}

} // namespace selfplay
