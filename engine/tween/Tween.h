#pragma once

#include <functional>
#include <memory>

#include "engine/sequence/Awaitables.h"
#include "engine/tween/TweenCore.h"

namespace engine {

// A handle to a running tween, with its fluent settings. Settings apply until it starts.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

    Tween& SetEase(Ease ease);
    Tween& SetEase(Ease ease, float overshootOrAmplitude, float period = 0);
    Tween& SetEase(const AnimationCurve& curve);
    Tween& SetDelay(float seconds);
    // -1 loops for ever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The duration given was a speed in units (or degrees) per second.
    Tween& SetSpeedBased(bool speedBased = true);
    // True: runs on real time, unaffected by the time scale.
    Tween& SetUpdate(bool realTime);
    // The end value is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    Tween& SetTarget(const Object& target);
    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);
    Tween& OnStepComplete(std::function<void()> callback);

    void Kill(bool complete = false);
    void Complete();
    void Pause();
    void Play();
    // Reads its start values now (a paused tween sampled before it plays needs them).
    Tween& ForceInit();
    // Jumps to `seconds` into the tween (delay excluded).
    void Goto(float seconds, bool andPlay = false);

    bool IsActive() const { return core_ && core_->active; }
    bool IsPlaying() const { return IsActive() && core_->playing && !core_->completed; }
    bool IsComplete() const { return core_ && core_->completed; }
    float Duration(bool includeLoops = true) const;
    float Elapsed() const;

    explicit operator bool() const { return static_cast<bool>(core_); }
    const std::shared_ptr<TweenCore>& core() const { return core_; }

    // co_await a tween: resumes once it has completed or was killed.
    SequenceAwaiter operator co_await() const;

protected:
    std::shared_ptr<TweenCore> core_;
};

} // namespace engine
