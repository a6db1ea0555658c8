#pragma once

namespace engine {

class Scene;

// One frame, in order: systems' frame start (loads completed, input routed); fixed steps
// (starts, OnFixedUpdate, physics, fixed-step sequences); starts; OnUpdate; sequences; tweens (and the sequences they release);
// OnLateUpdate; render; end-of-frame sequences; deferred destroys and scene loads.
class FrameLoop {
public:
    static constexpr double kMaxDeltaTime = 1.0 / 3.0;

    explicit FrameLoop(Scene& scene) : scene_(scene) {}

    // Advances the clock by `realSeconds` and runs one frame.
    void RunFrame(double realSeconds);

    // Back to time zero, for a new world.
    static void ResetClock();

private:
    void AdvanceClock(double realSeconds);
    void RunFixedSteps();

    Scene& scene_;
};

} // namespace engine
