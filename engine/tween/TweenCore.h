#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo, Incremental };

class TweenSequenceCore;

// The state and timing of one tween; subclasses capture their start values and render a
// fraction. Time runs from the moment it was created (or last resumed), read off the game or
// the real clock, so that one of duration d started at t completes in the first frame whose
// clock reaches t + d.
class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    virtual ~TweenCore() = default;

    // Settings.
    std::shared_ptr<ObjectLifetime> targetLifetime;
    const Object* target = nullptr;
    double duration = 0;
    double delay = 0;
    Ease ease = Ease::Unset;
    std::optional<AnimationCurve> curve;
    float overshootOrAmplitude = 1.70158f;
    float period = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool speedBased = false;
    bool realTime = false;
    bool relative = false;
    std::function<void()> onStart, onUpdate, onComplete, onKill, onStepComplete;

    // State.
    bool active = true;
    bool playing = true;
    bool started = false;
    bool completed = false;
    TweenSequenceCore* parent = nullptr;
    double anchor = 0;
    double pausedElapsed = 0;
    double elapsed = 0;

    void SetTarget(const Object& object);
    bool TargetAlive() const { return targetLifetime && targetLifetime->alive; }
    double Clock() const;
    // Delay plus every loop; infinite for endless loops.
    double FullDuration() const;
    // Moves to `position` seconds after creation (delay included) and runs the callbacks that
    // this passes.
    void GotoElapsed(double position);
    void CompleteNow();
    void Kill(bool complete);
    void Pause();
    void Play();

protected:
    // Reads the start values when the tween starts.
    virtual void Capture() {}
    // Applies the eased fraction of one loop; `increments` counts the loops an incremental
    // tween has added.
    virtual void Render(float easedFraction, int increments) {}
    // Distance covered, for speed-based tweens.
    virtual float SpeedDistance() const { return 0; }
    // Positions the tween at `loopElapsed` into loop `loopIndex`.
    virtual void RenderAt(double loopElapsed, int loopIndex);
    // Called when a restart loop begins anew (sequences rewind their children).
    virtual void OnLoopRestart() {}

    float EasedFraction(float fraction) const;
    void Invoke(const std::function<void()>& callback, const char* name);

private:
    void Start();
    void RenderEnd();
    void FinishCompleted();

    int lastLoop_ = 0;
};

} // namespace engine
