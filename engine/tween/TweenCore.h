#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType : unsigned char { Restart, Yoyo, Incremental };

class TweenSequenceCore;

// What most tweens never set, kept apart from the state every frame reads.
struct TweenExtras {
    std::function<void()> onStart, onUpdate, onComplete, onKill, onStepComplete;
    // The ease of a tween whose ease is INTERNAL_Custom.
    AnimationCurve curve;
};

// The state and timing of one tween; subclasses capture their start values and render a
// fraction. Time runs from the moment it was created (or last resumed), read off the game or
// the real clock, so that one of duration d started at t completes in the first frame whose
// clock reaches t + d.
//
// What a frame reads comes first and together, so that a running tween costs few cache lines;
// what is rarely set lives in TweenExtras.
class TweenCore {
public:
    virtual ~TweenCore() = default;

    // State and settings read every frame.
    bool active = true;
    bool playing = true;
    bool started = false;
    bool completed = false;
    bool realTime = false;
    bool speedBased = false;
    bool relative = false;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Unset;
    int loops = 1;
    double duration = 0;
    double delay = 0;
    double anchor = 0;
    double elapsed = 0;
    float overshootOrAmplitude = kDefaultOvershoot;
    float period = 0;
    TweenSequenceCore* parent = nullptr;
    double pausedElapsed = 0;

    // Made on first use.
    TweenExtras& extras();
    // Binds the tween to the object it writes into, which is also its first target.
    void Bind(const Object& written);
    // Another target; the tween stays bound to the object it writes into, and dies with either.
    void SetTarget(const Object& object);
    bool TargetAlive() const { return written_ && written_->alive && targetLifetime_->alive; }
    // What Kill and Complete by object find.
    bool HasTarget(const Object& object) const { return targetLifetime_ == object.lifetime(); }
    double Clock() const { return realTime ? Time::realtimeSinceStartupAsDouble() : Time::timeAsDouble(); }
    // Delay plus every loop; infinite for endless loops.
    double FullDuration() const;
    // A speed-based tween's duration from the distance to its end as it stands now. A sequence
    // lays out its elements with it; a tween on its own does it when it starts.
    void ResolveSpeedBasedDuration();
    // Moves to `position` seconds after creation (delay included) and runs the callbacks that
    // this passes, every loop passed over included.
    void GotoElapsed(double position);
    void CompleteNow();
    void Kill(bool complete);
    void Pause();
    void Play();
    // Reads its start values now, not when it starts; its settings are fixed from here on.
    void ForceInit();
    // Back to the start of its first loop, as when a restarting sequence begins a loop again.
    virtual void Rewind();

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
    // The rest of a loop a frame went past; only sequences have something in it to run.
    virtual void PlayOutLoop(int loopIndex) {}
    // Called when a loop that does not run backwards begins (sequences rewind their elements).
    virtual void OnLoopRestart() {}

    float EasedFraction(float fraction) const {
        if (ease == Ease::INTERNAL_Custom && extras_) return EaseValue(extras_->curve, fraction);
        return EaseValue(ease, fraction, overshootOrAmplitude, period);
    }
    void Invoke(std::function<void()> TweenExtras::*callback, const char* name);
    // Runs a callback; what it throws is logged and goes no further.
    static void Call(const std::function<void()>& callback, const char* name);
    // Killed, or completed and kept by its sequence: nothing more runs in it.
    bool Stopped() const { return !active || completed; }

    // What the clock may fall short of an end and still reach it, so that steps of float time
    // land on ends they should.
    static constexpr double kClockSlack = 1e-5;

private:
    // Once, when it first plays; false when a hook of its start ended it.
    bool Start();
    // Start values and the laid-out duration, once.
    void Initialize();
    int LoopAt(double t) const {
        if (t < duration || duration <= 0) return 0;
        return static_cast<int>(std::min(std::floor(t / duration), static_cast<double>(std::numeric_limits<int>::max())));
    }
    int LastLoop() const;
    bool PlayLoopsBefore(int loopIndex);
    void Finish();
    void FinishCompleted();

    std::shared_ptr<ObjectLifetime> written_, targetLifetime_;
    std::unique_ptr<TweenExtras> extras_;
    // Every loop, delay excluded; fixed when it starts, as the settings are.
    double loopsDuration_ = 0;
    int lastLoop_ = 0;
    bool speedResolved_ = false;
    bool initialized_ = false;
    bool finishing_ = false;
};

// Inline: the manager runs it for every tween every frame.
inline void TweenCore::GotoElapsed(double position) {
    if (Stopped()) return;
    if (!TargetAlive()) {
        active = false;  // its object is gone: die without a word
        return;
    }
    elapsed = position;
    double t = position - delay;
    if (t < -kClockSlack || (!started && !Start())) return;
    if (t >= loopsDuration_ - kClockSlack) {
        Finish();
        return;
    }
    t = std::max(t, 0.0);
    int loopIndex = LoopAt(t);
    if (loopIndex > lastLoop_ && !PlayLoopsBefore(loopIndex)) return;
    RenderAt(t - loopIndex * duration, loopIndex);
    if (extras_ && !Stopped()) Invoke(&TweenExtras::onUpdate, "OnUpdate");
}

} // namespace engine
