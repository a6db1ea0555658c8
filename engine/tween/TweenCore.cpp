#include "engine/tween/TweenCore.h"

#include <cmath>
#include <limits>

#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
constexpr double kClockSlack = 1e-5;
}

void TweenCore::SetTarget(const Object& object) {
    target = &object;
    targetLifetime = object.lifetime();
}

double TweenCore::Clock() const {
    return realTime ? Time::realtimeSinceStartupAsDouble() : Time::timeAsDouble();
}

double TweenCore::FullDuration() const {
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return delay + duration * loops;
}

void TweenCore::Invoke(const std::function<void()>& callback, const char* name) {
    if (!callback) return;
    try {
        callback();
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in a tween's ") + name + ": " + e.what());
    } catch (...) {
        Log::Error(std::string("Exception in a tween's ") + name);
    }
}

float TweenCore::EasedFraction(float fraction) const {
    if (curve) return EaseValue(*curve, fraction);
    return EaseValue(ease == Ease::Unset ? Ease::OutQuad : ease, fraction, overshootOrAmplitude, period);
}

void TweenCore::Start() {
    if (started) return;
    started = true;
    Capture();
    if (speedBased) {
        // The duration field holds the speed until the distance is known.
        double speed = duration;
        duration = speed > 0 ? SpeedDistance() / speed : 0;
    }
    Invoke(onStart, "OnStart");
}

void TweenCore::RenderAt(double loopElapsed, int loopIndex) {
    float fraction = duration > 0 ? static_cast<float>(loopElapsed / duration) : 1.0f;
    if (fraction > 1.0f) fraction = 1.0f;
    bool backwards = loopType == LoopType::Yoyo && loopIndex % 2 == 1;
    if (backwards) fraction = 1.0f - fraction;
    Render(EasedFraction(fraction), loopType == LoopType::Incremental ? loopIndex : 0);
}

void TweenCore::RenderEnd() {
    int lastLoop = loops < 0 ? lastLoop_ : std::max(loops, 1) - 1;
    RenderAt(duration, lastLoop);
}

void TweenCore::GotoElapsed(double position) {
    if (!active || completed) return;
    if (!TargetAlive()) {
        active = false;  // its object is gone: die without a word
        return;
    }
    elapsed = position;
    double t = position - delay;
    if (t < -kClockSlack) return;
    Start();
    if (!active) return;
    double total = loops < 0 ? std::numeric_limits<double>::infinity() : duration * std::max(loops, 1);
    if (t >= total - kClockSlack) {
        RenderEnd();
        Invoke(onUpdate, "OnUpdate");
        FinishCompleted();
        return;
    }
    t = std::max(t, 0.0);
    int loopIndex = duration > 0 ? static_cast<int>(std::floor(t / duration)) : 0;
    while (loopIndex > lastLoop_) {
        ++lastLoop_;
        Invoke(onStepComplete, "OnStepComplete");
        if (loopType == LoopType::Restart) OnLoopRestart();
    }
    RenderAt(t - loopIndex * duration, loopIndex);
    Invoke(onUpdate, "OnUpdate");
}

void TweenCore::FinishCompleted() {
    if (completed) return;
    completed = true;
    Invoke(onComplete, "OnComplete");
    // Inside a sequence a tween stays, so that the sequence can loop it.
    if (!parent && active) {
        active = false;
        Invoke(onKill, "OnKill");
    }
}

void TweenCore::CompleteNow() {
    if (!active || completed) return;
    if (!TargetAlive()) {
        active = false;
        return;
    }
    Start();
    if (!active) return;
    RenderEnd();
    Invoke(onUpdate, "OnUpdate");
    FinishCompleted();
}

void TweenCore::Kill(bool complete) {
    if (!active) return;
    if (complete) CompleteNow();
    if (!active) return;
    active = false;
    if (TargetAlive()) Invoke(onKill, "OnKill");
}

void TweenCore::Pause() {
    if (!playing) return;
    playing = false;
    pausedElapsed = Clock() - anchor;
}

void TweenCore::Play() {
    if (playing) return;
    playing = true;
    anchor = Clock() - pausedElapsed;
}

} // namespace engine
