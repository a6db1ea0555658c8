#pragma once

#include <chrono>

namespace engine {

class Scene;

// One frame, in order: systems' frame start (loads completed, input routed); fixed steps
// (starts, OnFixedUpdate, physics, fixed-step sequences); starts; OnUpdate; sequences; tweens (and the sequences they release);
// OnLateUpdate; render; end-of-frame sequences; deferred destroys and scene loads; then, in a
// frame whose own work left time, one wanted spare of a template or a step of it
// (Scene::KeepSpare); last, the memory of destroyed objects, for what is left of the frame's
// share.
class FrameLoop {
public:
    static constexpr double kMaxDeltaTime = 1.0 / 3.0;
    // Below this much work a frame has room for a spare: the largest builds take most of a
    // millisecond.
    static constexpr std::chrono::microseconds kSpareWork{120};
    // The time a frame is given; freeing destroyed objects takes what the rest left.
    static constexpr std::chrono::microseconds kFrameWork{400};

    explicit FrameLoop(Scene& scene) : scene_(scene) {}

    // Advances the clock by `realSeconds` and runs one frame.
    void RunFrame(double realSeconds);

    // Back to time zero, for a new world.
    static void ResetClock();

    // How little work leaves a frame room to build a spare.
    void SetSpareWork(std::chrono::microseconds work) { spareWork_ = work; }

private:
    void AdvanceClock(double realSeconds);
    void RunFixedSteps();

    Scene& scene_;
    std::chrono::microseconds spareWork_ = kSpareWork;
};

} // namespace engine
