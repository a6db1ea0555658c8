/*
 * Forwards the handle's settings and controls to the shared core, so copies of a handle steer the
 * same tween. On an empty handle the setters and controls do nothing, and the setters still return
 * the handle for chaining. Rare settings go through extras(), which allocates on first use.
 */
#include "engine/tween/Tween.h"

namespace engine {

Tween& Tween::SetEase(Ease ease) {
    if (core_) core_->ease = ease;
    return *this;
}

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    SetEase(ease);
    if (core_) {
        core_->overshootOrAmplitude = overshootOrAmplitude;
        core_->period = period;
    }
    return *this;
}

// EasedFraction reads the curve only while the ease is INTERNAL_Custom, so both are set; a later
// SetEase with a plain ease leaves the curve stored but unread.
Tween& Tween::SetEase(const AnimationCurve& curve) {
    if (core_) {
        core_->extras().curve = curve;
        core_->ease = Ease::INTERNAL_Custom;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (core_) core_->delay = seconds;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (core_) {
        core_->loops = loops;
        core_->loopType = type;
    }
    return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
    if (core_) core_->speedBased = speedBased;
    return *this;
}

Tween& Tween::SetUpdate(bool realTime) {
    if (core_ && core_->realTime != realTime && !core_->started && !core_->parent) {
        // An anchor is only meaningful on the clock it was read from, so the time already run is
        // carried over: game clock 10 and anchor 8 give 2 seconds, and at real clock 50 the anchor
        // becomes 48.
        double elapsedSoFar = core_->Clock() - core_->anchor;
        core_->realTime = realTime;
        core_->anchor = core_->Clock() - elapsedSoFar;
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (core_) core_->relative = relative;
    return *this;
}

Tween& Tween::SetTarget(const Object& target) {
    if (core_) core_->SetTarget(target);
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    if (core_) core_->extras().onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (core_) core_->extras().onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (core_) core_->extras().onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (core_) core_->extras().onKill = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
    if (core_) core_->extras().onStepComplete = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    if (core_) core_->Kill(complete);
}

void Tween::Complete() {
    if (core_) core_->CompleteNow();
}

void Tween::Pause() {
    if (core_) core_->Pause();
}

Tween& Tween::ForceInit() {
    if (core_) core_->ForceInit();
    return *this;
}

void Tween::Play() {
    if (core_) core_->Play();
}

void Tween::Goto(float seconds, bool andPlay) {
    if (!core_ || !core_->active) return;
    // Positions count the delay: with delay 1, seconds 2 and clock 10, position is 3 and anchor 7.
    // A playing tween goes on from the anchor, a paused one resumes from pausedElapsed, so both
    // are set before callbacks can run.
    double position = core_->delay + seconds;
    core_->anchor = core_->Clock() - position;
    core_->pausedElapsed = position;
    core_->GotoElapsed(position);
    if (andPlay) core_->Play();
}

float Tween::Duration(bool includeLoops) const {
    if (!core_) return 0;
    return static_cast<float>(includeLoops ? core_->FullDuration() - core_->delay : core_->duration);
}

float Tween::Elapsed() const { return core_ ? static_cast<float>(core_->elapsed - core_->delay) : 0; }

SequenceAwaiter Tween::operator co_await() const {
    // The lambda's copy keeps the core alive while waiting, even if the handle goes away.
    // Completion is tested as well because a sequence's element stays active after it.
    auto core = core_;
    return UntilAfterTweens([core] { return !core || !core->active || core->completed; });
}

} // namespace engine
